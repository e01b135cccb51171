// The converter on synthetic stereo: what it gives out, what it leaves above the player's
// Nyquist frequency, and how far it reads ahead of what it has given out.
#include "audio/rate_converter.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "audio/case_name.hpp"
#include "headless/sound_match.hpp"

namespace zeltra {
namespace {

using test::operator<<;

struct RatePair {
    const char* name;
    std::uint32_t from;
    std::uint32_t to;
};

// Sines on each side, all in frames of the player's rate, left and right in turn.
class Tones {
public:
    Tones(std::vector<double> left_hertz, std::vector<double> right_hertz, double rate)
        : left_(std::move(left_hertz)), right_(std::move(right_hertz)), rate_(rate) {}

    float next_sample() {
        const double t = static_cast<double>(samples_taken_ / 2) / rate_;
        const auto& tones = samples_taken_ % 2 == 0 ? left_ : right_;
        ++samples_taken_;
        return static_cast<float>(value(tones, t));
    }

    std::uint64_t frames_taken() const { return samples_taken_ / 2; }

    static double value(const std::vector<double>& tones, double seconds) {
        double sum = 0.0;
        for (const double hertz : tones) sum += 0.2 * std::sin(2.0 * std::numbers::pi * hertz * seconds);
        return sum;
    }

private:
    std::vector<double> left_, right_;
    double rate_;
    std::uint64_t samples_taken_ = 0;
};

// Buffer sizes as a device might ask for them, the whole block and more among them.
constexpr std::size_t buffer_sizes[] = {1, 3, 64, 256, 255, 17, 400};

class Converter : public ::testing::TestWithParam<RatePair> {
protected:
    // `seconds` of output in buffers of the sizes above; `after_each` sees the source after each.
    template <typename AfterEach>
    std::vector<float> convert(Tones& source, double seconds, AfterEach after_each) {
        RateConverter converter(GetParam().from, GetParam().to);
        const auto frames = static_cast<std::size_t>(seconds * GetParam().to);
        std::vector<float> out;
        for (std::size_t call = 0; out.size() < 2 * frames; ++call) {
            const auto given = converter.convert(buffer_sizes[call % std::size(buffer_sizes)],
                                                 [&source] { return source.next_sample(); });
            out.insert(out.end(), given.begin(), given.end());
            after_each(out.size() / 2);
        }
        return out;
    }
};

TEST_P(Converter, GivesTheSameSoundAtTheFasterRate) {
    const std::vector<double> left{440.0, 3000.0}, right{1000.0};
    Tones source(left, right, GetParam().from);
    const std::vector<float> out = convert(source, 0.5, [](std::size_t) {});
    double worst = 0.0;
    // The converter starts from silence; past its filter's length it follows the tones.
    for (std::size_t frame = 2 * RateConverter::block_frames; frame < out.size() / 2; ++frame) {
        const double t = static_cast<double>(frame) / GetParam().to;
        worst = std::max({worst, std::abs(out[2 * frame] - Tones::value(left, t)),
                          std::abs(out[2 * frame + 1] - Tones::value(right, t))});
    }
    EXPECT_LT(worst, 2e-3) << "largest difference from the tones at the faster rate";
}

// Tones up to 90 % of the player's Nyquist frequency: a converter that lets their images through
// puts them just above it.
TEST_P(Converter, LeavesTheEnergyAboveThePlayersNyquistFrequencyMoreThan60DbDown) {
    const double nyquist = GetParam().from / 2.0;
    Tones source({0.05 * nyquist, 0.4 * nyquist, 0.9 * nyquist}, {0.2 * nyquist, 0.7 * nyquist}, GetParam().from);
    const std::vector<float> out = convert(source, 1.0, [](std::size_t) {});
    EXPECT_LT(headless::energy_above_db(out, GetParam().to, nyquist), -60.0);
}

// The player's position runs ahead of the sound by what the converter has taken but not given.
TEST_P(Converter, TakesFromThePlayerOnlyTheFramesItGivesOutAndALittleLookAhead) {
    Tones source({1000.0}, {1000.0}, GetParam().from);
    double least = 1e9, most = -1e9;
    convert(source, 0.5, [&](std::size_t given) {
        const double ahead = static_cast<double>(source.frames_taken()) -
                             static_cast<double>(given) * GetParam().from / GetParam().to;
        least = std::min(least, ahead);
        most = std::max(most, ahead);
    });
    EXPECT_GE(least, 0.0) << "frames given out before the player rendered them";
    EXPECT_LE(most, static_cast<double>(RateConverter::most_frames_ahead)) << "frames taken ahead of the sound";
}

// The player renders at 48 kHz for every faster device: whole ratios and others.
INSTANTIATE_TEST_SUITE_P(Rates, Converter,
                         ::testing::Values(RatePair{"from_48000_to_64000", 48000, 64000},
                                           RatePair{"from_48000_to_88200", 48000, 88200},
                                           RatePair{"from_48000_to_96000", 48000, 96000},
                                           RatePair{"from_48000_to_176400", 48000, 176400},
                                           RatePair{"from_48000_to_192000", 48000, 192000},
                                           RatePair{"from_48000_to_384000", 48000, 384000}),
                         test::CaseName{});

}  // namespace
}  // namespace zeltra
