#pragma once
// The whole show run headless, followed by the music's clock as the test sees it.
#include <gtest/gtest.h>

#include <chrono>
#include <span>
#include <string>
#include <vector>

#include "app/program_fixture.hpp"
#include "app/screen_look.hpp"

namespace zeltra {

// A stretch of music, in seconds from its start, during which the screen shows `look`; a few
// seconds in from both ends of the timeline rows that give it, since the test's clock is only
// as good as the first frame-rate record.
struct SceneStretch {
    ScreenLook look;
    double from;
    double until;
};

inline constexpr SceneStretch first_slide{ScreenLook::Slide, 5.0, 9.5};     // (0, 24) to (1, 22)
inline constexpr SceneStretch discs{ScreenLook::Discs, 36.0, 48.0};        // (3, 45) to (7, 0)
inline constexpr SceneStretch bolts{ScreenLook::Bolts, 53.0, 64.0};        // (7, 0) to (10, 0)
inline constexpr SceneStretch ocean{ScreenLook::Ocean, 69.0, 86.0};        // (10, 0) to (14, 0)
inline constexpr SceneStretch middle_slides{ScreenLook::Slide, 94.5, 97.5};  // (15, 0) to (16, 0)
// The four-beam smoke, whose colours leave no doubt: (19, 0) to (24, 0).
inline constexpr SceneStretch smoke{ScreenLook::Smoke, 117.0, 139.0};
inline constexpr SceneStretch last_slide{ScreenLook::Slide, 155.0, 165.0};  // from (25, 61), 151.8 s, on

class ShowTest : public ProgramTest {
protected:
    using Clock = std::chrono::steady_clock;

    // Starts the program with its info records on and waits for the first frame-rate record,
    // which the first frame writes half a second or a little more after the music starts.
    bool start_show(const std::string& name);

    Clock::time_point at_music(double seconds) const;
    void wait_for_music(double seconds) const;
    double music_seconds() const;
    // The music stood still for `pause`, as it does while the process is stopped.
    void delay_music(Clock::duration pause) { music_start_ += pause; }

    // Screenshots, one every second or so, until each stretch has shown its look. A frame that
    // began before a stretch's end may reach the screen much later on a busy machine (a bolt
    // frame takes seconds on SwiftShader), so each stretch is watched a while past its end;
    // stretches may overlap. The screenshot that showed a stretch's look stays in the
    // artefacts folder.
    testing::AssertionResult shows_in_turn(std::span<const SceneStretch> stretches);
    testing::AssertionResult shows(const SceneStretch& stretch) { return shows_in_turn({&stretch, 1}); }

    std::vector<std::chrono::sys_seconds> frame_rate_record_times() const;

    // After a fault that ended at `fault_end`, the show reaches `later`, its frames go on
    // writing frame-rate records, and Escape still ends it cleanly.
    void expect_show_goes_on_to(const SceneStretch& later, std::chrono::system_clock::time_point fault_end);

    void end_with_escape();

private:
    std::string name_;
    Clock::time_point music_start_;
};

}  // namespace zeltra
