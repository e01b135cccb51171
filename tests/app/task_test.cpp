/*
 * Checks Task coroutines run by block_on: nested awaits run in order on the caller's thread and
 * pass their values up, and block_on waits for a task that another thread resumes.
 */
#include "app/task.hpp"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace zeltra {
namespace {

Task<int> answer() { co_return 42; }

Task<int> sum_of_answers() {
    const int first = co_await answer();
    const int second = co_await answer();
    co_return first + second;
}

TEST(Task, BlockOnRunsNestedTasksInOrderOnTheCallingThread) {
    std::vector<int> steps;
    auto inner = [&]() -> Task<void> {
        steps.push_back(2);
        co_return;
    };
    auto outer = [&]() -> Task<int> {
        steps.push_back(1);
        co_await inner();
        steps.push_back(3);
        // 84 is the two awaits of answer's 42, summed by sum_of_answers.
        co_return co_await sum_of_answers();
    };
    EXPECT_EQ(block_on(outer()), 84);
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 3}));
}

// A step that is not ready: another thread resumes the task later.
struct ResumedByAnotherThread {
    std::thread* resumer;
    bool await_ready() const noexcept { return false; }
    // By the time await_suspend runs, the coroutine already counts as suspended, so the new thread
    // may resume it before await_suspend returns.
    void await_suspend(std::coroutine_handle<> handle) {
        *resumer = std::thread([handle] { handle.resume(); });
    }
    int await_resume() const noexcept { return 5; }
};

TEST(Task, BlockOnSleepsUntilASuspendedTaskFinishes) {
    std::thread resumer;
    auto task = [&]() -> Task<int> { co_return co_await ResumedByAnotherThread{&resumer} + 1; };
    EXPECT_EQ(block_on(task()), 6);
    // A joinable std::thread that is destroyed calls std::terminate, so the resumer must be joined
    // first.
    resumer.join();
}

}  // namespace
}  // namespace zeltra
