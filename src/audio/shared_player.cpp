/*
 * Implements the shared player's locking: each PlayerLock takes the mutex, refuses a poisoned
 * player and, if it is unwound by an exception, poisons the player for every later holder.
 */
#include "audio/shared_player.hpp"

#include <exception>

#include "base/fatal.hpp"

namespace zeltra {

SharedPlayer::SharedPlayer(XmPlayer player)
    : guarded_(std::make_shared<Guarded>(std::move(player))) {}

PlayerLock SharedPlayer::lock() const { return PlayerLock(*guarded_); }

TrackerPosition SharedPlayer::position() const { return lock()->position(); }

PlayerLock::PlayerLock(SharedPlayer::Guarded& guarded)
    : guarded_(guarded), lock_(guarded.mutex), exceptions_in_flight_at_entry_(std::uncaught_exceptions()) {
    check(!guarded_.poisoned, "the music player's lock is poisoned: an earlier holder failed while holding it");
}

// Comparing counts rather than testing for any exception keeps a lock taken during another
// exception's unwinding from poisoning on its normal exit.
PlayerLock::~PlayerLock() {
    // More exceptions in flight than at entry: this holder is being unwound.
    if (std::uncaught_exceptions() > exceptions_in_flight_at_entry_) guarded_.poisoned = true;
}

}  // namespace zeltra
