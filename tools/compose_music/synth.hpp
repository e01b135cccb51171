#pragma once
// Signal primitives for the instrument synthesis: all work in double precision at one rate
// and become 16-bit data only at the end.
#include <cstdint>
#include <vector>

namespace zeltra::synth {

inline constexpr double sample_rate = 44100.0;
inline constexpr double pi = 3.14159265358979323846;

using Signal = std::vector<double>;

Signal silence(double seconds);
std::size_t frames_for(double seconds);

// Deterministic white noise in [-1, 1] (xorshift64*), one stream per seed.
class Noise {
public:
    explicit Noise(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
    double next();

private:
    std::uint64_t state_;
};

// Chamberlin state-variable filter: one step gives all three responses.
class StateVariableFilter {
public:
    struct Output {
        double low, band, high;
    };
    void tune(double cutoff_hz, double resonance);  // resonance 0 (none) .. <1
    Output step(double input);

private:
    double frequency_ = 0.1, damping_ = 1.0, low_ = 0.0, band_ = 0.0;
};

// Sawtooth built from its harmonics below `ceiling_hz` (never aliasing), each harmonic n weighted
// 1/n and damped above `brightness_hz` so pads and basses stay warm.
struct SawVoice {
    double frequency = 0;
    double amplitude = 1;
    double phase = 0;  // radians
    double brightness_hz = 4000;
    bool odd_only = false;  // square-like when set
};
void add_saw(Signal& signal, const SawVoice& voice, double ceiling_hz = 12000);

void add_sine(Signal& signal, double frequency, double amplitude, double phase = 0);

// Frequency whose whole number of cycles fits `loop_frames` exactly, nearest to `frequency`:
// a loop made of such voices joins without a click.
double loop_frequency(double frequency, std::size_t loop_frames);

double exponential_decay(double seconds, double time_constant);

// Scales to the given peak (of 1.0 = full scale) and converts to 16-bit values.
std::vector<std::int16_t> to_pcm16(const Signal& signal, double peak = 0.97);

}  // namespace zeltra::synth
