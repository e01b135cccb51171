// A VCRUNTIME140_1.dll older than Dawn's DLL: it loads, but has none of the functions Dawn's DLL
// imports from it, so loading Dawn fails with "The specified procedure could not be found".
__declspec(dllexport) int older_runtime_version(void) { return 14; }
