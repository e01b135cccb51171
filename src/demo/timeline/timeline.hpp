#pragma once
// The constant show schedule: which scene runs from which music position on.
#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>

#include "demo/timeline/scene_kind.hpp"
#include "demo/timeline/transition_style.hpp"

namespace zeltra {

// An order-list position and a row of the music module; later positions compare greater.
struct TimelinePosition {
    std::uint64_t order;
    std::uint64_t row;

    friend constexpr auto operator<=>(const TimelinePosition&, const TimelinePosition&) = default;
};

struct TimelineEntry {
    SceneKind kind;
    std::uint32_t param;
    std::uint64_t start_order;
    std::uint64_t start_row;
    TransitionStyle transition_style;
    float transition_length;  // seconds; read only by FadeTransition rows

    constexpr TimelinePosition start() const { return {start_order, start_row}; }
};

static_assert(sizeof(TimelineEntry) == 32);
static_assert(offsetof(TimelineEntry, param) == 4);
static_assert(offsetof(TimelineEntry, start_order) == 8);
static_assert(offsetof(TimelineEntry, start_row) == 16);
static_assert(offsetof(TimelineEntry, transition_style) == 24);
static_assert(offsetof(TimelineEntry, transition_length) == 28);

inline constexpr std::size_t SCENE_TIMELINE_LENGTH = 33;

extern const std::array<TimelineEntry, SCENE_TIMELINE_LENGTH> SCENE_TIMELINE;

}  // namespace zeltra
