# The window front end over SDL2 (Debian's libsdl2-dev). Without SDL2 the package still
# builds, and --console=window says that the window is not built in.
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
    message(STATUS "Window front end: on (SDL2)")
    target_sources(console PRIVATE
      ${CMAKE_CURRENT_LIST_DIR}/window_beeper.cpp
      ${CMAKE_CURRENT_LIST_DIR}/window_frame.cpp
      ${CMAKE_CURRENT_LIST_DIR}/window_front_end.cpp
      ${CMAKE_CURRENT_LIST_DIR}/window_keys.cpp
      ${CMAKE_CURRENT_LIST_DIR}/window_layout.cpp
      ${CMAKE_CURRENT_LIST_DIR}/window_place.cpp
      ${CMAKE_CURRENT_LIST_DIR}/window_rehearsal.cpp
      ${CMAKE_CURRENT_LIST_DIR}/window_tone.cpp
    )
    target_compile_definitions(console PUBLIC WITH_WINDOW)
    # Public, so that the tests of the key translation see the SDL headers too.
    target_link_libraries(console PUBLIC ${windowLibrary})
  else()
    message(STATUS "Window front end: off, SDL2 not found (install libsdl2-dev)")
  endif()
endif()
