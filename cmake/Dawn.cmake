# Dawn ships as a bare shared library, for Linux fetched by scripts/setup.sh, for Windows by
# scripts/build-windows.sh; the declarations are ours.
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
set_target_properties(dawn::webgpu PROPERTIES IMPORTED_LOCATION "${ZELTRA_DAWN_LIBRARY}" IMPORTED_NO_SONAME ON)
if(NOT WIN32)
  return()
endif()

# On Windows the programs import the DLL delay-loaded (cmake/DelayLoad.cmake), every wgpu
# function it exports.
execute_process(COMMAND ${CMAKE_OBJDUMP} -p "${ZELTRA_DAWN_LIBRARY}" OUTPUT_VARIABLE dawn_headers
                COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "\t\\[ *[0-9]+\\] wgpu[A-Za-z0-9]+" dawn_exports "${dawn_headers}")
list(TRANSFORM dawn_exports REPLACE "^.*\\] " "")
include(${CMAKE_CURRENT_LIST_DIR}/DelayLoad.cmake)
zeltra_delay_load(dawn::webgpu "${ZELTRA_DAWN_LIBRARY}" FUNCTIONS ${dawn_exports})
