/*
 * Works out which row's picture each frame shows while a stopped show catches up one row a frame,
 * and checks screenshots against that. The constructor builds `pictures` once from the scene
 * timeline, starting at the row after `stopped_on`. pictures_of maps a frame number to the rows
 * that frame may show. fits calls pictures_of for each judged screenshot's frame and for the
 * frames_behind frames before it.
 */
#include "app/catch_up.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "app/row_looks.hpp"
#include "demo/timeline/timeline.hpp"

namespace zeltra {
namespace {

// Goes through the rows one frame at a time, keeping the picture the previous frame drew. For
// example, stopped on 11 with drawn_before 11, where rows 12 and 13 both have transitions and
// neither starts a run: row 12 gives 11 and sets drawn to 11, and row 13 then gives 11.
std::vector<std::size_t> catch_up_pictures(std::size_t first_switch, std::size_t last_switch,
                                           std::size_t drawn_before) {
    std::vector<std::size_t> pictures;
    std::optional<std::size_t> drawn = drawn_before;
    for (std::size_t row = first_switch; row <= last_switch; ++row) {
        // A row starts its run when run_of gives it as the run's first row.
        const bool starts_its_run = run_of(row).first == row;
        if (SCENE_TIMELINE.at(row).transition_style == TransitionStyle::NoTransition) {
            if (starts_its_run) throw std::logic_error("a run that starts with no transition shows no row's picture");
            pictures.push_back(row - 1);
        } else {
            // drawn is empty only after a row that starts its run, so only a transition right
            // after such a row throws.
            if (!drawn) throw std::logic_error("a transition right after a run's first row shows no row's picture");
            pictures.push_back(*drawn);
        }
        // The first row of a run lays the slide of another kind's row under its effect.
        drawn = starts_its_run ? std::nullopt : std::optional(row - 1);
    }
    return pictures;
}

}  // namespace

CatchUp::CatchUp(std::size_t stopped_on, std::size_t drawn_before, std::size_t last_switch)
    : stopped_on(stopped_on),
      last_switch(last_switch),
      pictures(catch_up_pictures(stopped_on + 1, last_switch, drawn_before)) {}

std::vector<std::size_t> CatchUp::pictures_of(std::ptrdiff_t frame) const {
    // Stopped_on - 1 is allowed along with stopped_on, because the stopped frame may still show
    // the slide before it.
    if (frame <= 0) return {stopped_on - 1, stopped_on};
    // Frame 1 is pictures[0], the frame that switches to stopped_on + 1.
    if (static_cast<std::size_t>(frame) <= pictures.size()) return {pictures[frame - 1]};
    // Past the catch-up: the row it reached, which blends from the slide before into its own,
    // and the row after it.
    return {last_switch - 1, last_switch, last_switch + 1};
}

std::string CatchUp::description() const {
    // The result is the stopped row followed by each frame's row, separated by spaces.
    return fmt::format("from row {}: {}", stopped_on, fmt::join(pictures, " "));
}

// This is the catch-up's length plus three, because a screenshot may show a frame up to three
// earlier than the one it was taken at.
std::size_t frames_judged(const CatchUp& catch_up) { return catch_up.pictures.size() + frames_behind; }

bool fits(const CatchUp& catch_up, const std::vector<FrameSeen>& seen) {
    return std::all_of(seen.begin(), seen.end(), [&](const FrameSeen& shot) {
        // Screenshots past the judged frames pass without a check.
        if (shot.frame > frames_judged(catch_up)) return true;
        const auto frame = static_cast<std::ptrdiff_t>(shot.frame);
        // For a shot at frame 2, frames -1 to 2 are tried; the first two give the stopped rows.
        for (std::ptrdiff_t shown = frame - frames_behind; shown <= frame; ++shown) {
            const auto rows = catch_up.pictures_of(shown);
            const auto has = [&](std::size_t row) { return std::find(rows.begin(), rows.end(), row) != rows.end(); };
            // The runner-up row counts only when the match is not clear.
            if (has(shot.match.row) || (!shot.match.clear() && has(shot.match.runner_up_row))) return true;
        }
        return false;
    });
}

}  // namespace zeltra
