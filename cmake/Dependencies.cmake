# Every outside library the project links, found once here.
if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/DependenciesWindows.cmake)
  return()
endif()
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SDL2 REQUIRED)
find_package(PNG REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(tinyobjloader REQUIRED)
find_package(X11 REQUIRED)
pkg_check_modules(XMP REQUIRED IMPORTED_TARGET libxmp)
pkg_check_modules(TURBOJPEG REQUIRED IMPORTED_TARGET libturbojpeg)
pkg_check_modules(GLM REQUIRED IMPORTED_TARGET glm)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)

# Dawn ships as a bare shared library (scripts/setup.sh fetches it); the declarations are ours.
set(ZELTRA_DAWN_LIBRARY "${PROJECT_SOURCE_DIR}/.deps/dawn/libwebgpu_wrapper.so"
    CACHE FILEPATH "Dawn's libwebgpu_wrapper.so")
if(NOT EXISTS "${ZELTRA_DAWN_LIBRARY}")
  message(FATAL_ERROR "${ZELTRA_DAWN_LIBRARY} is missing: run scripts/setup.sh")
endif()
add_library(dawn::webgpu SHARED IMPORTED GLOBAL)
set_target_properties(dawn::webgpu PROPERTIES
  IMPORTED_LOCATION "${ZELTRA_DAWN_LIBRARY}"
  IMPORTED_NO_SONAME ON)
find_package(fmt REQUIRED)
