/*
 * Checks the handle that shares one player: copies count as holders of the same player, a lock
 * still held when an exception leaves its scope poisons the player so later reads and locks stop
 * the process, and a lock taken and released normally during unwinding leaves it usable.
 */
#include "audio/shared_player.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

#include "audio/xm_fixture.hpp"

namespace zeltra {
namespace {

// One centred channel at 48 kHz, so each test starts from the pair (0, 0).
SharedPlayer tone_player() { return SharedPlayer(test::make_player(test::tone_module(1, 128), 48000.0f)); }

TEST(SharedPlayer, CopiesShareOnePlayer) {
    const SharedPlayer main_handle = tone_player();
    {
        const SharedPlayer audio_handle = main_handle;
        EXPECT_EQ(main_handle.handle_count(), 2);
        // One sample taken through the copy moves the pair the original reports to (0, 1), so both
        // handles reach the same player.
        ASSERT_TRUE(audio_handle.lock()->next_sample().has_value());
        EXPECT_EQ(main_handle.position(), (TrackerPosition{0, 1}));
    }
    EXPECT_EQ(main_handle.handle_count(), 1);
}

TEST(SharedPlayerDeathTest, AHolderLeftByAnExceptionPoisonsTheLock) {
    const SharedPlayer player = tone_player();
    EXPECT_THROW(
        {
            const PlayerLock music = player.lock();
            throw std::runtime_error("failed while holding");
        },
        std::runtime_error);
    EXPECT_DEATH(player.position(), "poisoned");
    EXPECT_DEATH(player.lock(), "poisoned");
}

// A lock taken and released normally while another exception unwinds (here, from a destructor)
// did not fail while holding.
TEST(SharedPlayer, ALockReleasedNormallyDuringUnwindingDoesNotPoison) {
    const SharedPlayer player = tone_player();
    struct ReadsOnUnwind {
        const SharedPlayer& player;
        ~ReadsOnUnwind() { player.position(); }
    };
    EXPECT_THROW(
        {
            const ReadsOnUnwind reader{player};
            throw std::runtime_error("unrelated failure");
        },
        std::runtime_error);
    EXPECT_EQ(player.position(), (TrackerPosition{0, 0}));
}

}  // namespace
}  // namespace zeltra
