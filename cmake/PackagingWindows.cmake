# The Windows release, zeltra-demo-<version>-windows-x64.zip, made in the Windows build by
#   cmake --build build-windows --target package
# One folder: the program stripped of its debug information, the two DLLs it loads (Dawn's, and
# libxmp's, which users may replace), a text for Windows users, the notices of every library in
# them and libxmp's source.
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME "${CPACK_PACKAGE_NAME}-${CPACK_PACKAGE_VERSION}-windows-x64")
# Strips what install(TARGETS) installs: the program. The DLLs come as they are.
set(CPACK_STRIP_FILES ON)

install(TARGETS zeltra_program RUNTIME DESTINATION .)
install(FILES "${ZELTRA_DAWN_LIBRARY}" "${ZELTRA_XMP_DLL}" DESTINATION .)
configure_file(packaging/windows/README.txt.in README.txt @ONLY NEWLINE_STYLE WIN32)
install(FILES "${PROJECT_BINARY_DIR}/README.txt" DESTINATION .)
install(DIRECTORY packaging/notices/ DESTINATION notices)
install(DIRECTORY "${ZELTRA_XMP_SOURCE_DIR}/" DESTINATION source/libxmp)
