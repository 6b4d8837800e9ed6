# The window front end over SDL2 (Debian's libsdl2-dev). Without SDL2 the package still
# builds, and --console=window says that the window is not built in.
#
# SDL2 pulls in some fifty libraries, which would be loaded at every start of every program.
# So the front end is a module of its own, tarvelin-window.so, which the programs open only
# when a window is chosen (console/window_module.cpp). The module carries its own copies of
# the few pure console routines it calls (drawing the screen into pixels, the key table,
# PNG writing, the hand-over's fields), built with hidden symbols so that it neither takes
# nor offers any of the program's; the screen and the overflow trap stay the program's.
option(WITH_WINDOW "SDL2 window front end" ON)

if(WITH_WINDOW AND EMSCRIPTEN)
  # The browser has a front end of its own.
  message(STATUS "Window front end: off in a browser build")
elseif(WITH_WINDOW)
  find_package(SDL2 CONFIG QUIET)
  if(TARGET SDL2::SDL2)
    set(windowLibrary SDL2::SDL2)
  else()
    find_package(PkgConfig QUIET)
    if(PkgConfig_FOUND)
      pkg_check_modules(SDL2 QUIET IMPORTED_TARGET sdl2)
    endif()
    if(TARGET PkgConfig::SDL2)
      set(windowLibrary PkgConfig::SDL2)
    endif()
  endif()

  if(windowLibrary)
    message(STATUS "Window front end: on (SDL2, as a module opened at run time)")

    # The pieces of the front end that its own tests use as well as the module.
    add_library(window_parts OBJECT
      ${CMAKE_CURRENT_LIST_DIR}/window_beeper.cpp
      ${CMAKE_CURRENT_LIST_DIR}/window_frame.cpp
      ${CMAKE_CURRENT_LIST_DIR}/window_keys.cpp
      ${CMAKE_CURRENT_LIST_DIR}/window_layout.cpp
      ${CMAKE_CURRENT_LIST_DIR}/window_place.cpp
      ${CMAKE_CURRENT_LIST_DIR}/window_rehearsal.cpp
      ${CMAKE_CURRENT_LIST_DIR}/window_tone.cpp
    )
    # The console routines the module calls, compiled once more for the module alone.
    add_library(window_console_copies OBJECT
      ${CMAKE_CURRENT_LIST_DIR}/cp437.cpp
      ${CMAKE_CURRENT_LIST_DIR}/handover.cpp
      ${CMAKE_CURRENT_LIST_DIR}/key.cpp
      ${CMAKE_CURRENT_LIST_DIR}/key_script.cpp
      ${CMAKE_CURRENT_LIST_DIR}/png_dump.cpp
      ${CMAKE_CURRENT_LIST_DIR}/printable_text.cpp
      ${CMAKE_CURRENT_LIST_DIR}/screen.cpp
      ${CMAKE_CURRENT_LIST_DIR}/screenshot.cpp
      ${GLYPH_TABLE_SOURCE}
    )
    add_dependencies(window_console_copies console_glyphs)
    foreach(part IN ITEMS window_parts window_console_copies)
      set_target_properties(${part} PROPERTIES POSITION_INDEPENDENT_CODE ON
        CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
      target_include_directories(${part} PUBLIC ${CMAKE_CURRENT_LIST_DIR})
      target_link_libraries(${part} PUBLIC ${windowLibrary})
      target_compile_definitions(${part} PUBLIC WITH_WINDOW)
    endforeach()
    if(WITH_PNG)
      target_link_libraries(window_console_copies PUBLIC PNG::PNG)
      target_compile_definitions(window_console_copies PRIVATE WITH_PNG)
    endif()

    add_library(tarvelin-window MODULE
      ${CMAKE_CURRENT_LIST_DIR}/window_front_end.cpp)
    set_target_properties(tarvelin-window PROPERTIES PREFIX "" OUTPUT_NAME tarvelin-window SUFFIX ".so"
      CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON
      # Beside the programs, where they look first.
      LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
    target_link_libraries(tarvelin-window PRIVATE window_parts window_console_copies)
    # Every symbol the module needs is in it or in its libraries, none in the program.
    target_link_options(tarvelin-window PRIVATE LINKER:--no-undefined)

    # The programs open the module; they link only the loader.
    target_sources(console PRIVATE ${CMAKE_CURRENT_LIST_DIR}/window_module.cpp)
    target_compile_definitions(console PUBLIC WITH_WINDOW)
    target_link_libraries(console PRIVATE ${CMAKE_DL_LIBS})

    # The tests of the key translation, the layout and the rehearsal call the pieces
    # directly, beside the console they are built on.
    add_library(window_parts_for_tests STATIC $<TARGET_OBJECTS:window_parts>)
    target_link_libraries(window_parts_for_tests PUBLIC ${windowLibrary} console)
  else()
    message(STATUS "Window front end: off, SDL2 not found (install libsdl2-dev)")
  endif()
endif()
