# The browser front end: its key translation, natively, and the pages themselves, built with
# emscripten and driven in headless Chromium (and Firefox, for the package as one file and the
# site's chaining and saving) against the headless programs of this build.

get_filename_component(browserRepo ${CMAKE_CURRENT_LIST_DIR}/../.. ABSOLUTE)

add_executable(browser_tests ${CMAKE_CURRENT_LIST_DIR}/browser_keys_test.cpp)
target_link_libraries(browser_tests PRIVATE console_browser_keys GTest::gtest_main)
gtest_discover_tests(browser_tests TEST_PREFIX browser. DISCOVERY_TIMEOUT 30 PROPERTIES LABELS unit)

# The pages show the same pictures with or without the sanitizers, so one run is enough.
if(WITH_SANITIZERS)
  set(browserPagesByDefault OFF)
else()
  set(browserPagesByDefault ON)
endif()
option(WITH_BROWSER_TESTS "Build the browser pages and test them in headless Chromium and Firefox" ${browserPagesByDefault})

if(WITH_BROWSER_TESTS)
  find_program(EMCMAKE_PROGRAM emcmake)
  find_program(CHROMIUM_PROGRAM NAMES chromium chromium-browser)
  find_program(FIREFOX_PROGRAM NAMES firefox-esr firefox)
  find_program(NODE_PROGRAM NAMES node nodejs)
  find_program(NPM_PROGRAM npm)
  set(browserMissing)
  foreach(tool EMCMAKE CHROMIUM FIREFOX NODE NPM)
    if(NOT ${tool}_PROGRAM)
      list(APPEND browserMissing ${tool})
    endif()
  endforeach()

  set(browserPages screens chaining keyboard access layout session tour animation embed one_file first_screen)
  if(browserMissing)
    # Shown as skipped rather than left out, so that a machine without them says so.
    message(STATUS "Browser page tests skipped: missing ${browserMissing} "
                   "(apt-get install -y emscripten chromium firefox-esr; npm comes with Node.js 20)")
    list(TRANSFORM browserPages PREPEND pages. OUTPUT_VARIABLE skippedTests)
    foreach(test IN LISTS skippedTests ITEMS download_size checked.screens checked.chaining)
      add_test(NAME browser.${test}
               COMMAND sh -c "echo 'missing: ${browserMissing}' >&2; exit 77")
      set_tests_properties(browser.${test} PROPERTIES SKIP_RETURN_CODE 77)
    endforeach()
  else()
    set(browserBuild ${CMAKE_BINARY_DIR}/browser)
    set(browserModules ${CMAKE_BINARY_DIR}/browser-test-modules)

    add_test(NAME browser.site COMMAND ${browserRepo}/web/build.sh ${browserBuild})
    set_tests_properties(browser.site PROPERTIES FIXTURES_SETUP browserSite TIMEOUT 1500)
    # The same site with the module that traps where a wait passes through a function not
    # built to wait; after the site, whose build it shares.
    add_test(NAME browser.site_checked COMMAND ${browserRepo}/web/build.sh --checked ${browserBuild})
    set_tests_properties(browser.site_checked PROPERTIES FIXTURES_SETUP browserSiteChecked
                         FIXTURES_REQUIRED browserSite TIMEOUT 600)

    # playwright-core and puppeteer-core as locked, into the build folder; neither downloads a
    # browser.
    add_test(NAME browser.modules
             COMMAND sh -c "mkdir -p '${browserModules}' &&
                            cp '${CMAKE_CURRENT_LIST_DIR}/package.json' '${CMAKE_CURRENT_LIST_DIR}/package-lock.json' '${browserModules}/' &&
                            cd '${browserModules}' && npm ci --no-audit --no-fund")
    set_tests_properties(browser.modules PROPERTIES FIXTURES_SETUP browserModules TIMEOUT 600
                         ENVIRONMENT "PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1;PUPPETEER_SKIP_DOWNLOAD=1")

    # Compressed as a server sends them: the whole site at most 202 KB, each page with its
    # script and module at most 125 KB.
    add_test(NAME browser.download_size COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/download_size.sh ${browserBuild}/site)
    set_tests_properties(browser.download_size PROPERTIES FIXTURES_REQUIRED browserSite)

    foreach(page IN LISTS browserPages)
      add_test(NAME browser.pages.${page} COMMAND ${NODE_PROGRAM} ${CMAKE_CURRENT_LIST_DIR}/${page}_test.mjs)
      set_tests_properties(browser.pages.${page} PROPERTIES
        FIXTURES_REQUIRED "browserSite;browserModules"
        TIMEOUT 300
        ENVIRONMENT "PROGRAM_FOLDER=${CMAKE_BINARY_DIR}/bin;BROWSER_SITE=${browserBuild}/site;BROWSER_TEST_MODULES=${browserModules}")
    endforeach()
    # Every way the programs wait, through the checked module: the screens of each part of
    # the units, and the chaining between the pages.
    foreach(page IN ITEMS screens chaining)
      add_test(NAME browser.checked.${page} COMMAND ${NODE_PROGRAM} ${CMAKE_CURRENT_LIST_DIR}/${page}_test.mjs)
      set_tests_properties(browser.checked.${page} PROPERTIES
        FIXTURES_REQUIRED "browserSiteChecked;browserModules"
        TIMEOUT 300
        ENVIRONMENT "PROGRAM_FOLDER=${CMAKE_BINARY_DIR}/bin;BROWSER_SITE=${browserBuild}/site-checked;BROWSER_TEST_MODULES=${browserModules}")
    endforeach()
  endif()
endif()
