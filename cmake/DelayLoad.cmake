# A Windows program that imports a DLL through a delay-load library loads the DLL at its first
# call into it, not in the loader before main: the program can then name a DLL that is missing or
# wrong itself (src/base/program_libraries_windows.cpp) instead of the loader refusing it without
# a word.

# Makes the imported target TARGET link to DLL through a delay-load library of FUNCTIONS.
function(zeltra_delay_load target dll)
  cmake_parse_arguments(ARG "" "" "FUNCTIONS" ${ARGN})
  list(LENGTH ARG_FUNCTIONS count)
  if(count EQUAL 0)
    message(FATAL_ERROR "no functions found to import from ${dll}")
  endif()
  get_filename_component(file "${dll}" NAME)
  get_filename_component(stem "${dll}" NAME_WE)
  set(folder "${PROJECT_BINARY_DIR}/delay-load")
  list(JOIN ARG_FUNCTIONS "\n" lines)
  file(WRITE "${folder}/${stem}.def" "LIBRARY ${file}\nEXPORTS\n${lines}\n")
  execute_process(COMMAND ${CMAKE_DLLTOOL} --input-def "${folder}/${stem}.def" --dllname ${file}
                          --output-delaylib "${folder}/lib${stem}_delay.a"
                  COMMAND_ERROR_IS_FATAL ANY)
  set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${dll}")
  set_target_properties(${target} PROPERTIES IMPORTED_IMPLIB "${folder}/lib${stem}_delay.a")
endfunction()
