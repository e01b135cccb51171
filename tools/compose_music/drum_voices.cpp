// Drum kit: kick, snare, clap, hats and crash, each a one-shot with its decay baked in.
#include <algorithm>
#include <cmath>

#include "instruments.hpp"
#include "sample_tuning.hpp"
#include "synth.hpp"

namespace zeltra {
namespace {

using synth::exponential_decay;
using synth::Signal;

// Converts a frame index to seconds at the synth's rate. Each envelope below is written in seconds
// through it.
double time_of(std::size_t frame) { return static_cast<double>(frame) / synth::sample_rate; }

// The sample gets no loop and no envelope, so it plays once and stops. Only panning is set.
xm::Instrument one_shot(const char* name, const Signal& signal, std::uint8_t panning) {
    xm::Instrument instrument;
    instrument.name = name;
    instrument.sample = make_sample(name, signal, {.panning = panning});
    return instrument;
}

// Six detuned square waves, the classic recipe for a metallic cymbal body.
Signal metal(double seconds) {
    Signal signal = synth::silence(seconds);
    // Each frequency is scaled by 1.7 and drawn with odd harmonics only, giving a square-like
    // tone.
    for (double frequency : {205.3, 304.4, 369.6, 522.7, 540.0, 800.0}) {
        synth::add_saw(signal, {.frequency = frequency * 1.7, .amplitude = 1.0, .brightness_hz = 20000, .odd_only = true},
                       19000);
    }
    return signal;
}

// Cymbal parameters: length, decay time, high-pass cutoff, and a noise seed so that each cymbal
// has its own noise.
Signal cymbal(double seconds, double decay, double highpass_hz, std::uint64_t seed) {
    Signal signal = metal(seconds);
    synth::Noise noise(seed);
    synth::StateVariableFilter filter;
    filter.tune(highpass_hz, 0.2);
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double t = time_of(i);
        // The noise outweighs the metal body, and the sum is high-passed so only the bright part
        // is left.
        const double mixed = 0.35 * signal[i] + 0.9 * noise.next();
        // A 1.5 ms linear fade-in keeps the onset from clicking.
        const double attack = std::min(1.0, t / 0.0015);
        signal[i] = filter.step(mixed).high * attack * exponential_decay(t, decay);
    }
    return signal;
}

}  // namespace

xm::Instrument make_kick() {
    // Over by 0.3 s, so the next kick at 180 beats a minute never cuts a sounding tail.
    Signal signal = synth::silence(0.3);
    synth::Noise noise(1);
    double phase = 0.0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double t = time_of(i);
        // Two decaying sweeps ride on a 46 Hz floor: a very fast one for the beater's snap and a
        // slower one for the drop in pitch.
        const double frequency = 46.0 + 120.0 * exponential_decay(t, 0.04) + 300.0 * exponential_decay(t, 0.004);
        // Phase is accumulated frame by frame rather than computed as frequency times t, so the
        // changing frequency never makes the wave jump.
        phase += 2.0 * synth::pi * frequency / synth::sample_rate;
        // The tail factor stays 1 until 0.22 s, then falls linearly to 0 at 0.3 s. At 0.26 s it is
        // 0.04 / 0.08 = 0.5.
        const double tail = std::clamp((0.3 - t) / 0.08, 0.0, 1.0);
        const double body = std::sin(phase) * exponential_decay(t, 0.16) * std::min(1.0, t / 0.001) * tail;
        const double click = 0.25 * noise.next() * exponential_decay(t, 0.002);
        // tanh at a gain of 2.2 saturates the body and click together, keeping peaks within -1 to
        // 1.
        signal[i] = std::tanh(2.2 * (body + click));
    }
    return one_shot("kick", signal, 128);
}

xm::Instrument make_snare() {
    Signal signal = synth::silence(0.4);
    synth::Noise noise(2);
    synth::StateVariableFilter filter;
    filter.tune(2600, 0.1);
    double phase_low = 0.0, phase_high = 0.0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double t = time_of(i);
        // The low tone starts 60 Hz high and settles toward 180 Hz, under a steady 330 Hz overtone
        // that dies faster.
        phase_low += 2.0 * synth::pi * (180.0 + 60.0 * exponential_decay(t, 0.01)) / synth::sample_rate;
        phase_high += 2.0 * synth::pi * 330.0 / synth::sample_rate;
        const double tone = 0.7 * std::sin(phase_low) * exponential_decay(t, 0.06) +
                            0.3 * std::sin(phase_high) * exponential_decay(t, 0.03);
        const auto rattle = filter.step(noise.next());
        // The rattle takes noise filtered around 2600 Hz, mixing the band-pass output with half of
        // the high-pass.
        const double snap = (rattle.band + 0.5 * rattle.high) * exponential_decay(t, 0.13);
        signal[i] = std::tanh(1.3 * (tone + 0.9 * snap)) * std::min(1.0, t / 0.0008);
    }
    return one_shot("snare", signal, 128);
}

xm::Instrument make_clap() {
    Signal signal = synth::silence(0.45);
    synth::Noise noise(3);
    synth::StateVariableFilter filter;
    filter.tune(1200, 0.55);
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double t = time_of(i);
        // Three quick slaps before the tail: many hands not quite together.
        double envelope = exponential_decay(t, 0.11) * (t > 0.024 ? 1.0 : 0.0);
        for (double slap : {0.0, 0.009, 0.017}) {
            // Slaps start at 0, 9 and 17 ms. Each decays in 5 ms, and the louder of the slaps and
            // the tail wins at each moment.
            if (t >= slap) envelope = std::max(envelope, exponential_decay(t - slap, 0.005));
        }
        signal[i] = filter.step(noise.next()).band * envelope;
    }
    return one_shot("clap", signal, 128);
}

xm::Instrument make_hat(bool open) {
    // The open hat is longer, decays slower, has a lower cutoff and uses a different noise seed
    // than the closed one.
    const Signal signal = open ? cymbal(0.7, 0.22, 7000, 4) : cymbal(0.12, 0.03, 8000, 5);
    return one_shot(open ? "open hat" : "closed hat", signal, open ? 150 : 160);
}

// The crash is the longest cymbal, at 2 s, with the lowest cutoff, 3500 Hz.
xm::Instrument make_crash() { return one_shot("crash", cymbal(2.0, 0.5, 3500, 6), 112); }

}  // namespace zeltra
