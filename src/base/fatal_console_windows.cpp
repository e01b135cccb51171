#include "base/fatal_console.hpp"

#include <windows.h>

#include <cstdio>
#include <string_view>

#include "base/fatal_console_reader.hpp"

namespace zeltra {
namespace {

ConsoleFacts console_facts() {
    DWORD processes[2];
    // The count of every process on the console, even where more than fit the list.
    const DWORD attached = GetConsoleProcessList(processes, 2);
    // A console handle answers GetConsoleMode; the NUL device, also a character device, does not.
    const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
    DWORD mode = 0;
    const bool error_on_console = error != nullptr && error != INVALID_HANDLE_VALUE &&
                                  GetFileType(error) == FILE_TYPE_CHAR && GetConsoleMode(error, &mode) != 0;
    const HWND window = GetConsoleWindow();
    return ConsoleFacts{attached, error_on_console, window != nullptr && IsWindowVisible(window) != 0};
}

// The fullscreen window would stay over the console. Windows registers the console's window as
// the first process's on it, so it is passed over by handle. A window of this thread is hidden at
// once; one of another thread when that thread next reads its messages.
BOOL CALLBACK hide_show_window(HWND window, LPARAM console) {
    DWORD process = 0;
    const DWORD thread = GetWindowThreadProcessId(window, &process);
    if (window == reinterpret_cast<HWND>(console) || process != GetCurrentProcessId() || !IsWindowVisible(window)) {
        return TRUE;
    }
    if (thread == GetCurrentThreadId()) ShowWindow(window, SW_HIDE);
    else ShowWindowAsync(window, SW_HIDE);
    return TRUE;
}

// A window whose thread no longer reads its messages (it waits for the music player a fatal on
// the audio thread holds) keeps showing: the console goes above it.
void bring_forward(HWND console) {
    EnumWindows(hide_show_window, reinterpret_cast<LPARAM>(console));
    SetWindowPos(console, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetForegroundWindow(console);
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
    if (!reader_can_answer(console_facts())) return;
    bring_forward(GetConsoleWindow());
    SetConsoleTitleW(L"zeltra demo stopped");
    std::fputs("Press Enter to close this window.\n", stderr);
    std::fflush(stderr);
    wait_for_enter();
}

}  // namespace zeltra
