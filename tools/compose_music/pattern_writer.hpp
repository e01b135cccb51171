#pragma once
// Fills one pattern cell by cell; two parts of the score writing the same field of one cell
// is a mistake in the score and stops the generator.
#include <cstdint>

#include "instruments.hpp"
#include "xm_module.hpp"

namespace zeltra {

enum class Channel : int { kick, snare, hats, bass, pad, lead, arp, fx };
inline constexpr int channel_count = 8;

// The effect-column commands this score uses.
enum class Effect : std::uint8_t {
    portamento_down = 0x2,
    tone_portamento = 0x3,
    volume_slide = 0xA,
    position_jump = 0xB,
    set_speed_or_bpm = 0xF,
};

class PatternWriter {
public:
    PatternWriter() : pattern_(channel_count) {}

    void note(int row, Channel channel, std::uint8_t note, Voice voice, int volume);
    void key_off(int row, Channel channel);
    // Moves the channel's playing note to `note` at `speed` instead of striking it.
    void glide(int row, Channel channel, std::uint8_t note, std::uint8_t speed, int volume);
    void effect(int row, Channel channel, Effect effect, std::uint8_t parameter);

    xm::Pattern take() { return std::move(pattern_); }

private:
    xm::Cell& cell(int row, Channel channel);
    void set_volume(xm::Cell& target, int volume, int row);

    xm::Pattern pattern_;
};

}  // namespace zeltra
