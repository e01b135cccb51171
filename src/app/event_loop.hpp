#pragma once
// The main loop over SDL's event queue: it never sleeps for input; after each batch of
// pending events it tells the handler that it is about to wait and begins the next batch.
#include <SDL2/SDL.h>

#include <memory>

#include "app/window_event.hpp"

namespace zeltra {

class EventLoop;

// What a handler may ask of the loop.
class LoopControl {
public:
    void request_exit() { exit_requested_ = true; }
    // The redraw arrives as an event of the next batch, as a window system would deliver it.
    void request_redraw(SDL_Window* window) const;

private:
    friend class EventLoop;
    explicit LoopControl(Uint32 redraw_event_type) : redraw_event_type_(redraw_event_type) {}
    Uint32 redraw_event_type_;
    bool exit_requested_ = false;
};

class EventHandler {
public:
    virtual ~EventHandler() = default;
    virtual void handle_event(const WindowEvent& event, LoopControl& control) = 0;
};

class EventLoop {
public:
    EventLoop();  // once per process, on the main thread
    ~EventLoop();
    EventLoop(const EventLoop&) = delete;
    EventLoop& operator=(const EventLoop&) = delete;

    // Takes the handler over; returns once the handler has asked to exit and the batch is done,
    // after releasing the handler.
    void run(std::unique_ptr<EventHandler> handler);

private:
    WindowEvent describe(const SDL_Event& event) const;

    Uint32 redraw_event_type_;
};

}  // namespace zeltra
