# Dawn ships as a bare shared library, for Linux fetched by scripts/setup.sh, for Windows by
# scripts/build-windows.sh; the declarations are ours. MinGW links the DLL itself, without an
# import library.
if(WIN32)
  set(dawn_file .deps/dawn-windows/webgpu_wrapper.dll)
  set(dawn_fetcher scripts/build-windows.sh)
else()
  set(dawn_file .deps/dawn/libwebgpu_wrapper.so)
  set(dawn_fetcher scripts/setup.sh)
endif()
set(ZELTRA_DAWN_LIBRARY "${PROJECT_SOURCE_DIR}/${dawn_file}" CACHE FILEPATH "Dawn's shared library")
if(NOT EXISTS "${ZELTRA_DAWN_LIBRARY}")
  message(FATAL_ERROR "${ZELTRA_DAWN_LIBRARY} is missing: run ${dawn_fetcher}")
endif()
add_library(dawn::webgpu SHARED IMPORTED GLOBAL)
set_target_properties(dawn::webgpu PROPERTIES
  IMPORTED_LOCATION "${ZELTRA_DAWN_LIBRARY}"
  IMPORTED_IMPLIB "${ZELTRA_DAWN_LIBRARY}"
  IMPORTED_NO_SONAME ON)
