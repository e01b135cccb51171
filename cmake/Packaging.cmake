# The release packages: what every platform's package shares. Its own file adds the generator
# and what goes in; `cpack` in the build folder then makes the package.
set(CPACK_PACKAGE_NAME zeltra-demo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Morvek)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "real-time audiovisual demo: GPU scenes in time with its own music")
if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/PackagingWindows.cmake)
else()
  include(${CMAKE_CURRENT_LIST_DIR}/PackagingLinux.cmake)
endif()
include(CPack)
