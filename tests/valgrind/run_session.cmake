# Runs one unit headless under memcheck with its session script, and fails unless memcheck
# is clean and the script ran to the unit's QUIT (a script that went astray would leave
# most of the session untried).
file(MAKE_DIRECTORY ${WORK})
file(REMOVE ${WORK}/session.trace)
execute_process(
  COMMAND ${VALGRIND} -q --error-exitcode=1 --leak-check=full --errors-for-leak-kinds=definite,indirect
          ${PROGRAM} --console=headless --keys=${KEYS} --trace=${WORK}/session.trace
          --dump-text=${WORK}/session.txt --dump-png=${WORK}/session.png
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "memcheck found errors, or the program failed (status ${status})")
endif()
file(STRINGS ${WORK}/session.trace trace)
list(GET trace -1 lastEvent)
list(FILTER trace INCLUDE REGEX "^beep$")
list(LENGTH trace beeps)
if(NOT lastEvent STREQUAL "end" OR NOT beeps EQUAL 0)
  message(FATAL_ERROR "the session left its script: last event '${lastEvent}', ${beeps} beeps (see ${WORK}/session.trace)")
endif()
