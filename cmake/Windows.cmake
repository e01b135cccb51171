# The Windows console program, cross-built with MinGW-w64: every program, Dawn's DLL and
# libxmp's in one folder, where Windows looks for a program's DLLs, and nothing but those DLLs
# and Windows' own beside them.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
configure_file("${ZELTRA_DAWN_LIBRARY}" "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/webgpu_wrapper.dll" COPYONLY)
configure_file("${ZELTRA_XMP_DLL}" "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/libxmp.dll" COPYONLY)
add_link_options(-static)
# The program has its own main; SDL would rename it for its SDL2main otherwise.
add_compile_definitions(SDL_MAIN_HANDLED)

# Tests and benchmarks run under Wine, each with an Xvfb display and a PulseAudio null sink of
# its own, through the scripts of the Linux build (tests/headless, tests/wine).
set(ZELTRA_HOST_BUILD "${PROJECT_SOURCE_DIR}/build" CACHE PATH "The Linux build, whose test helpers run the Windows tests")
set(CMAKE_CROSSCOMPILING_EMULATOR "${ZELTRA_HOST_BUILD}/tests/headless/run_headless;${ZELTRA_HOST_BUILD}/tests/wine/run_wine.sh")
