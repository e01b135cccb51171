#include "score.hpp"

#include <fmt/format.h>

#include <array>
#include <functional>

#include "base/fatal.hpp"
#include "instruments.hpp"
#include "pattern_writer.hpp"
#include "sections/sections.hpp"

namespace zeltra {
namespace {

// Patterns by number; the order list plays some of them out of numeric order.
std::vector<xm::Pattern> compose_patterns() {
    const std::array<std::function<xm::Pattern()>, 26> by_number = {
        intro_dawn,
        intro_pulse,
        intro_melody,
        slowing_break,
        drop_call,
        disc_arpeggio,
        bolts_first,
        bolts_second,
        bolts_turn,
        ocean_drift,
        ocean_return,
        slides_break,
        slides_groove,
        smoke_one_beam,
        smoke_two_beams,
        drop_answer,
        ocean_swell,
        smoke_three_beams,
        smoke_four_beams,
        [] { return smoke_shapes(0); },
        [] { return smoke_shapes(1); },
        [] { return smoke_shapes(2); },
        [] { return smoke_shapes(3); },
        ending_theme,
        ending_cadence,
        outro_loop,
    };
    std::vector<xm::Pattern> patterns;
    for (const auto& compose : by_number) patterns.push_back(compose());
    return patterns;
}

constexpr std::array<std::uint8_t, 27> order_list = {0,  1,  2,  3,  4,  15, 5,  6,  7,  8,  9,  16, 9, 10,
                                                     11, 12, 13, 14, 17, 18, 19, 20, 21, 22, 23, 24, 25};

struct TempoCommand {
    int pattern;
    int row;
    Channel channel;  // BPM in the kick channel, speed and jump in the hats channel: neither
                      // uses its effect column for anything else
    Effect effect;
    std::uint8_t parameter;
};

// Speed 6 at 120 BPM until the break slows down (pattern 3), speed 4 from the drop on, and
// speed 6 again for the outro, which jumps back to its own start (order-list position 26).
constexpr TempoCommand tempo_course[] = {
    {3, 11, Channel::kick, Effect::set_speed_or_bpm, 116},
    {3, 19, Channel::kick, Effect::set_speed_or_bpm, 112},
    {3, 27, Channel::kick, Effect::set_speed_or_bpm, 108},
    {3, 35, Channel::kick, Effect::set_speed_or_bpm, 104},
    {3, 43, Channel::kick, Effect::set_speed_or_bpm, 96},
    {3, 51, Channel::kick, Effect::set_speed_or_bpm, 88},
    {3, 59, Channel::kick, Effect::set_speed_or_bpm, 32},
    {4, 0, Channel::hats, Effect::set_speed_or_bpm, 4},
    {4, 0, Channel::kick, Effect::set_speed_or_bpm, 120},
    {25, 0, Channel::hats, Effect::set_speed_or_bpm, 6},
    {25, 0, Channel::kick, Effect::set_speed_or_bpm, 120},
    {25, 63, Channel::hats, Effect::position_jump, 26},
};

void apply_tempo_course(std::vector<xm::Pattern>& patterns) {
    for (const TempoCommand& command : tempo_course) {
        xm::Cell& cell = patterns[static_cast<std::size_t>(command.pattern)].at(command.row,
                                                                                 static_cast<int>(command.channel));
        check(cell.effect == 0 && cell.parameter == 0,
              fmt::format("pattern {} row {} already holds an effect", command.pattern, command.row));
        cell.effect = static_cast<std::uint8_t>(command.effect);
        cell.parameter = command.parameter;
    }
}

}  // namespace

xm::Module compose_module() {
    xm::Module module;
    module.channels = channel_count;
    module.default_speed = 6;
    module.default_bpm = 120;
    module.order.assign(order_list.begin(), order_list.end());
    module.patterns = compose_patterns();
    apply_tempo_course(module.patterns);
    module.instruments = synthesise_instruments();
    return module;
}

}  // namespace zeltra
