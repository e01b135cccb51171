// Pitched voices: bass, the two chord pads, lead, pluck and bell.
#include <cmath>

#include "instruments.hpp"
#include "sample_tuning.hpp"
#include "synth.hpp"

namespace zeltra {
namespace {

using synth::exponential_decay;
using synth::Signal;

constexpr double a1_hz = 55.0;
constexpr double a4_hz = 440.0;
// One octave above middle C.
constexpr double c5_hz = 2.0 * middle_c_hz;

double time_of(std::size_t frame) { return static_cast<double>(frame) / synth::sample_rate; }

// Low-pass whose cutoff glides from `from_hz` to `to_hz` over `seconds`, then stays: the
// loop after it sees a fixed filter, so a periodic input stays periodic.
void sweep_lowpass(Signal& signal, double from_hz, double to_hz, double seconds, double resonance) {
    synth::StateVariableFilter filter;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        // Progress stops at 1 after `seconds`, and the cutoff glides geometrically between the two
        // ends. For the bass, from 2400 to 380 Hz over 0.18 s, the cutoff at 0.09 s is 2400 *
        // sqrt(380 / 2400), about 955 Hz.
        const double progress = std::min(1.0, time_of(i) / seconds);
        filter.tune(from_hz * std::pow(to_hz / from_hz, progress), resonance);
        // The signal is filtered in place and only the low-pass output is kept.
        signal[i] = filter.step(signal[i]).low;
    }
}

xm::Envelope sustained(std::uint16_t attack, std::uint16_t decay_to, std::uint16_t decay_ticks,
                       std::uint16_t release) {
    // The envelope rises from 0 to full 64 at `attack`, falls to `decay_to` after `decay_ticks`
    // more, and reaches 0 after `release` more. For example, sustained(1, 52, 10, 4) gives the
    // points (0,0), (1,64), (11,52), (15,0).
    return {{{0, 0}, {attack, 64}, {static_cast<std::uint16_t>(attack + decay_ticks), decay_to},
             {static_cast<std::uint16_t>(attack + decay_ticks + release), 0}},
            2};
}

}  // namespace

xm::Instrument make_bass() {
    // Content is A1; one second holds 55 whole cycles, so the loop closes on itself.
    const double attack = 0.3;
    Signal signal = synth::silence(attack + 1.0);
    synth::add_saw(signal, {.frequency = a1_hz, .amplitude = 1.0, .brightness_hz = 6000}, 9000);
    synth::add_sine(signal, a1_hz, 0.6);
    // The sweep ends at 0.18 s, before the loop starts at 0.3 s, so the looped second passes
    // through a fixed filter. The tanh after it works on each sample alone and keeps the loop
    // periodic.
    sweep_lowpass(signal, 2400, 380, 0.18, 0.35);
    for (double& value : signal) value = std::tanh(1.5 * value);
    xm::Instrument instrument;
    instrument.name = "bass";
    instrument.sample = make_sample("bass", signal,
                                    {.content_hz = a1_hz, .loop_start = synth::frames_for(attack), .looped = true, .level = 0.78});
    // Envelope points: (0,0), (1,64), (11,52), (15,0).
    instrument.volume_envelope = sustained(1, 52, 10, 4);
    return instrument;
}

xm::Instrument make_pad(bool minor) {
    // A triad on C4 with the root doubled below; three detuned saws per note for width.
    const std::size_t loop_frames = synth::frames_for(2.0);
    Signal signal(loop_frames, 0.0);
    // Minor and major pads get different seeds, so their random starting phases differ.
    synth::Noise phases(minor ? 11 : 12);
    const double third = minor ? 6.0 / 5.0 : 5.0 / 4.0;
    // The ratios give the root an octave below (at 0.7), the root, the third (6/5 minor or 5/4
    // major) and the fifth. Each is played three times at -0.45%, 0 and +0.45%.
    for (double ratio : {0.5, 1.0, third, 1.5}) {
        for (double detune : {-0.0045, 0.0, 0.0045}) {
            synth::add_saw(signal, {.frequency = synth::loop_frequency(middle_c_hz * ratio * (1.0 + detune), loop_frames),
                                    .amplitude = ratio < 1.0 ? 0.7 : 1.0,
                                    .phase = synth::pi * phases.next(),
                                    .brightness_hz = 1500});
        }
    }
    const char* name = minor ? "pad minor" : "pad major";
    xm::Instrument instrument;
    instrument.name = name;
    instrument.sample = make_sample(name, signal, {.looped = true});
    // Envelope points: (0,0), (8,64), (38,56), (78,0): a slow swell and a long release.
    instrument.volume_envelope = sustained(8, 56, 30, 40);
    return instrument;
}

xm::Instrument make_lead() {
    // Saw and square a few cents apart, looping after the filter has settled.
    const double settle = 0.05;
    Signal signal = synth::silence(settle + 1.0);
    synth::add_saw(signal, {.frequency = a4_hz, .amplitude = 1.0, .brightness_hz = 3200});
    // One hertz above 440 is about 3.9 cents (1200 * log2(441/440)). The square-like second voice
    // starts at a different phase.
    synth::add_saw(signal, {.frequency = a4_hz + 1.0, .amplitude = 0.6, .phase = 1.0, .brightness_hz = 2500, .odd_only = true});
    // With equal endpoints this is a constant 5200 Hz low-pass. The 0.05 s before the loop lets
    // the filter's state settle, so the loop starts from steady output.
    sweep_lowpass(signal, 5200, 5200, 1.0, 0.2);
    xm::Instrument instrument;
    instrument.name = "lead";
    instrument.sample = make_sample("lead", signal,
                                    {.content_hz = a4_hz, .loop_start = synth::frames_for(settle), .looped = true});
    instrument.volume_envelope = sustained(2, 50, 16, 8);
    instrument.vibrato = {.type = 0, .sweep = 48, .depth = 5, .rate = 10};
    return instrument;
}

xm::Instrument make_pluck() {
    Signal signal = synth::silence(0.9);
    // The pluck's two saws sit 0.3% apart, about 5.2 cents.
    synth::add_saw(signal, {.frequency = c5_hz, .amplitude = 1.0, .brightness_hz = 8000, .odd_only = false});
    synth::add_saw(signal, {.frequency = c5_hz * 1.003, .amplitude = 0.5, .phase = 2.0, .brightness_hz = 8000});
    sweep_lowpass(signal, 6000, 700, 0.25, 0.4);
    // The decay comes after the filter, so the pluck fades whatever the cutoff is doing; with no
    // loop, the sample ends at 0.9 s.
    for (std::size_t i = 0; i < signal.size(); ++i) signal[i] *= exponential_decay(time_of(i), 0.22);
    xm::Instrument instrument;
    instrument.name = "pluck";
    instrument.sample = make_sample("pluck", signal, {.content_hz = c5_hz, .panning = 96});
    return instrument;
}

xm::Instrument make_bell() {
    // Two-operator FM with an inharmonic modulator whose index dies away: struck, then pure.
    Signal signal = synth::silence(2.6);
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double t = time_of(i);
        // The frequency is fixed, so phase can be taken straight from t without accumulating it.
        const double carrier = 2.0 * synth::pi * c5_hz * t;
        // The modulation index fades from its strike value toward a floor of 0.3, so some
        // brightness remains.
        const double index = 2.2 * exponential_decay(t, 0.35) + 0.3;
        // The modulator runs at 3.5 times the carrier, a non-integer ratio, which puts the
        // sidebands off the harmonic series. A quieter octave partial fades faster than the main
        // tone.
        const double tone = std::sin(carrier + index * std::sin(3.5 * carrier)) * exponential_decay(t, 0.9) +
                            0.25 * std::sin(2.0 * carrier) * exponential_decay(t, 0.3);
        signal[i] = tone * std::min(1.0, t / 0.002);
    }
    xm::Instrument instrument;
    instrument.name = "bell";
    instrument.sample = make_sample("bell", signal, {.content_hz = c5_hz, .panning = 160});
    return instrument;
}

}  // namespace zeltra
