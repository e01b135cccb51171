// Program entry: credits, logging, the window, the GPU and the demo, then the event loop.
#include <cstdio>
#include <memory>

#include "app/app_state.hpp"
#include "app/credits.hpp"
#include "app/event_loop.hpp"
#include "app/task.hpp"
#include "app/window.hpp"
#include "app/window_event.hpp"
#include "base/log.hpp"
#include "base/program_libraries.hpp"

namespace zeltra {
namespace {

// Owns the whole app state for the loop's lifetime; the redraw handle goes first.
class AppEventHandler final : public EventHandler {
public:
    AppEventHandler(AppState app, SharedWindow redraw_window)
        : app_(std::move(app)), redraw_window_(std::move(redraw_window)) {}

    void handle_event(const WindowEvent& event, LoopControl& control) override {
        switch (decide_event_action(event, SDL_GetWindowID(app_.window.get()))) {
            case EventAction::RequestRedraw: control.request_redraw(redraw_window_.get()); break;
            case EventAction::Resize: resize_surface(app_, event.width, event.height); break;
            case EventAction::Exit: control.request_exit(); break;
            case EventAction::RenderFrame: render_frame(app_); break;
            case EventAction::Ignore: break;
        }
    }

private:
    AppState app_;
    SharedWindow redraw_window_;
};

Task<void> run() {
    std::fwrite(CREDITS_TEXT.data(), 1, CREDITS_TEXT.size(), stdout);
    std::fflush(stdout);
    log::init_from_environment();
    log::info(log::app_target, "hello world!");
    // Before the window: a missing DLL is reported on a console the window does not cover.
    load_program_libraries();

    EventLoop loop;
    auto window = create_window();
    auto app = co_await init_app_state(window);
    loop.run(std::make_unique<AppEventHandler>(std::move(app), std::move(window)));
}

}  // namespace
}  // namespace zeltra

int main() {
    zeltra::block_on(zeltra::run());
    return 0;
}
