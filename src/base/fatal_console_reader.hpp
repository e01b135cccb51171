#pragma once
// Whether a fatal message on a Windows console can wait for the user: only where a person sees
// that console and it would close with the program, taking the message with it.

namespace zeltra {

// What the program can tell about its console, gathered where the message is written.
struct ConsoleFacts {
    // Processes on the program's console, itself included; 0 without a console. One is a console
    // made for the program (a start from Explorer), more a terminal's it shares.
    unsigned attached_processes = 0;
    // Standard error writes to that console, not to a file or pipe a launcher reads.
    bool error_on_console = false;
    // The console has a window and it is shown: none under CREATE_NO_WINDOW.
    bool window_visible = false;
};

bool reader_can_answer(const ConsoleFacts& console);

}  // namespace zeltra
