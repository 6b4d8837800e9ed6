# The fuzz runs as tests: one builds the targets with clang in a folder of their own, the
# others run each target for a bounded time (FUZZ_SECONDS). The targets carry AddressSanitizer
# and UndefinedBehaviorSanitizer themselves, so the sanitizer build does not run them again.
if(NOT WITH_SANITIZERS)
  set(FUZZ_SECONDS 30 CACHE STRING "Seconds each fuzz target runs in the tests")
  get_filename_component(fuzzSources ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
  set(fuzzBuild ${CMAKE_BINARY_DIR}/fuzz-targets)
  set(fuzzRunner ${CMAKE_CURRENT_LIST_DIR}/run_fuzz.sh)

  add_test(NAME fuzz_build COMMAND bash ${fuzzRunner} build ${fuzzSources} ${fuzzBuild})
  set_tests_properties(fuzz_build PROPERTIES FIXTURES_SETUP fuzz_targets TIMEOUT 900)
  foreach(name key_script handover)
    add_test(NAME fuzz_${name} COMMAND bash ${fuzzRunner} run ${fuzzSources} ${fuzzBuild} ${name} ${FUZZ_SECONDS})
    set_tests_properties(fuzz_${name} PROPERTIES FIXTURES_REQUIRED fuzz_targets TIMEOUT 900)
  endforeach()
endif()
