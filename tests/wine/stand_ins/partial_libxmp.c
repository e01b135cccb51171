// A libxmp.dll with the name and one of libxmp's functions, as a user's build of another
// version or another library might have, but without the rest the program calls.
__declspec(dllexport) void* xmp_create_context(void) { return 0; }
