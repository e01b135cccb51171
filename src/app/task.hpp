#pragma once
// A minimal coroutine task and the block-on executor that drives start-up on the main thread.
// Tasks start when awaited (or when block_on resumes them) and resume their awaiter when done.
#include <condition_variable>
#include <coroutine>
#include <exception>
#include <mutex>
#include <optional>
#include <utility>

#include "base/fatal.hpp"

namespace zeltra {

template <typename T>
class Task;

namespace detail {

// A finished task hands the thread straight to whoever awaited it.
struct ResumeContinuation {
    bool await_ready() noexcept { return false; }
    template <typename Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> finished) noexcept {
        return finished.promise().continuation;
    }
    void await_resume() noexcept {}
};

struct PromiseBase {
    std::coroutine_handle<> continuation = std::noop_coroutine();

    std::suspend_always initial_suspend() noexcept { return {}; }
    ResumeContinuation final_suspend() noexcept { return {}; }
    // Start-up failures are fatal stops, never exceptions; one escaping is a bug.
    void unhandled_exception() noexcept { fatal_stop("exception escaped a start-up task"); }
};

template <typename T>
struct Promise : PromiseBase {
    std::optional<T> value;
    Task<T> get_return_object() noexcept;
    void return_value(T result) { value.emplace(std::move(result)); }
    T take() { return std::move(*value); }
};

template <>
struct Promise<void> : PromiseBase {
    Task<void> get_return_object() noexcept;
    void return_void() noexcept {}
    void take() noexcept {}
};

}  // namespace detail

template <typename T = void>
class [[nodiscard]] Task {
public:
    using promise_type = detail::Promise<T>;

    explicit Task(std::coroutine_handle<promise_type> handle) noexcept : handle_(handle) {}
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Task& operator=(Task&&) = delete;
    ~Task() {
        if (handle_) handle_.destroy();
    }

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiter) noexcept {
        handle_.promise().continuation = awaiter;
        return handle_;
    }
    T await_resume() { return handle_.promise().take(); }

private:
    template <typename U>
    friend U block_on(Task<U> task);

    std::coroutine_handle<promise_type> handle_;
};

namespace detail {

template <typename T>
Task<T> Promise<T>::get_return_object() noexcept {
    return Task<T>{std::coroutine_handle<Promise<T>>::from_promise(*this)};
}

inline Task<void> Promise<void>::get_return_object() noexcept {
    return Task<void>{std::coroutine_handle<Promise<void>>::from_promise(*this)};
}

// The executor's side of a task that has not finished: the thread sleeps until woken.
struct Waker {
    std::mutex mutex;
    std::condition_variable ready;
    bool woken = false;

    // Signals while holding the lock: once the waiter sees `woken` it may destroy this waker,
    // so nothing here may touch it after the unlock.
    void wake() {
        const std::lock_guard lock(mutex);
        woken = true;
        ready.notify_one();
    }
    void wait() {
        std::unique_lock lock(mutex);
        ready.wait(lock, [this] { return woken; });
    }
};

// The root task's continuation: wakes the executor once it is fully suspended, so the
// executor may destroy it at once whichever thread resumed it.
struct WakeWhenResumed {
    struct promise_type {
        Waker* waker;
        explicit promise_type(Waker& target) : waker(&target) {}
        WakeWhenResumed get_return_object() noexcept {
            return {std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct WakeOnSuspend {
                bool await_ready() noexcept { return false; }
                void await_suspend(std::coroutine_handle<promise_type> self) noexcept {
                    self.promise().waker->wake();
                }
                void await_resume() noexcept {}
            };
            return WakeOnSuspend{};
        }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }
    };
    std::coroutine_handle<promise_type> handle;
};

inline WakeWhenResumed wake_when_resumed(Waker&) { co_return; }

}  // namespace detail

// Runs `task` to completion on the calling thread. A task that suspends puts the thread to
// sleep until it finishes, whichever thread resumes it.
template <typename T>
T block_on(Task<T> task) {
    detail::Waker waker;
    auto notifier = detail::wake_when_resumed(waker);
    task.handle_.promise().continuation = notifier.handle;
    task.handle_.resume();
    waker.wait();
    notifier.handle.destroy();
    return task.handle_.promise().take();
}

}  // namespace zeltra
