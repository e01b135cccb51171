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

# On Windows the programs import the DLL through a delay-load library: the DLL is loaded at the
# first call into it, not by the loader, so a program can name a missing DLL or runtime itself
# (src/gpu/dawn_library_windows.cpp). The library lists every export of the DLL.
set(dawn_delay_library "${PROJECT_BINARY_DIR}/dawn/libwebgpu_wrapper_delay.a")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${ZELTRA_DAWN_LIBRARY}")
execute_process(COMMAND ${CMAKE_OBJDUMP} -p "${ZELTRA_DAWN_LIBRARY}" OUTPUT_VARIABLE dawn_headers
                COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "\t\\[ *[0-9]+\\] wgpu[A-Za-z0-9]+" dawn_exports "${dawn_headers}")
list(TRANSFORM dawn_exports REPLACE "^.*\\] " "")
list(LENGTH dawn_exports dawn_export_count)
if(dawn_export_count EQUAL 0)
  message(FATAL_ERROR "no wgpu functions found among the exports of ${ZELTRA_DAWN_LIBRARY}")
endif()
list(JOIN dawn_exports "\n" dawn_export_lines)
file(WRITE "${PROJECT_BINARY_DIR}/dawn/webgpu_wrapper.def" "LIBRARY webgpu_wrapper.dll\nEXPORTS\n${dawn_export_lines}\n")
execute_process(COMMAND ${CMAKE_DLLTOOL} --input-def "${PROJECT_BINARY_DIR}/dawn/webgpu_wrapper.def"
                        --dllname webgpu_wrapper.dll --output-delaylib "${dawn_delay_library}"
                COMMAND_ERROR_IS_FATAL ANY)
set_target_properties(dawn::webgpu PROPERTIES IMPORTED_IMPLIB "${dawn_delay_library}")
