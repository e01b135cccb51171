# The release packages, made by CPack from a build folder: what every platform's package shares,
# then the platform's own contents and generator.
set(CPACK_PACKAGE_NAME zeltra-demo)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR Morvek)
# Without an article: Debian's synopsis is a phrase.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "real-time audiovisual demo: GPU scenes in time with its own tracker music")
if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/PackagingWindows.cmake)
else()
  include(${CMAKE_CURRENT_LIST_DIR}/PackagingLinux.cmake)
endif()
include(CPack)
