# The Windows build's libraries under the same target names as on Linux: builds under
# ZELTRA_MINGW_PREFIX (scripts/build-windows.sh makes them), the header-only ones copied there,
# and Dawn's DLL.

include(${CMAKE_CURRENT_LIST_DIR}/DelayLoad.cmake)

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
# A DLL, replaceable by users as its licence allows (scripts/windows/build-libraries.sh), so
# imported delay-loaded (cmake/DelayLoad.cmake): a replacement that is missing or lacks a function
# is named by the program. Its functions are those its import library has code for; the
# variables it also exports cannot be delay-loaded and the program uses none.
pkg_check_modules(XMP REQUIRED libxmp)
set(ZELTRA_XMP_DLL "${ZELTRA_MINGW_PREFIX}/bin/libxmp.dll")
execute_process(COMMAND ${CMAKE_NM} --defined-only "${ZELTRA_MINGW_PREFIX}/lib/libxmp.dll.a"
                OUTPUT_VARIABLE xmp_symbols COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL " T xmp_[A-Za-z0-9_]+" xmp_functions "${xmp_symbols}")
list(TRANSFORM xmp_functions REPLACE "^ T " "")
add_library(PkgConfig::XMP SHARED IMPORTED GLOBAL)
set_target_properties(PkgConfig::XMP PROPERTIES IMPORTED_LOCATION "${ZELTRA_XMP_DLL}"
                                                INTERFACE_INCLUDE_DIRECTORIES "${XMP_INCLUDE_DIRS}")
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
zeltra_delay_load(PkgConfig::XMP "${ZELTRA_XMP_DLL}" FUNCTIONS ${xmp_functions})
