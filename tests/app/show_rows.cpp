#include "app/show_rows.hpp"

#include <algorithm>

#include "app/timeline_music.hpp"
#include "demo/timeline/timeline.hpp"

namespace zeltra {
namespace {

using Seconds = std::chrono::duration<double>;

// The music's position runs ahead of what is heard by the sound server's buffer, and at the
// server's clock rather than the test's.
double music_margin(double seconds) { return 0.25 + 0.002 * seconds; }

// The music falls behind the test's clock when its audio thread waits on a busy machine: 8 to
// 9 percent here with the machine loaded. A bound, not a figure the program must meet.
constexpr double music_slowness = 0.25;

// A record may appear this long after its frame began: the watch's polling, and a busy machine.
constexpr Seconds record_delay{0.1};

// A frame counts its frame-rate window over after half a second, and each window that ends
// moves it on by half a second.
constexpr Seconds frame_rate_window{0.5};

}  // namespace

ShowRows::ShowRows(Clock::time_point earliest, Clock::time_point latest)
    : earliest_start_(earliest), latest_start_(latest) {}

double ShowRows::earliest_music_seconds(Clock::time_point time) const {
    const double elapsed = Seconds(time - latest_start_).count();
    return elapsed * (1.0 - music_slowness) - music_margin(elapsed) - music_delay_;
}

double ShowRows::latest_music_seconds(Clock::time_point time) const {
    const double elapsed = Seconds(time - earliest_start_).count();
    return elapsed + music_margin(elapsed);
}

ShowRows::Clock::time_point ShowRows::unlogged_frames_end(std::size_t count) const {
    // After `count` records the window starts `count` halves of a second after the music at
    // most, and a frame more than half a second past it writes a record.
    return latest_start_ + (count + 1) * std::chrono::duration_cast<Clock::duration>(frame_rate_window);
}

bool ShowRows::next_frame_logged(std::size_t count) const {
    return count > 0 && frames_[count - 1].seen - record_delay > unlogged_frames_end(count);
}

void ShowRows::update(std::span<const Clock::time_point> record_moments) {
    for (std::size_t at = frames_.size(); at < record_moments.size(); ++at) {
        const auto seen = record_moments[at];
        const auto start = seen - std::chrono::duration_cast<Clock::duration>(record_delay);
        const std::size_t music_first = row_at_music(std::max(0.0, earliest_music_seconds(start)));
        const std::size_t music_last = row_at_music(latest_music_seconds(seen));
        const std::size_t previous_first = at == 0 ? 0 : frames_.back().rows.first;
        std::size_t previous_last = at == 0 ? 0 : frames_.back().rows.last;
        const bool follows_logged = next_frame_logged(at);
        if (!follows_logged) {
            previous_last = std::max(previous_last, row_at_music(latest_music_seconds(unlogged_frames_end(at))));
        }
        LoggedFrame frame{.seen = seen, .rows = {}, .follows_logged = follows_logged, .certain_switch = false};
        frame.rows.first = std::max(previous_first, std::min(previous_first + 1, music_first));
        frame.rows.last = std::max(frame.rows.first, std::min(previous_last + 1, music_last));
        frame.certain_switch = frame.rows.first == frame.rows.last && previous_last + 1 == frame.rows.first;
        frames_.push_back(frame);
    }
}

ShowRows::Clock::duration ShowRows::longest_frame_gap() const {
    return longest_frame_gap_on({.first = 0, .last = SCENE_TIMELINE.size() - 1});
}

ShowRows::Clock::duration ShowRows::longest_frame_gap_on(RowRange rows) const {
    Clock::duration longest{};
    for (std::size_t at = 1; at < frames_.size(); ++at) {
        const RowRange& on = frames_[at - 1].rows;
        if (on.first <= rows.last && on.last >= rows.first) longest = std::max(longest, frames_[at].seen - frames_[at - 1].seen);
    }
    return longest;
}

std::size_t ShowRows::records_before(Clock::time_point time) const {
    return static_cast<std::size_t>(
        std::upper_bound(frames_.begin(), frames_.end(), time, [](auto t, const LoggedFrame& f) { return t < f.seen; }) -
        frames_.begin());
}

const ShowRows::LoggedFrame* ShowRows::first_frame_on(std::size_t row) const {
    const auto found = std::find_if(frames_.begin(), frames_.end(), [&](const LoggedFrame& f) { return f.rows.first >= row; });
    return found == frames_.end() ? nullptr : &*found;
}

LookSet ShowRows::looks_on(std::size_t row, Clock::time_point start) const {
    const LoggedFrame* switched = first_frame_on(row);
    const bool settled =
        switched != nullptr && Seconds(start - record_delay - switched->seen).count() >= transition_seconds(row);
    return settled ? settled_looks(row) : entering_looks(row);
}

LookSet ShowRows::frame_looks(const LoggedFrame& frame) const {
    if (frame.certain_switch) return switching_looks(frame.rows.first);
    LookSet looks;
    for (std::size_t row = frame.rows.first; row <= frame.rows.last; ++row) looks.add(looks_on(row, frame.seen));
    return looks;
}

RowRange ShowRows::screen_rows(Clock::time_point begin, Clock::time_point end) const {
    const std::size_t before = records_before(begin);
    const std::size_t first = before >= 2 ? frames_[before - 2].rows.first : 0;
    return {first, std::max(first, row_at_music(latest_music_seconds(end)))};
}

LookSet ShowRows::possible_looks(Clock::time_point begin, Clock::time_point end) const {
    const std::size_t before = records_before(begin);
    const std::size_t by_end = records_before(end);
    const std::size_t oldest = before >= 2 ? before - 2 : 0;
    LookSet looks;
    bool unlogged_frames = before < 2 || !next_frame_logged(by_end);
    for (std::size_t at = oldest; at < by_end; ++at) {
        looks.add(frame_looks(frames_[at]));
        if (at > oldest && !frames_[at].follows_logged) unlogged_frames = true;
    }
    if (unlogged_frames) {
        const RowRange rows = screen_rows(begin, end);
        const auto oldest_start = before >= 2 ? frames_[oldest].seen : begin;
        for (std::size_t row = rows.first; row <= rows.last; ++row) looks.add(looks_on(row, oldest_start));
    }
    return looks;
}

bool ShowRows::drawn_after_music(double seconds, Clock::time_point begin) const {
    const std::size_t before = records_before(begin);
    return before >= 2 && earliest_music_seconds(frames_[before - 2].seen -
                                                        std::chrono::duration_cast<Clock::duration>(record_delay)) >= seconds;
}

bool ShowRows::settled_on(std::size_t row, Clock::time_point begin) const {
    const std::size_t before = records_before(begin);
    if (before < 2) return false;
    const LoggedFrame* switched = first_frame_on(row);
    return switched != nullptr && frames_[before - 2].rows.first >= row &&
           Seconds(frames_[before - 2].seen - record_delay - switched->seen).count() >= transition_seconds(row);
}

}  // namespace zeltra
