# The terminal front end over ncursesw; without the library the package builds without it.
option(WITH_TERMINAL "ncursesw terminal front end" ON)
if(WITH_TERMINAL)
  set(CURSES_NEED_WIDE TRUE)
  set(CURSES_NEED_NCURSES TRUE)
  find_package(Curses QUIET)
  if(CURSES_FOUND)
    target_sources(console PRIVATE
      ${CMAKE_CURRENT_LIST_DIR}/terminal_braille.cpp
      ${CMAKE_CURRENT_LIST_DIR}/terminal_colours.cpp
      ${CMAKE_CURRENT_LIST_DIR}/terminal_front_end.cpp
      ${CMAKE_CURRENT_LIST_DIR}/terminal_keys.cpp
      ${CMAKE_CURRENT_LIST_DIR}/terminal_layout.cpp
      ${CMAKE_CURRENT_LIST_DIR}/terminal_modes.cpp
      ${CMAKE_CURRENT_LIST_DIR}/terminal_signals.cpp
    )
    # The wide-character interface is chosen in terminal_curses.h, so the library's own
    # feature macros stay away from the rest of the console.
    target_include_directories(console PUBLIC ${CURSES_INCLUDE_DIRS})
    target_link_libraries(console PUBLIC ${CURSES_LIBRARIES})
    target_compile_definitions(console PUBLIC WITH_TERMINAL)
  else()
    message(STATUS "ncursesw not found: building without the terminal front end")
  endif()
endif()
