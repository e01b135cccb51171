# zeltra_embed_directory(target dir symbol_prefix)
#
# Compiles every file and folder under `dir` into `target` as constant data and defines
#   zeltra::EmbeddedDir zeltra::<symbol_prefix>();
# which returns the root's entries (declare it where it is used; EmbeddedDir comes from
# resources/embedded_entry.hpp, so `target` must see src/ on its include path).
#
# The bytes go through an assembler `.incbin` rather than C++ array literals: a few megabytes as
# literals cost the compiler seconds and gigabytes. A CONFIGURE_DEPENDS glob re-runs CMake when
# an entry is added or removed; a changed file re-runs the generator (sizes live in the C++
# source) and re-assembles the data, while the C++ tree recompiles only when it really changed.
function(zeltra_embed_directory target dir symbol_prefix)
  set(generator "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/EmbedAssetsGenerate.cmake")
  file(GLOB_RECURSE entries CONFIGURE_DEPENDS LIST_DIRECTORIES true RELATIVE "${dir}" "${dir}/*")
  set(files "")
  foreach(entry IN LISTS entries)
    if(NOT IS_DIRECTORY "${dir}/${entry}")
      list(APPEND files "${dir}/${entry}")
    endif()
  endforeach()

  set(out "${CMAKE_CURRENT_BINARY_DIR}/embedded/${symbol_prefix}")
  set(manifest "${out}/manifest.txt")
  list(JOIN entries "\n" manifest_text)
  # Written only when the list of entries changed, so a re-run of CMake alone regenerates nothing.
  set(old_manifest_text "")
  if(EXISTS "${manifest}")
    file(READ "${manifest}" old_manifest_text)
  endif()
  if(NOT EXISTS "${manifest}" OR NOT old_manifest_text STREQUAL manifest_text)
    file(WRITE "${manifest}" "${manifest_text}")
  endif()

  if(WIN32)
    set(object_format PE)
  else()
    set(object_format ELF)
  endif()
  set(data "${out}/data.s")
  set(tree "${out}/tree.cpp")
  add_custom_command(
    OUTPUT "${out}/generated.stamp"
    BYPRODUCTS "${data}" "${tree}"
    COMMAND "${CMAKE_COMMAND}" "-DSOURCE_DIR=${dir}" "-DMANIFEST=${manifest}"
            "-DOUTPUT_DIR=${out}" "-DSYMBOL_PREFIX=${symbol_prefix}"
            "-DOBJECT_FORMAT=${object_format}" -P "${generator}"
    COMMAND "${CMAKE_COMMAND}" -E touch "${out}/generated.stamp"
    DEPENDS "${manifest}" ${files} "${generator}"
    COMMENT "Embedding ${dir}"
    VERBATIM)
  # The stamp as a source is what makes the target wait for the generator.
  target_sources(${target} PRIVATE "${out}/generated.stamp" "${data}" "${tree}")
  # .incbin is invisible to the assembler's dependency scan.
  set_source_files_properties("${data}" PROPERTIES OBJECT_DEPENDS "${files}")
endfunction()
