# The Windows build's libraries under the same target names as on Linux: builds under
# ZELTRA_MINGW_PREFIX (scripts/build-windows.sh makes them), the header-only ones copied there,
# and Dawn's DLL.

# Static archives before import libraries: the program carries its libraries, but for the two
# DLLs beside it, Dawn's and libxmp's.
set(CMAKE_FIND_LIBRARY_SUFFIXES .a .dll.a)
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
# A static-only SDL2 names its SDL2::SDL2 after SDL2::SDL2-static.
find_package(SDL2 REQUIRED CONFIG)
find_package(PNG REQUIRED)
find_package(GTest REQUIRED CONFIG)
find_package(benchmark REQUIRED CONFIG)
# A DLL, replaceable by users as its licence allows (scripts/windows/build-libraries.sh).
pkg_check_modules(XMP REQUIRED IMPORTED_TARGET libxmp)
set(ZELTRA_XMP_DLL "${ZELTRA_MINGW_PREFIX}/bin/libxmp.dll")
set(ZELTRA_XMP_SOURCE_DIR "${ZELTRA_MINGW_PREFIX}/src/libxmp")
pkg_check_modules(SAMPLERATE REQUIRED IMPORTED_TARGET samplerate)
pkg_check_modules(TURBOJPEG REQUIRED IMPORTED_TARGET libturbojpeg)

add_library(PkgConfig::GLM INTERFACE IMPORTED)
target_include_directories(PkgConfig::GLM INTERFACE "${ZELTRA_MINGW_PREFIX}/include")
add_library(fmt::fmt INTERFACE IMPORTED)
target_include_directories(fmt::fmt INTERFACE "${ZELTRA_MINGW_PREFIX}/include")
target_compile_definitions(fmt::fmt INTERFACE FMT_HEADER_ONLY)
# tinyobjloader is a single header that compiles its implementation where asked to.
set(tinyobjloader_source "${PROJECT_BINARY_DIR}/tinyobjloader/tiny_obj_loader.cpp")
file(WRITE "${tinyobjloader_source}" "#define TINYOBJLOADER_IMPLEMENTATION\n#include <tiny_obj_loader.h>\n")
add_library(zeltra_tinyobjloader STATIC "${tinyobjloader_source}")
target_include_directories(zeltra_tinyobjloader SYSTEM PUBLIC "${ZELTRA_MINGW_PREFIX}/include")
add_library(tinyobjloader::tinyobjloader ALIAS zeltra_tinyobjloader)

include(${CMAKE_CURRENT_LIST_DIR}/Dawn.cmake)
