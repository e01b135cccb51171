# ZELTRA_SANITIZE=address,undefined (any -fsanitize= list) builds every target of the project
# with those sanitizers, in a build directory of its own. An undefined-behaviour report stops
# the test like a memory error does, instead of scrolling past in a passing test.
set(ZELTRA_SANITIZE "" CACHE STRING "Sanitizers for every target, as -fsanitize= takes them")

# What a test of a sanitized build runs with: the reports on code that is not ours are
# suppressed by the files under tests/sanitizers, each with its reason.
set(ZELTRA_SANITIZER_ENVIRONMENT "")
if(ZELTRA_SANITIZE)
  add_compile_options(-fsanitize=${ZELTRA_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=${ZELTRA_SANITIZE})
  set(suppressions "${PROJECT_SOURCE_DIR}/tests/sanitizers")
  set(ZELTRA_SANITIZER_ENVIRONMENT
    "LSAN_OPTIONS=suppressions=${suppressions}/lsan.supp:print_suppressions=0"
    "UBSAN_OPTIONS=suppressions=${suppressions}/ubsan.supp:print_stacktrace=1")
endif()
