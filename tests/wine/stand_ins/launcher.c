// Starts a console program as launchers do where no person can answer it, waits for it and ends
// with its status:
//   launcher no-window PROGRAM     with CREATE_NO_WINDOW: a console without a window
//   launcher captured PROGRAM FILE on a console of its own, standard error into FILE
#include <stdio.h>
#include <string.h>
#include <wchar.h>
#include <windows.h>

// Longer than any start-up; the test's own limit is longer still.
#define WAIT_LIMIT_MS 120000

int wmain(int argc, wchar_t** argv) {
    const int captured = argc == 4 && wcscmp(argv[1], L"captured") == 0;
    if (!captured && !(argc == 3 && wcscmp(argv[1], L"no-window") == 0)) {
        fputs("launcher: usage: launcher no-window PROGRAM | launcher captured PROGRAM FILE\n", stderr);
        return 2;
    }
    STARTUPINFOW start;
    ZeroMemory(&start, sizeof start);
    start.cb = sizeof start;
    HANDLE error_file = INVALID_HANDLE_VALUE;
    DWORD flags = CREATE_NO_WINDOW;
    if (captured) {
        SECURITY_ATTRIBUTES inherited = {sizeof inherited, NULL, TRUE};
        error_file = CreateFileW(argv[3], GENERIC_WRITE, FILE_SHARE_READ, &inherited, CREATE_ALWAYS, 0, NULL);
        if (error_file == INVALID_HANDLE_VALUE) {
            fprintf(stderr, "launcher: cannot create %ls (error %lu)\n", argv[3], GetLastError());
            return 2;
        }
        start.dwFlags = STARTF_USESTDHANDLES;
        start.hStdInput = NULL;
        start.hStdOutput = error_file;
        start.hStdError = error_file;
        flags = CREATE_NEW_CONSOLE;
    }
    PROCESS_INFORMATION process;
    if (!CreateProcessW(argv[2], NULL, NULL, NULL, captured, flags, NULL, NULL, &start, &process)) {
        fprintf(stderr, "launcher: cannot start %ls (error %lu)\n", argv[2], GetLastError());
        return 2;
    }
    DWORD status = 2;
    if (WaitForSingleObject(process.hProcess, WAIT_LIMIT_MS) != WAIT_OBJECT_0) {
        fprintf(stderr, "launcher: %ls did not end within %d s; ended it\n", argv[2], WAIT_LIMIT_MS / 1000);
        TerminateProcess(process.hProcess, 124);
        WaitForSingleObject(process.hProcess, 10000);
        status = 124;
    } else {
        GetExitCodeProcess(process.hProcess, &status);
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    if (error_file != INVALID_HANDLE_VALUE) CloseHandle(error_file);
    return (int)status;
}
