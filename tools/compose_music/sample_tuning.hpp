#pragma once
// Maps synthesised signals onto XM samples so that every note name sounds at concert pitch.
#include <string>

#include "synth.hpp"
#include "xm_module.hpp"

namespace zeltra {

inline constexpr double middle_c_hz = 261.6255653;  // what XM note C-4 plays

struct SampleTuning {
    std::int8_t relative_note = 0;
    std::int8_t finetune = 0;
};

// Tuning under which note C-4 plays a signal whose pitch is `content_hz` at 261.63 Hz.
// Unpitched sounds pass middle_c_hz and so play at their own rate on C-4.
SampleTuning tuning_for(double content_hz);

struct SampleShape {
    double content_hz = middle_c_hz;
    std::size_t loop_start = 0;  // loop runs to the end of the signal
    bool looped = false;
    double level = 0.97;  // peak, of full scale: the instrument's loudness at volume 64
    std::uint8_t panning = 128;
};

xm::Sample make_sample(std::string name, const synth::Signal& signal, const SampleShape& shape);

}  // namespace zeltra
