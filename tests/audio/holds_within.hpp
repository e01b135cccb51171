#pragma once
// Waiting for a condition instead of sleeping a fixed time that a busy machine may overrun.
#include <chrono>
#include <functional>
#include <thread>

namespace zeltra::test {

// Polls `condition` until it holds or `limit` has passed; a busy machine only makes it slower.
inline bool holds_within(std::chrono::milliseconds limit, const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

}  // namespace zeltra::test
