# The Debian package, built with `cpack -G DEB` in the folder of CPackConfig.cmake.

# The runtime libraries follow the front ends that were built in; the libraries these
# pull in themselves (libgcc-s1, libtinfo6) come along with them. Every program writes PNG
# pictures and GIF animations.
set(runtimeLibraries libc6 libstdc++6 libpng16-16 libgif7)
if(TARGET console_terminal)
  list(APPEND runtimeLibraries libncursesw6)
endif()
if(TARGET tarvelin-window)
  # The window module answers the window's X errors through Xlib itself.
  list(APPEND runtimeLibraries libsdl2-2.0-0 libx11-6)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarvelin-units)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The tarvelin-units developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tutorials on Newton's method and the bisection method")
# Debian shows the long description as it stands, so its lines are kept short.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Two interactive tutorials that teach how to find the real roots of a"
  "polynomial: newton-unit (Newton's method) and bisection-unit (the bisection"
  "method), started from a small package menu, tarvelin, to which they return."
  "Each unit has a lesson drawn on a 640 x 200 graphics screen and a homework in"
  "which the student types a polynomial of his own, graphs it and watches the"
  "method work on it step by step. They run in a window, in a terminal, or"
  "headless from a key script.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Debian ships programs without their debugging sections.
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The tarvelin-units developers <tarvelin-units@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# dpkg-shlibdeps (dpkg-dev) reads the versions the programs need from the libraries they
# were linked with; CPack also needs file(1) for it. Without them the names alone are given.
find_program(DPKG_SHLIBDEPS_PROGRAM dpkg-shlibdeps)
find_program(FILE_PROGRAM file)
if(DPKG_SHLIBDEPS_PROGRAM AND FILE_PROGRAM)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  string(JOIN ", " CPACK_DEBIAN_PACKAGE_DEPENDS ${runtimeLibraries})
endif()

# CPack's own `package` target cannot live beside a target of that name (the package menu's
# library), so then its configuration moves into a folder of its own, where `cpack -G DEB`
# is run instead of in the build folder.
if(TARGET package)
  set(cpackFolder ${CMAKE_BINARY_DIR}/packaging)
else()
  set(cpackFolder ${CMAKE_BINARY_DIR})
endif()
set(CPACK_OUTPUT_CONFIG_FILE ${cpackFolder}/CPackConfig.cmake)
set(CPACK_SOURCE_OUTPUT_CONFIG_FILE ${cpackFolder}/CPackSourceConfig.cmake)
include(CPack)
