#include "base/fatal_console_reader.hpp"

namespace zeltra {

// A shared console outlives the program; a captured standard error is read by its launcher;
// a hidden console has no one to press Enter, and the program would never end.
bool reader_can_answer(const ConsoleFacts& console) {
    return console.attached_processes == 1 && console.error_on_console && console.window_visible;
}

}  // namespace zeltra
