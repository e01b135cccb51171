#pragma once
// The one player that the main thread and the audio output's thread share: a reference-counted
// handle to a mutex around it. A holder that leaves the locked region by an exception poisons
// the lock, and every later acquisition stops the program instead of using a player left
// half-updated.
#include <cstdint>
#include <memory>
#include <mutex>

#include "audio/tracker_position.hpp"
#include "audio/xm_player.hpp"

namespace zeltra {

class PlayerLock;

class SharedPlayer {
public:
    explicit SharedPlayer(XmPlayer player);

    // Copies share the player; it goes with the last handle.
    PlayerLock lock() const;

    // Holds the lock only to copy the pair.
    TrackerPosition position() const;

    // The player's rate, fixed at its start, so it is read without the lock.
    std::uint32_t sample_rate() const { return guarded_->sample_rate; }

    long handle_count() const { return guarded_.use_count(); }

private:
    struct Guarded {
        explicit Guarded(XmPlayer music) : sample_rate(music.sample_rate()), player(std::move(music)) {}
        const std::uint32_t sample_rate;
        std::mutex mutex;
        bool poisoned = false;
        XmPlayer player;
    };
    std::shared_ptr<Guarded> guarded_;

    friend class PlayerLock;
};

class [[nodiscard]] PlayerLock {
public:
    ~PlayerLock();
    PlayerLock(const PlayerLock&) = delete;
    PlayerLock& operator=(const PlayerLock&) = delete;

    XmPlayer& operator*() const { return guarded_.player; }
    XmPlayer* operator->() const { return &guarded_.player; }

private:
    explicit PlayerLock(SharedPlayer::Guarded& guarded);

    SharedPlayer::Guarded& guarded_;
    std::unique_lock<std::mutex> lock_;
    int exceptions_in_flight_at_entry_;

    friend class SharedPlayer;
};

}  // namespace zeltra
