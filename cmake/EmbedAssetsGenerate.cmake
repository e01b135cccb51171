# Build-time half of zeltra_embed_directory (cmake/EmbedAssets.cmake), run with cmake -P.
# Inputs: SOURCE_DIR, MANIFEST (entry paths relative to SOURCE_DIR, one a line), OUTPUT_DIR,
# SYMBOL_PREFIX, OBJECT_FORMAT (ELF or PE). Writes OUTPUT_DIR/data.s and OUTPUT_DIR/tree.cpp, each only when it changed.

file(STRINGS "${MANIFEST}" entries)
# Byte order of the paths: STRING comparison is std::string's, independent of the locale.
list(SORT entries COMPARE STRING)

function(escape_for_string_literal text out_var)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  set(${out_var} "${text}" PARENT_SCOPE)
endfunction()

# The read-only data section by its name in the object format; ELF also marks the object's stack
# as not executable, a section that PE does not know.
if(OBJECT_FORMAT STREQUAL "PE")
  set(data_section "\t.section .rdata,\"dr\"\n")
  set(closing_section "")
else()
  set(data_section "\t.section .rodata\n")
  set(closing_section "\t.section .note.GNU-stack,\"\",@progbits\n")
endif()
set(data_text "# Generated from ${SOURCE_DIR}; do not edit.\n${data_section}")
set(declarations "")
set(file_count 0)
set(directory_count 0)

# Sets `out_var` to the records of `directory`'s children, after appending the arrays of its
# subdirectories to `arrays` (a child array must be defined before the array naming it) and
# their files to `data_text` and `declarations`.
function(emit_children directory out_var)
  set(records "")
  foreach(entry IN LISTS entries)
    get_filename_component(parent "${entry}" DIRECTORY)
    if(NOT parent STREQUAL directory)
      continue()
    endif()
    escape_for_string_literal("${entry}" path_literal)
    if(IS_DIRECTORY "${SOURCE_DIR}/${entry}")
      emit_children("${entry}" children)
      if(children STREQUAL "")
        set(span "{}")
      else()
        set(name "directory_${directory_count}")
        math(EXPR directory_count "${directory_count} + 1")
        string(APPEND arrays "constexpr EmbeddedEntry ${name}[] = {\n${children}};\n")
        set(span "${name}")
      endif()
      string(APPEND records "    {EntryKind::Directory, \"${path_literal}\", {}, ${span}},\n")
    else()
      set(symbol "zeltra_${SYMBOL_PREFIX}_file_${file_count}")
      math(EXPR file_count "${file_count} + 1")
      file(SIZE "${SOURCE_DIR}/${entry}" size)
      escape_for_string_literal("${SOURCE_DIR}/${entry}" incbin_path)
      string(APPEND data_text "\t.balign 16\n\t.globl ${symbol}\n${symbol}:\n\t.incbin \"${incbin_path}\"\n")
      string(APPEND declarations "extern const std::uint8_t ${symbol}[];\n")
      string(APPEND records
             "    {EntryKind::File, \"${path_literal}\", std::span<const std::uint8_t>(${symbol}, ${size}u), {}},\n")
    endif()
  endforeach()
  foreach(shared IN ITEMS arrays data_text declarations file_count directory_count)
    set(${shared} "${${shared}}" PARENT_SCOPE)
  endforeach()
  set(${out_var} "${records}" PARENT_SCOPE)
endfunction()

set(arrays "")
emit_children("" root_records)
if(root_records STREQUAL "")
  set(root_body "return {};")
else()
  string(APPEND arrays "constexpr EmbeddedEntry root[] = {\n${root_records}};\n")
  set(root_body "return root;")
endif()
string(APPEND data_text "${closing_section}")

set(tree_text "// Generated from ${SOURCE_DIR}; do not edit.
#include <cstdint>
#include <span>

#include \"resources/embedded_entry.hpp\"

extern \"C\" {
${declarations}}

namespace zeltra {
namespace {
${arrays}}  // namespace

EmbeddedDir ${SYMBOL_PREFIX}() { ${root_body} }

}  // namespace zeltra
")

# Write each output only when it changed, so an edited asset of the same size recompiles nothing.
foreach(kind data tree)
  if(kind STREQUAL "data")
    set(name "data.s")
  else()
    set(name "tree.cpp")
  endif()
  file(WRITE "${OUTPUT_DIR}/${name}.new" "${${kind}_text}")
  file(COPY_FILE "${OUTPUT_DIR}/${name}.new" "${OUTPUT_DIR}/${name}" ONLY_IF_DIFFERENT)
  file(REMOVE "${OUTPUT_DIR}/${name}.new")
endforeach()
