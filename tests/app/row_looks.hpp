#pragma once
// What the screen may look like while the show is on a timeline row.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "app/screen_look.hpp"

namespace zeltra {

class LookSet {
public:
    LookSet() = default;
    LookSet(std::initializer_list<ScreenLook> looks) {
        for (const auto look : looks) add(look);
    }
    void add(ScreenLook look) { bits_ |= bit(look); }
    void add(LookSet other) { bits_ |= other.bits_; }
    bool contains(ScreenLook look) const { return (bits_ & bit(look)) != 0; }
    std::string names() const;  // "discs or bolts"

private:
    static std::uint32_t bit(ScreenLook look) { return 1u << static_cast<std::uint32_t>(look); }
    std::uint32_t bits_ = 0;
};

struct RowRange {
    std::size_t first;
    std::size_t last;
};

// Once the row's transition is over. The beat's radial blur can smear the discs' colours
// until they read as a slide. The two slides with a brightness curve start unlit, the title
// rising from black over seconds and the card after it washed out to white. A smoke row may
// stay dark: its smoke follows the frame time, and frames of seconds blow it out of the volume.
LookSet settled_looks(std::size_t row);

// The look only the row's kind gives, which a screenshot of the row shows most of the time.
ScreenLook mark_of(std::size_t row);

// Whether the row's kind is one of the effects, which the show must be seen to draw.
bool shows_an_effect(std::size_t row);

// The run of rows of `row`'s kind that holds it.
RowRange run_of(std::size_t row);

// While the row's transition runs: the picture being left, the new one, both, or a part of
// either on black.
LookSet entering_looks(std::size_t row);

// On the frame that switched to the row: its transition starts from the picture being left.
LookSet switching_looks(std::size_t row);

// Scene seconds after the switch at which the transition is over.
double transition_seconds(std::size_t row);

}  // namespace zeltra
