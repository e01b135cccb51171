#include "headless/sound_match.hpp"

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <numbers>
#include <vector>

namespace zeltra::headless {

namespace {

using Spectrum = std::vector<std::complex<double>>;

// In place, radix 2; the size is a power of two. Products written out: std::complex's own
// multiplication checks for infinities and is several times slower.
void fft(Spectrum& values, bool inverse) {
    const std::size_t size = values.size();
    for (std::size_t i = 1, j = 0; i < size; ++i) {
        std::size_t bit = size >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(values[i], values[j]);
    }
    std::vector<std::complex<double>> twiddles(size / 2);
    for (std::size_t k = 0; k < size / 2; ++k) {
        const double angle = (inverse ? 2.0 : -2.0) * std::numbers::pi * static_cast<double>(k) / static_cast<double>(size);
        twiddles[k] = {std::cos(angle), std::sin(angle)};
    }
    for (std::size_t length = 2; length <= size; length <<= 1) {
        const std::size_t stride = size / length;
        for (std::size_t start = 0; start < size; start += length) {
            for (std::size_t k = 0; k < length / 2; ++k) {
                const std::complex<double> w = twiddles[k * stride];
                const std::complex<double> b = values[start + k + length / 2];
                const std::complex<double> odd(b.real() * w.real() - b.imag() * w.imag(),
                                               b.real() * w.imag() + b.imag() * w.real());
                const std::complex<double> even = values[start + k];
                values[start + k] = even + odd;
                values[start + k + length / 2] = even - odd;
            }
        }
    }
}

std::size_t frames_of(std::span<const float> sound) { return sound.size() / 2; }

// Left plus right, summed over `factor` frames at a time: a coarse picture of the sound for
// finding where an excerpt lies.
std::vector<double> coarse_mono(std::span<const float> sound, std::size_t factor) {
    std::vector<double> coarse(frames_of(sound) / factor, 0.0);
    for (std::size_t i = 0; i < coarse.size() * factor; ++i) coarse[i / factor] += double{sound[2 * i]} + sound[2 * i + 1];
    return coarse;
}

// The render, coarse, with what finding an excerpt in it needs: its spectrum at a size that
// holds it and any excerpt of the recording, and its energy before each of its values.
class CoarseRender {
public:
    CoarseRender(std::vector<double> render, std::size_t longest_excerpt) : render_(std::move(render)) {
        std::size_t size = 1;
        while (size < render_.size() + longest_excerpt) size <<= 1;
        spectrum_.assign(size, 0.0);
        std::copy(render_.begin(), render_.end(), spectrum_.begin());
        fft(spectrum_, false);
        energy_before_.assign(render_.size() + 1, 0.0);
        for (std::size_t i = 0; i < render_.size(); ++i) energy_before_[i + 1] = energy_before_[i] + render_[i] * render_[i];
    }

    // The offsets where `excerpt` correlates best with the render, normalised by the render's
    // energy there: the highest peaks, best first. Music repeats itself, so the coarse picture
    // can rank a near repeat above the true place; the frames tell them apart.
    std::vector<std::size_t> best_offsets(const std::vector<double>& excerpt) const {
        Spectrum product(spectrum_.size(), 0.0);
        std::copy(excerpt.begin(), excerpt.end(), product.begin());
        fft(product, false);
        for (std::size_t k = 0; k < product.size(); ++k) {
            const std::complex<double> a = spectrum_[k], b = product[k];
            product[k] = {a.real() * b.real() + a.imag() * b.imag(), a.imag() * b.real() - a.real() * b.imag()};
        }
        fft(product, true);
        std::vector<double> scores;
        for (std::size_t offset = 0; offset + excerpt.size() <= render_.size(); ++offset) {
            const double energy = energy_before_[offset + excerpt.size()] - energy_before_[offset];
            scores.push_back(product[offset].real() / std::sqrt(std::max(energy, 1e-30)));
        }
        std::vector<std::size_t> peaks;
        for (std::size_t offset = 0; offset < scores.size(); ++offset) {
            const bool above_left = offset == 0 || scores[offset] >= scores[offset - 1];
            const bool above_right = offset + 1 == scores.size() || scores[offset] > scores[offset + 1];
            if (above_left && above_right) peaks.push_back(offset);
        }
        constexpr std::size_t candidates = 8;
        const auto kept = peaks.begin() + static_cast<std::ptrdiff_t>(std::min(candidates, peaks.size()));
        std::partial_sort(peaks.begin(), kept, peaks.end(),
                          [&scores](std::size_t a, std::size_t b) { return scores[a] > scores[b]; });
        peaks.erase(kept, peaks.end());
        return peaks;
    }

private:
    std::vector<double> render_;
    Spectrum spectrum_;
    std::vector<double> energy_before_;
};

// Normalised correlation of the excerpt with the render from frame `offset` on, both channels.
double correlation_at(std::span<const float> excerpt, std::span<const float> render, std::size_t offset) {
    double product = 0.0, excerpt_energy = 0.0, render_energy = 0.0;
    for (std::size_t i = 0; i < excerpt.size(); ++i) {
        const double a = excerpt[i];
        const double b = render[2 * offset + i];
        product += a * b;
        excerpt_energy += a * a;
        render_energy += b * b;
    }
    if (excerpt_energy == 0.0 || render_energy == 0.0) return 0.0;
    return product / std::sqrt(excerpt_energy * render_energy);
}

struct Alignment {
    std::int64_t offset = 0;   // frame of the render where the excerpt's first frame lines up
    double correlation = 0.0;  // there, normalised: 1 for the same sound at any positive scale
};

// Where `excerpt` lines up best within `render`; a silent excerpt has correlation 0.
Alignment align(std::span<const float> excerpt, std::span<const float> render, const CoarseRender& coarse_render,
                std::size_t factor) {
    const std::size_t last = frames_of(render) - frames_of(excerpt);
    Alignment best;
    // A coarse offset is good to a coarse step or so; the frames around it are tried one by one.
    for (const std::size_t coarse : coarse_render.best_offsets(coarse_mono(excerpt, factor))) {
        const std::size_t first = coarse * factor > 2 * factor ? coarse * factor - 2 * factor : 0;
        for (std::size_t offset = first; offset <= std::min(last, coarse * factor + 2 * factor); ++offset) {
            const double correlation = correlation_at(excerpt, render, offset);
            if (correlation > best.correlation) best = {static_cast<std::int64_t>(offset), correlation};
        }
    }
    return best;
}

}  // namespace

RecordingMatch match_recording(std::span<const float> recording, std::span<const float> render, double rate,
                               double least_correlation) {
    const auto window = static_cast<std::size_t>(std::lround(match_window_seconds * rate));
    if (window == 0 || window > frames_of(render)) return {};
    // A coarse picture at about 4 kHz finds where each window may lie; its frames place it exactly.
    const auto factor = static_cast<std::size_t>(std::max(1.0, std::round(rate / 4000.0)));
    const CoarseRender coarse_render(coarse_mono(render, factor), window / factor);
    const double window_seconds = static_cast<double>(window) / rate;
    RecordingMatch match;
    match.worst_correlation = 1.0;
    std::size_t run_first = 0;
    std::size_t run_windows = 0;
    std::int64_t run_shift = 0;
    for (std::size_t start = 0; start + window <= frames_of(recording); start += window) {
        const Alignment aligned = align(recording.subspan(2 * start, 2 * window), render, coarse_render, factor);
        match.best_correlation = std::max(match.best_correlation, aligned.correlation);
        const std::int64_t shift = aligned.offset - static_cast<std::int64_t>(start);
        if (aligned.correlation < least_correlation) {
            run_windows = 0;
            continue;
        }
        match.matched_seconds += window_seconds;
        match.worst_correlation = std::min(match.worst_correlation, aligned.correlation);
        if (run_windows == 0 || shift != run_shift) {
            run_first = start;
            run_shift = shift;
            run_windows = 0;
        }
        ++run_windows;
        if (static_cast<double>(run_windows) * window_seconds > match.longest_run_seconds) {
            match.longest_run_seconds = static_cast<double>(run_windows) * window_seconds;
            match.first_frame = run_first;
            match.render_minus_recording = run_shift;
        }
    }
    if (match.matched_seconds == 0.0) match.worst_correlation = 0.0;
    return match;
}

double energy_in_band_db(std::span<const float> sound, double rate, double low, double high) {
    constexpr std::size_t block = 8192;
    // Blackman-Harris: its side lobes stay 92 dB down, so the music outside the band does not
    // leak into it in the measurement.
    std::vector<double> taper(block);
    for (std::size_t i = 0; i < block; ++i) {
        const double phase = 2.0 * std::numbers::pi * static_cast<double>(i) / block;
        taper[i] = 0.35875 - 0.48829 * std::cos(phase) + 0.14128 * std::cos(2 * phase) - 0.01168 * std::cos(3 * phase);
    }
    double inside = 0.0, outside = 0.0;
    Spectrum spectrum(block);
    for (std::size_t channel = 0; channel < 2; ++channel) {
        for (std::size_t start = 0; start + block <= frames_of(sound); start += block / 2) {
            for (std::size_t i = 0; i < block; ++i) spectrum[i] = sound[2 * (start + i) + channel] * taper[i];
            fft(spectrum, false);
            for (std::size_t bin = 1; bin < block / 2; ++bin) {
                const double bin_frequency = static_cast<double>(bin) * rate / block;
                (bin_frequency > low && bin_frequency <= high ? inside : outside) += std::norm(spectrum[bin]);
            }
        }
    }
    if (outside == 0.0) return std::numeric_limits<double>::infinity();
    return 10.0 * std::log10(inside / outside);
}

double energy_above_db(std::span<const float> sound, double rate, double frequency) {
    return energy_in_band_db(sound, rate, frequency, std::numeric_limits<double>::infinity());
}

}  // namespace zeltra::headless
