/*
 * Builds and finishes double-precision signals at one sample rate. Sawtooth and square-like tones
 * are summed from sines, the filter and the noise generator keep state from call to call, and
 * to_pcm16 turns a finished signal into 16-bit values as the last step. loop_frequency picks
 * pitches whose cycles fit a loop exactly.
 */
#include "synth.hpp"

#include <algorithm>
#include <cmath>

namespace zeltra::synth {

// Rounds to the nearest frame: 0.5 s gives 22050 frames.
std::size_t frames_for(double seconds) { return static_cast<std::size_t>(std::lround(seconds * sample_rate)); }

Signal silence(double seconds) { return Signal(frames_for(seconds), 0.0); }

double Noise::next() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    // The product's top 53 bits, divided by 2^52, fall in [0, 2), so subtracting 1 gives [-1, 1).
    const std::uint64_t bits = (state_ * 0x2545F4914F6CDD1Dull) >> 11;
    return static_cast<double>(bits) / static_cast<double>(1ull << 52) - 1.0;
}

void StateVariableFilter::tune(double cutoff_hz, double resonance) {
    // The plain Chamberlin form is stable only well below a sixth of the rate.
    const double cutoff = std::min(cutoff_hz, sample_rate / 6.5);
    frequency_ = 2.0 * std::sin(pi * cutoff / sample_rate);
    damping_ = 2.0 * (1.0 - std::clamp(resonance, 0.0, 0.98));
}

StateVariableFilter::Output StateVariableFilter::step(double input) {
    // Low uses the previous band value, and high uses the new low. The state persists across
    // calls, so each stream of samples needs its own filter.
    low_ += frequency_ * band_;
    const double high = input - low_ - damping_ * band_;
    band_ += frequency_ * high;
    return {low_, band_, high};
}

void add_saw(Signal& signal, const SawVoice& voice, double ceiling_hz) {
    const double ceiling = std::min(ceiling_hz, sample_rate * 0.45);
    // The ceiling is capped at 0.45 of the rate. A 110 Hz voice under a 12000 Hz ceiling gets
    // harmonics 1 to 109.
    for (int harmonic = 1; harmonic * voice.frequency < ceiling; ++harmonic) {
        if (voice.odd_only && harmonic % 2 == 0) continue;
        const double frequency = harmonic * voice.frequency;
        // A harmonic at brightness_hz keeps half its 1/n weight, and one at twice that frequency
        // keeps a fifth.
        const double damping = 1.0 / (1.0 + std::pow(frequency / voice.brightness_hz, 2.0));
        // The phase is multiplied by the harmonic number, so every harmonic keeps its alignment
        // with the fundamental.
        add_sine(signal, frequency, voice.amplitude * damping / harmonic, voice.phase * harmonic);
    }
}

void add_sine(Signal& signal, double frequency, double amplitude, double phase) {
    // A rotating phasor instead of sin() per frame; renormalised now and then against drift.
    const double step = 2.0 * pi * frequency / sample_rate;
    double re = std::cos(phase), im = std::sin(phase);
    const double step_re = std::cos(step), step_im = std::sin(step);
    for (std::size_t i = 0; i < signal.size(); ++i) {
        signal[i] += amplitude * im;
        const double next_re = re * step_re - im * step_im;
        im = re * step_im + im * step_re;
        re = next_re;
        // Every 1024 frames the phasor is scaled back to unit length, because repeated rotation
        // slowly changes its magnitude.
        if ((i & 1023) == 1023) {
            const double length = std::sqrt(re * re + im * im);
            re /= length;
            im /= length;
        }
    }
}

double loop_frequency(double frequency, std::size_t loop_frames) {
    const double loop_seconds = static_cast<double>(loop_frames) / sample_rate;
    // Rounds the number of cycles in the loop, with at least one. A 22050-frame loop lasts 0.5 s,
    // so 441 Hz gives 220.5 cycles, rounded to 221, which becomes 442 Hz.
    return std::max(1.0, std::round(frequency * loop_seconds)) / loop_seconds;
}

double exponential_decay(double seconds, double time_constant) { return std::exp(-seconds / time_constant); }

std::vector<std::int16_t> to_pcm16(const Signal& signal, double peak) {
    double largest = 0.0;
    for (double value : signal) largest = std::max(largest, std::abs(value));
    // Maps the largest magnitude to peak: largest 2.0 at peak 0.97 gives about 15892. An empty or
    // all-zero signal scales by 0 and comes out as zeros.
    const double scale = largest > 0.0 ? peak * 32767.0 / largest : 0.0;
    std::vector<std::int16_t> pcm(signal.size());
    std::transform(signal.begin(), signal.end(), pcm.begin(), [scale](double value) {
        return static_cast<std::int16_t>(std::lround(std::clamp(value * scale, -32767.0, 32767.0)));
    });
    return pcm;
}

}  // namespace zeltra::synth
