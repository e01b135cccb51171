# ZELTRA_SANITIZE=address,undefined (any -fsanitize= list) builds every target of the project
# with those sanitizers, in a build directory of its own. An undefined-behaviour report stops
# the test like a memory error does, instead of scrolling past in a passing test.
set(ZELTRA_SANITIZE "" CACHE STRING "Sanitizers for every target, as -fsanitize= takes them")

# What a test of a sanitized build runs with: leaks inside libraries that are not ours are
# suppressed by tests/sanitizers/lsan.supp, each with its reason.
set(ZELTRA_SANITIZER_ENVIRONMENT "")
if(ZELTRA_SANITIZE)
  add_compile_options(-fsanitize=${ZELTRA_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=${ZELTRA_SANITIZE})
  set(ZELTRA_SANITIZER_ENVIRONMENT
    "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/sanitizers/lsan.supp:print_suppressions=0"
    "UBSAN_OPTIONS=print_stacktrace=1")
endif()
