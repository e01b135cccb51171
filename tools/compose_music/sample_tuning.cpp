/*
 * Picks an XM relative note and finetune so a synthesised signal sounds at its intended pitch, and
 * packs the signal, tuning, panning and loop into an xm::Sample. tuning_for finds the playback
 * rate at which the content would sound as middle C, then measures that rate in semitones from the
 * standard C-4 rate.
 */
#include "sample_tuning.hpp"

#include <algorithm>
#include <cmath>

namespace zeltra {
namespace {
// Playback rate of a sample on C-4 with relative note 0 and finetune 0.
constexpr double c4_rate_hz = 8363.0;
}  // namespace

SampleTuning tuning_for(double content_hz) {
    const double rate_at_c4 = synth::sample_rate * middle_c_hz / content_hz;
    const double semitones = 12.0 * std::log2(rate_at_c4 / c4_rate_hz);
    const double whole = std::round(semitones);
    // Finetune is in 128ths of a semitone. Rounding the whole part to the nearest note leaves at
    // most half a semitone, about ±64, so the clamp only bounds edge cases. A remainder of 0.3
    // becomes 38.
    const double fine = std::clamp(std::round((semitones - whole) * 128.0), -128.0, 127.0);
    return {static_cast<std::int8_t>(whole), static_cast<std::int8_t>(fine)};
}

xm::Sample make_sample(std::string name, const synth::Signal& signal, const SampleShape& shape) {
    const SampleTuning tuning = tuning_for(shape.content_hz);
    xm::Sample sample;
    sample.name = std::move(name);
    sample.data = synth::to_pcm16(signal, shape.level);
    sample.panning = shape.panning;
    sample.relative_note = tuning.relative_note;
    sample.finetune = tuning.finetune;
    if (shape.looped) {
        sample.loop = xm::Loop::forward;
        sample.loop_start = static_cast<std::uint32_t>(shape.loop_start);
        // The loop runs from loop_start to the signal's end, so loop_start must not exceed the
        // signal's size.
        sample.loop_length = static_cast<std::uint32_t>(signal.size() - shape.loop_start);
    }
    return sample;
}

}  // namespace zeltra
