/*
 * Checks decide_event_action against a table. AboutToWait requests a redraw even when it comes
 * from another window; every other kind from another window is ignored; for the own window, each
 * kind maps to its own action, and a Key event exits only when its flag is set.
 */
#include "app/window_event.hpp"

#include <gtest/gtest.h>

namespace zeltra {
namespace {

constexpr std::uint32_t own = 7;
constexpr std::uint32_t other = 8;
using Kind = WindowEvent::Kind;

TEST(WindowEvent, EachEventGetsTheActionOfTheFirstMatchingRow) {
    const struct {
        WindowEvent event;
        EventAction action;
    } cases[] = {
        {{Kind::AboutToWait, other}, EventAction::RequestRedraw},
        {{Kind::Resized, own, 2560, 1600}, EventAction::Resize},
        {{Kind::Resized, other, 2560, 1600}, EventAction::Ignore},
        {{Kind::CloseRequested, own}, EventAction::Exit},
        {{Kind::CloseRequested, other}, EventAction::Ignore},
        {{Kind::Key, own, 0, 0, true}, EventAction::Exit},
        {{Kind::Key, other, 0, 0, true}, EventAction::Ignore},
        {{Kind::Key, own, 0, 0, false}, EventAction::Ignore},
        {{Kind::RedrawRequested, own}, EventAction::RenderFrame},
        {{Kind::RedrawRequested, other}, EventAction::Ignore},
        {{Kind::Other, own}, EventAction::Ignore},
    };
    // The failure message names the kind and the window, so a failing row can be found in the
    // table.
    for (const auto& c : cases) {
        EXPECT_EQ(decide_event_action(c.event, own), c.action)
            << "kind " << static_cast<int>(c.event.kind) << ", window " << c.event.window_id;
    }
}

}  // namespace
}  // namespace zeltra
