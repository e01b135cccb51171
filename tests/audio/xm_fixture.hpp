#pragma once
// Small XM modules written byte by byte, so a test knows every note, effect and sample in them.
#include <cstdint>
#include <vector>

#include "audio/xm_player.hpp"

namespace zeltra::test {

struct XmCell {
    std::uint8_t note = 0;  // 1 = C-0 ... 96; 97 = key off
    std::uint8_t instrument = 0;
    std::uint8_t volume = 0;  // volume column byte, 0x10 + v for "set volume v"
    std::uint8_t effect = 0;
    std::uint8_t parameter = 0;
};

inline constexpr std::uint8_t xm_effect_position_jump = 0x0B;
inline constexpr std::uint8_t xm_effect_pattern_break = 0x0D;
inline constexpr std::uint8_t xm_effect_set_speed = 0x0F;
inline constexpr std::uint8_t xm_note_c4 = 49;

struct XmPattern {
    int rows = 0;
    std::vector<XmCell> cells;  // rows x channels, row by row; missing cells are empty
};

struct XmModuleContents {
    int channels = 1;
    int speed = 6;
    int bpm = 125;
    int restart_position = 0;
    std::vector<std::uint8_t> order_list;
    std::vector<XmPattern> patterns;
    // One instrument per entry: a looped 8-bit sample, panned as given (0 left, 128 centre, 255 right).
    struct Instrument {
        std::vector<std::int8_t> sample;
        std::uint8_t panning = 128;
    };
    std::vector<Instrument> instruments;
};

std::vector<std::uint8_t> build_xm(const XmModuleContents& contents);

// One period of a full-scale square wave: the loudest sample an 8-bit XM instrument can hold.
std::vector<std::int8_t> full_scale_square(int period);

// `rows` empty rows for `channels` channels, ready for cells to be placed.
XmPattern empty_pattern(int rows, int channels);
void place(XmPattern& pattern, int channels, int row, int channel, XmCell cell);

// Every channel strikes a full-scale square (period 64) with instrument 1 on row 0 of a single
// 64-row pattern, at speed 6 and 125 BPM.
XmModuleContents tone_module(int channels, std::uint8_t panning);

// Two channels panned hard left and hard right, with squares of different periods, so the two
// sides of every frame differ.
XmModuleContents stereo_module();

XmPlayer make_player(const XmModuleContents& contents, float sample_rate);

}  // namespace zeltra::test
