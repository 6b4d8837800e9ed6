# The packaging is tested as a teacher would meet it: installed into a prefix, packed
# into a .deb, and read through man and --help.
set(packagingTests ${CMAKE_CURRENT_LIST_DIR}/tests)

add_test(NAME packaging_install
  COMMAND bash ${packagingTests}/install_test.sh ${CMAKE_COMMAND} ${CMAKE_BINARY_DIR} ${PROJECT_VERSION})
add_test(NAME packaging_debian_package
  COMMAND bash ${packagingTests}/debian_package_test.sh ${CMAKE_CPACK_COMMAND} ${cpackFolder} ${PROJECT_VERSION}
          ${runtimeLibraries})
add_test(NAME packaging_help_matches_manual
  COMMAND bash ${packagingTests}/help_matches_manual_test.sh ${CMAKE_BINARY_DIR}/bin ${manualFolder}
          ${completionFile})
add_test(NAME packaging_debian_checks
  COMMAND bash ${packagingTests}/debian_checks_test.sh ${CMAKE_CPACK_COMMAND} ${cpackFolder} ${CMAKE_BINARY_DIR}/bin)
add_test(NAME packaging_manual_page
  COMMAND bash ${packagingTests}/manual_page_test.sh $<TARGET_FILE:write_manual_page> ${sharedPieces}
          ${CMAKE_SOURCE_DIR}/package/tarvelin.6)
# Each test takes the package's programs from the build, as the install rules do.
list(JOIN packagePrograms " " programWords)
set_tests_properties(packaging_install packaging_debian_package packaging_help_matches_manual
  packaging_debian_checks packaging_manual_page PROPERTIES ENVIRONMENT "PACKAGE_PROGRAMS=${programWords}")
# All three install from the same build tree, which keeps one install manifest.
set_tests_properties(packaging_install packaging_debian_package packaging_debian_checks PROPERTIES RESOURCE_LOCK build_tree_install)
