/*
 * Runs SDL's video subsystem as the program's event loop. The constructor initializes SDL and
 * registers one user event type for redraws, which request_redraw pushes. describe turns each SDL
 * event into a WindowEvent. run drains the queue one batch at a time, passes each event to the
 * handler and ends each batch with AboutToWait, until the handler asks to exit.
 */
#include "app/event_loop.hpp"

#include <string>

#include "app/native_surface.hpp"
#include "base/fatal.hpp"

namespace zeltra {

void LoopControl::request_redraw(SDL_Window* window) const {
    SDL_Event event{};
    event.user.type = redraw_event_type_;
    // The window ID lets describe report which window the redraw is for.
    event.user.windowID = SDL_GetWindowID(window);
    SDL_PushEvent(&event);
}

EventLoop::EventLoop() {
    // Ctrl+C and SIGTERM keep their default meaning instead of becoming an ignored quit event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, native_video_driver());
    // SDL_Init returns 0 on success; anything else stops the program with SDL's message.
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        fatal_stop(std::string("the event loop cannot be created: ") + SDL_GetError());
    }
    // SDL_RegisterEvents returns (Uint32)-1 when no user event numbers are left.
    redraw_event_type_ = SDL_RegisterEvents(1);
    check(redraw_event_type_ != static_cast<Uint32>(-1), "the event loop cannot be created: no user event left");
}

EventLoop::~EventLoop() { SDL_Quit(); }

WindowEvent EventLoop::describe(const SDL_Event& event) const {
    using Kind = WindowEvent::Kind;
    // Checked before the switch because the registered number is known only at run time and cannot
    // be a case label.
    if (event.type == redraw_event_type_) return {Kind::RedrawRequested, event.user.windowID};
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Both key down and key up are reported; the last field says whether the key is
            // Escape.
            return {Kind::Key, event.key.windowID, 0, 0, event.key.keysym.sym == SDLK_ESCAPE};
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) return {Kind::CloseRequested, event.window.windowID};
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                int width = 0;
                int height = 0;
                if (SDL_Window* window = SDL_GetWindowFromID(event.window.windowID)) {
                    // The size is read in pixels, not screen coordinates, so it matches the
                    // drawable size; a window that no longer exists reports 0 by 0.
                    SDL_GetWindowSizeInPixels(window, &width, &height);
                }
                return {Kind::Resized, event.window.windowID, static_cast<std::uint32_t>(width),
                        static_cast<std::uint32_t>(height)};
            }
            return {Kind::Other, event.window.windowID};
        default:
            return {Kind::Other};
    }
}

void EventLoop::run(std::unique_ptr<EventHandler> handler) {
    LoopControl control(redraw_event_type_);
    // The exit request is checked only between batches, so a batch already polled is always
    // finished.
    while (!control.exit_requested_) {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) handler->handle_event(describe(event), control);
        handler->handle_event(WindowEvent{WindowEvent::Kind::AboutToWait}, control);
    }
    // The handler, with all it owns, is released here, before the destructor calls SDL_Quit.
    handler.reset();
}

}  // namespace zeltra
