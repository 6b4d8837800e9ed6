# What lands beside the programs (whose own rules are in their folders).

# Each program's page is its own page in its folder with the sections every program shares
# put in (man/shared.6), the options and the exit statuses made from the programs' own
# tables, by a tool built for it; the page carries the version CMake holds. Debian wants
# the pages compressed, and man reads them either way.
add_executable(write_manual_page ${CMAKE_CURRENT_LIST_DIR}/man/write_manual_page.cpp)
target_link_libraries(write_manual_page PRIVATE console_start)
set(sharedPieces ${CMAKE_CURRENT_LIST_DIR}/man/shared.6)
set(manualFolder ${CMAKE_BINARY_DIR}/packaging/man)
file(MAKE_DIRECTORY ${manualFolder})
find_program(GZIP_PROGRAM gzip)
set(installedPages)
foreach(page folder IN ZIP_LISTS packagePrograms packageProgramFolders)
  set(ownPage ${CMAKE_SOURCE_DIR}/${folder}/${page}.6)
  add_custom_command(OUTPUT ${manualFolder}/${page}.6
    COMMAND write_manual_page ${ownPage} ${sharedPieces} ${PROJECT_VERSION} ${manualFolder}/${page}.6
    DEPENDS write_manual_page ${ownPage} ${sharedPieces}
    COMMENT "Writing the manual page ${page}(6)")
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

# Software centres list the package from its metainfo, which carries the version.
set(metainfoName org.example.tarvelin.metainfo.xml)
set(metainfoBinaries)
foreach(program IN LISTS packagePrograms)
  list(APPEND metainfoBinaries "    <binary>${program}</binary>")
endforeach()
list(JOIN metainfoBinaries "\n" metainfoBinaries)
configure_file(${CMAKE_CURRENT_LIST_DIR}/${metainfoName} ${CMAKE_BINARY_DIR}/packaging/${metainfoName} @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${metainfoName} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The completion is written from the programs' table of options by a tool built for it, so
# that an option added to the table is completed too.
add_executable(write_completion ${CMAKE_CURRENT_LIST_DIR}/completion/write_completion.cpp)
target_link_libraries(write_completion PRIVATE console_start)
set(completionFile ${CMAKE_BINARY_DIR}/packaging/tarvelin-units.bash)
add_custom_command(OUTPUT ${completionFile}
  COMMAND write_completion ${completionFile} ${packagePrograms}
  DEPENDS write_completion
  COMMENT "Writing the bash completion of the options")
add_custom_target(completion ALL DEPENDS ${completionFile})
# bash-completion loads a completion by the name of the program being completed.
foreach(program IN LISTS packagePrograms)
  install(FILES ${completionFile} DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
    RENAME ${program})
endforeach()

# The licence and the history, where Debian keeps them for every package.
set(docFolder ${CMAKE_INSTALL_DATADIR}/doc/tarvelin-units)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/copyright DESTINATION ${docFolder})
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/changelog.in ${CMAKE_BINARY_DIR}/packaging/changelog @ONLY)
if(GZIP_PROGRAM)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/changelog.gz
    COMMAND ${GZIP_PROGRAM} -9 -n -k -f ${CMAKE_BINARY_DIR}/packaging/changelog
    DEPENDS ${CMAKE_BINARY_DIR}/packaging/changelog
    COMMENT "Compressing the changelog")
  add_custom_target(changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
  install(FILES ${CMAKE_BINARY_DIR}/packaging/changelog.gz DESTINATION ${docFolder})
else()
  install(FILES ${CMAKE_BINARY_DIR}/packaging/changelog DESTINATION ${docFolder})
endif()

# The window front end is a module the programs open at run time; they look for it in
# ../lib/tarvelin-units/front-ends beside their own folder. A folder two levels below lib
# is private to the package, so the package does not run ldconfig for a module that no
# other program links.
if(TARGET tarvelin-window)
  install(TARGETS tarvelin-window LIBRARY DESTINATION lib/tarvelin-units/front-ends)
endif()
