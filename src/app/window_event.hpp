#pragma once
// What the event-loop handler does with each event, as a pure decision over a plain
// description of the event, so it can be tested without a window.
#include <cstdint>

namespace zeltra {

struct WindowEvent {
    enum class Kind { AboutToWait, Resized, CloseRequested, Key, RedrawRequested, Other };
    Kind kind = Kind::Other;
    std::uint32_t window_id = 0;  // not read for AboutToWait
    std::uint32_t width = 0;      // Resized only, physical pixels
    std::uint32_t height = 0;
    bool is_escape = false;  // Key only; press or release, repeated or not
};

enum class EventAction { RequestRedraw, Resize, Exit, RenderFrame, Ignore };

EventAction decide_event_action(const WindowEvent& event, std::uint32_t own_window_id);

}  // namespace zeltra
