# The Debian package for Debian 12: the program and Dawn's library side by side in a private
# folder, the program finding the library beside itself, the command zeltra-demo on the PATH,
# and the notices in /usr/share/doc/zeltra-demo.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# gzip: xz saves 2.3 of 17.5 MB and takes 25 s more to pack, every test run.
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Seed 6c4986fc maintainers <maintainers@users.noreply.c-seed-6c4986fc.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Below the summary, which CPack puts first.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A borderless fullscreen window, an XM tracker module composed for it and
a fixed show drawn through WebGPU (Dawn on Vulkan): slides, spinning discs,
crossing bolts, an ocean panorama and a smoke volume lit by coloured beams,
all in time with the music. Escape ends it.")
# dpkg-shlibdeps finds what the program and Dawn link; Dawn opens the Vulkan loader and
# libX11-xcb at run time, where it cannot see them. The driver is the user's GPU's.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libvulkan1, libx11-xcb1")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "mesa-vulkan-drivers | vulkan-icd")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# Under the multiarch folder: CPack adds ldconfig calls for a library in a folder right under
# lib/, which a private library does not need.
set(program_folder lib/${CMAKE_LIBRARY_ARCHITECTURE}/zeltra-demo)
set(doc_folder share/doc/zeltra-demo)
set(staging "${PROJECT_BINARY_DIR}/packaging")

# The build tree's program keeps its RUNPATH into .deps; the installed one looks beside itself.
set_target_properties(zeltra_program PROPERTIES INSTALL_RPATH "$ORIGIN")
install(TARGETS zeltra_program RUNTIME DESTINATION ${program_folder})
install(FILES "${ZELTRA_DAWN_LIBRARY}" DESTINATION ${program_folder})
# Stripped as Debian strips: only targets are stripped on their own, the npm package's library
# carries its debug information, and neither needs the compilers' .comment notes.
get_filename_component(dawn_name "${ZELTRA_DAWN_LIBRARY}" NAME)
install(CODE "if(CMAKE_INSTALL_DO_STRIP)
  set(folder \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${program_folder}\")
  execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded --remove-section=.comment
                          \"\${folder}/zeltra_demo\" \"\${folder}/${dawn_name}\"
                  COMMAND_ERROR_IS_FATAL ANY)
endif()")
file(MAKE_DIRECTORY "${staging}")
file(CREATE_LINK ../${program_folder}/zeltra_demo "${staging}/zeltra-demo" SYMBOLIC)
install(FILES "${staging}/zeltra-demo" DESTINATION bin)

# The changelog and the manual page, compressed as Debian keeps them: no name or time stamp in
# the gzip header, so the same sources give the same package.
configure_file(packaging/linux/changelog.in "${staging}/changelog" @ONLY)
configure_file(packaging/linux/zeltra-demo.6.in "${staging}/zeltra-demo.6" @ONLY)
foreach(document changelog zeltra-demo.6)
  execute_process(COMMAND gzip -9nc "${staging}/${document}" OUTPUT_FILE "${staging}/${document}.gz"
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
install(FILES "${staging}/zeltra-demo.6.gz" DESTINATION share/man/man6)
# The copyright file holds every notice the package owes, Dawn's library's included.
install(FILES packaging/linux/copyright "${staging}/changelog.gz" DESTINATION ${doc_folder})
