/*
 * Maps an event description to the loop's action, first by its kind and then by its window id.
 */
#include "app/window_event.hpp"

namespace zeltra {

EventAction decide_event_action(const WindowEvent& event, std::uint32_t own_window_id) {
    using Kind = WindowEvent::Kind;
    // This is checked before the window id because AboutToWait carries no id, so every pass of the
    // loop asks for a redraw.
    if (event.kind == Kind::AboutToWait) return EventAction::RequestRedraw;
    if (event.kind == Kind::Other || event.window_id != own_window_id) return EventAction::Ignore;
    switch (event.kind) {
        case Kind::Resized: return EventAction::Resize;
        case Kind::CloseRequested: return EventAction::Exit;
        // Escape exits on a press or a release alike, and every other key is ignored.
        case Kind::Key: return event.is_escape ? EventAction::Exit : EventAction::Ignore;
        case Kind::RedrawRequested: return EventAction::RenderFrame;
        default: return EventAction::Ignore;
    }
}

}  // namespace zeltra
