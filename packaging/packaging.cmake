# Installs the package as every other program on the machine is installed: the programs,
# their manual pages, a desktop entry with its icon, and a Debian package of them all.
if(EMSCRIPTEN)
  # A browser build has no programs to install; its pages are served as they are.
  return()
endif()

include(GNUInstallDirs)
include(${CMAKE_CURRENT_LIST_DIR}/install_rules.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/debian_package.cmake)
if(WITH_TESTS)
  include(${CMAKE_CURRENT_LIST_DIR}/packaging_tests.cmake)
endif()
