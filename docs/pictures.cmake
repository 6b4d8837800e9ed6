# The README's pictures: the tool that enlarges a screen dump to the shape a person sees, and
# the check that the stored pictures are the ones the programs make today. Included from the
# tests, beside the browser tests, whose site and node modules it uses.
find_package(PNG)
if(PNG_FOUND)
  add_executable(picture-scale ${CMAKE_CURRENT_LIST_DIR}/picture_scale.cpp)
  target_link_libraries(picture-scale PRIVATE PNG::PNG console_core)
endif()

if(PNG_FOUND AND TEST browser.site AND TEST browser.modules)
  add_test(NAME docs.pictures
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/pictures_test.sh ${CMAKE_BINARY_DIR}/bin
                   ${CMAKE_BINARY_DIR}/browser/site)
  set_tests_properties(docs.pictures PROPERTIES
    FIXTURES_REQUIRED "browserSite;browserModules"
    SKIP_RETURN_CODE 77
    TIMEOUT 120
    ENVIRONMENT "BROWSER_TEST_MODULES=${CMAKE_BINARY_DIR}/browser-test-modules")
else()
  # Shown as skipped rather than left out, so that a machine without them says so.
  add_test(NAME docs.pictures
           COMMAND sh -c "echo 'needs libpng and the browser tests (emscripten, chromium, node)' >&2; exit 77")
  set_tests_properties(docs.pictures PROPERTIES SKIP_RETURN_CODE 77)
endif()
