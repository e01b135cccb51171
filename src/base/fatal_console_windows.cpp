#include "base/fatal_console.hpp"

#include <windows.h>

#include <cstdio>
#include <string_view>

namespace zeltra {
namespace {

// The only process on its console: the console was made for it and closes with it. From a
// terminal the shell shares it; with standard streams redirected there may be none at all.
bool owns_console() {
    DWORD processes[2];
    return GetConsoleProcessList(processes, 2) == 1;
}

// The fullscreen window would stay over the console. A window of this thread is hidden at once;
// one of another thread when that thread next reads its messages.
BOOL CALLBACK hide_own_window(HWND window, LPARAM /*unused*/) {
    DWORD process = 0;
    const DWORD thread = GetWindowThreadProcessId(window, &process);
    if (process != GetCurrentProcessId() || !IsWindowVisible(window)) return TRUE;
    if (thread == GetCurrentThreadId()) ShowWindow(window, SW_HIDE);
    else ShowWindowAsync(window, SW_HIDE);
    return TRUE;
}

void wait_for_enter() {
    const HANDLE input = CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                     nullptr, OPEN_EXISTING, 0, nullptr);
    if (input == INVALID_HANDLE_VALUE) return;
    // Keys pressed before the message showed must not dismiss it.
    FlushConsoleInputBuffer(input);
    SetConsoleMode(input, ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT | ENABLE_PROCESSED_INPUT);
    wchar_t line[64];
    DWORD read = 0;
    while (ReadConsoleW(input, line, 64, &read, nullptr) && read > 0) {
        if (std::wstring_view(line, read).find(L'\n') != std::wstring_view::npos) break;
    }
    CloseHandle(input);
}

}  // namespace

void hold_fatal_message() {
    if (!owns_console()) return;
    EnumWindows(hide_own_window, 0);
    SetForegroundWindow(GetConsoleWindow());
    SetConsoleTitleW(L"zeltra demo stopped");
    std::fputs("Press Enter to close this window.\n", stderr);
    std::fflush(stderr);
    wait_for_enter();
}

}  // namespace zeltra
