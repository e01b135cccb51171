#pragma once
// Wall time and the calling thread's processor time, side by side. On a machine shared with
// other work the wall time grows with the load; the thread's own processor time much less.
#include <time.h>

namespace zeltra::bench {

struct Elapsed {
    double wall = 0.0;        // seconds
    double thread_cpu = 0.0;  // seconds
    Elapsed& operator+=(const Elapsed& other) {
        wall += other.wall;
        thread_cpu += other.thread_cpu;
        return *this;
    }
};

class Stopwatch {
public:
    Stopwatch() : start_(now()) {}
    Elapsed elapsed() const {
        const Elapsed at = now();
        return {at.wall - start_.wall, at.thread_cpu - start_.thread_cpu};
    }

private:
    static Elapsed now() { return {seconds_of(CLOCK_MONOTONIC), seconds_of(CLOCK_THREAD_CPUTIME_ID)}; }
    static double seconds_of(clockid_t clock) {
        timespec time{};
        clock_gettime(clock, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
    }
    Elapsed start_;
};

}  // namespace zeltra::bench
