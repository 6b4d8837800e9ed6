# One full scripted session of each unit under valgrind's memcheck: no leak, no invalid
# read or write. The sanitizers see the same, so this runs only in the build without them.
if(NOT WITH_SANITIZERS)
  find_program(VALGRIND valgrind)
  if(NOT VALGRIND)
    message(WARNING "valgrind not found (Debian package valgrind): the memcheck sessions are not tested")
  else()
    foreach(unit newton bisection)
      add_test(NAME valgrind_${unit}_session
        COMMAND ${CMAKE_COMMAND}
          -DVALGRIND=${VALGRIND}
          -DPROGRAM=$<TARGET_FILE:${unit}-unit>
          -DKEYS=${CMAKE_CURRENT_LIST_DIR}/${unit}_session.keys
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/valgrind_${unit}
          -P ${CMAKE_CURRENT_LIST_DIR}/run_session.cmake)
      set_tests_properties(valgrind_${unit}_session PROPERTIES TIMEOUT 300)
    endforeach()
  endif()
endif()
