# What lands beside the programs (whose own rules are in their folders).

# The pages carry the version CMake holds, so they are configured; Debian wants them
# compressed, and man reads them either way.
set(manualPages tarvelin newton-unit bisection-unit)
set(manualFolder ${CMAKE_BINARY_DIR}/packaging/man)
find_program(GZIP_PROGRAM gzip)
set(installedPages)
foreach(page IN LISTS manualPages)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/man/${page}.6 ${manualFolder}/${page}.6 @ONLY)
  if(GZIP_PROGRAM)
    # -n leaves out the name and time, so the same page always gives the same bytes.
    add_custom_command(OUTPUT ${manualFolder}/${page}.6.gz
      COMMAND ${GZIP_PROGRAM} -9 -n -k -f ${manualFolder}/${page}.6
      DEPENDS ${manualFolder}/${page}.6
      COMMENT "Compressing the manual page ${page}(6)")
    list(APPEND installedPages ${manualFolder}/${page}.6.gz)
  else()
    list(APPEND installedPages ${manualFolder}/${page}.6)
  endif()
endforeach()
add_custom_target(manual_pages ALL DEPENDS ${installedPages})

install(FILES ${installedPages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/tarvelin.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/tarvelin.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The window front end is a module the programs open at run time; they look for it in
# ../lib/tarvelin-units beside their own folder.
if(TARGET tarvelin-window)
  install(TARGETS tarvelin-window LIBRARY DESTINATION lib/tarvelin-units)
endif()
