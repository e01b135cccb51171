// Sound effects: the noise riser before a drop and the laser zap of the bolts.
#include <algorithm>
#include <cmath>

#include "instruments.hpp"
#include "sample_tuning.hpp"
#include "synth.hpp"

namespace zeltra {
namespace {
double time_of(std::size_t frame) { return static_cast<double>(frame) / synth::sample_rate; }
}  // namespace

xm::Instrument make_riser() {
    // Resonant band-pass noise sweeping up for three seconds, growing louder as it climbs.
    const double seconds = 3.0;
    synth::Signal signal = synth::silence(seconds);
    synth::Noise noise(21);
    synth::StateVariableFilter filter;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double progress = time_of(i) / seconds;
        filter.tune(250.0 * std::pow(40.0, progress), 0.75);
        const double fade_out = std::min(1.0, (1.0 - progress) / 0.01);
        signal[i] = filter.step(noise.next()).band * progress * progress * fade_out;
    }
    xm::Instrument instrument;
    instrument.name = "riser";
    instrument.sample = make_sample("riser", signal, {});
    return instrument;
}

xm::Instrument make_zap() {
    // A falling sweep with three harmonics: bright at the start, a thud at the end.
    synth::Signal signal = synth::silence(0.35);
    double phase = 0.0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double t = time_of(i);
        phase += 2.0 * synth::pi * (110.0 + 1700.0 * synth::exponential_decay(t, 0.05)) / synth::sample_rate;
        const double tone = std::sin(phase) + 0.5 * std::sin(2.0 * phase) + 0.33 * std::sin(3.0 * phase);
        signal[i] = tone * synth::exponential_decay(t, 0.1) * std::min(1.0, t / 0.001);
    }
    xm::Instrument instrument;
    instrument.name = "zap";
    instrument.sample = make_sample("zap", signal, {.panning = 176});
    return instrument;
}

}  // namespace zeltra
