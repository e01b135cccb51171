#pragma once
// Which timeline rows the show may be on, from the music's clock and the frames the program
// logged. The program switches at most one row per frame, on the first frame after the music
// reached the row's start: so the show is never ahead of the music, and never further behind
// it than its logged frames allow, however long they take.
#include <chrono>
#include <cstddef>
#include <span>
#include <vector>

#include "app/row_looks.hpp"

namespace zeltra {

class ShowRows {
public:
    using Clock = std::chrono::steady_clock;

    // The music started between `earliest` and `latest`, and the frame-rate windows just before.
    ShowRows(Clock::time_point earliest, Clock::time_point latest);

    // From now on the music may have stood still for up to `seconds` in all.
    void allow_music_delay(double seconds) { music_delay_ += seconds; }

    double earliest_music_seconds(Clock::time_point time) const;
    double latest_music_seconds(Clock::time_point time) const;

    // The moments the frame-rate records appeared, all of them so far.
    void update(std::span<const Clock::time_point> record_moments);
    std::size_t frame_count() const { return frames_.size(); }  // of logged frames
    Clock::duration longest_frame_gap() const;
    // Between a record and the next, where the first one's frame may have been on `rows`.
    Clock::duration longest_frame_gap_on(RowRange rows) const;

    // A screenshot taken from `begin` to `end` shows the picture of a frame that started after
    // the last but one record before `begin`: presenting a frame ends before the next begins.
    RowRange screen_rows(Clock::time_point begin, Clock::time_point end) const;
    LookSet possible_looks(Clock::time_point begin, Clock::time_point end) const;

    // Whether every picture from `begin` on is of `row` or later, past the row's transition.
    bool settled_on(std::size_t row, Clock::time_point begin) const;
    // Whether every picture from `begin` on is of a frame that started once the music had
    // surely played `seconds`.
    bool drawn_after_music(double seconds, Clock::time_point begin) const;

private:
    struct LoggedFrame {
        Clock::time_point seen;
        RowRange rows;
        bool follows_logged;   // no unlogged frame since the record before
        bool certain_switch;   // it surely switched to its row from the row before
    };

    std::size_t records_before(Clock::time_point time) const;
    // Frames after the `count`th record that write no record of their own start before this.
    Clock::time_point unlogged_frames_end(std::size_t count) const;
    // Whether the frame after the `count`th record writes a record of its own too.
    bool next_frame_logged(std::size_t count) const;
    // When the first frame surely on `row` or later started; nothing if none is known yet.
    const LoggedFrame* first_frame_on(std::size_t row) const;
    // A frame that started at `start` on `row`.
    LookSet looks_on(std::size_t row, Clock::time_point start) const;
    LookSet frame_looks(const LoggedFrame& frame) const;

    Clock::time_point earliest_start_;
    Clock::time_point latest_start_;
    double music_delay_ = 0.0;
    std::vector<LoggedFrame> frames_;
};

}  // namespace zeltra
