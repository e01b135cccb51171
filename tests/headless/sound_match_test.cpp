// The recording check on synthetic sounds: what must match, and the faults it must not let pass.
#include "headless/sound_match.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <vector>

namespace zeltra::headless {
namespace {

constexpr double rate = 8000.0;

// Music enough for the check: noise shaped by a slow swell, different on each side.
std::vector<float> render(double seconds) {
    std::mt19937 generator(7);
    std::normal_distribution<float> noise(0.0f, 0.3f);
    std::vector<float> sound(static_cast<std::size_t>(seconds * rate) * 2);
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const double swell = 0.5 + 0.5 * std::sin(static_cast<double>(i / 2) / rate * 3.0);
        sound[i] = static_cast<float>(swell) * noise(generator);
    }
    return sound;
}

// What a sink records: `silence` seconds, then the render from `from` seconds on for `seconds`, at
// `gain`.
std::vector<float> recording_of(const std::vector<float>& music, double silence, double from, double seconds,
                                float gain = 0.5f) {
    std::vector<float> recording(static_cast<std::size_t>(silence * rate) * 2, 0.0f);
    const auto first = static_cast<std::size_t>(from * rate) * 2;
    for (std::size_t i = 0; i < static_cast<std::size_t>(seconds * rate) * 2; ++i) {
        recording.push_back(gain * music[first + i]);
    }
    return recording;
}

TEST(SoundMatch, FindsTheRecordedSpanInTheRenderAtItsOffset) {
    const std::vector<float> music = render(8.0);
    const RecordingMatch match = match_recording(recording_of(music, 1.3, 0.7, 4.0), music, rate, 0.99);
    EXPECT_GE(match.matched_seconds, 3.5);
    EXPECT_EQ(match.longest_run_seconds, match.matched_seconds);
    // The render's frame 0.7 s in is the recording's 1.3 s in.
    EXPECT_EQ(match.render_minus_recording, std::lround((0.7 - 1.3) * rate));
    EXPECT_EQ(match.first_frame, static_cast<std::size_t>(std::ceil(1.3 / match_window_seconds) * match_window_seconds * rate))
        << "the first window that is all music";
    EXPECT_GT(match.worst_correlation, 0.999);
}

TEST(SoundMatch, AClickSilenceOrSwappedSidesMatchNothing) {
    const std::vector<float> music = render(8.0);
    std::vector<float> click(static_cast<std::size_t>(4.0 * rate) * 2, 0.0f);
    click[2 * 4000] = click[2 * 4000 + 1] = 0.9f;
    std::vector<float> swapped = recording_of(music, 0.0, 1.0, 4.0);
    for (std::size_t i = 0; i < swapped.size(); i += 2) std::swap(swapped[i], swapped[i + 1]);
    for (const auto& [what, recording] : {std::pair{"a click", click},
                                          std::pair{"silence", std::vector<float>(click.size(), 0.0f)},
                                          std::pair{"swapped sides", swapped}}) {
        EXPECT_EQ(match_recording(recording, music, rate, 0.99).matched_seconds, 0.0) << what;
    }
}

TEST(SoundMatch, MusicAtTheWrongSpeedMatchesNothing) {
    const std::vector<float> music = render(8.0);
    // Every 100th frame dropped: 1 % fast, as a player at the wrong rate would play.
    std::vector<float> fast;
    for (std::size_t frame = 0; frame < static_cast<std::size_t>(5.0 * rate); ++frame) {
        if (frame % 100 == 99) continue;
        fast.push_back(music[2 * frame]);
        fast.push_back(music[2 * frame + 1]);
    }
    EXPECT_LT(match_recording(fast, music, rate, 0.99).matched_seconds, 1.0);
}

TEST(SoundMatch, AGapEndsARunAndTheWindowsAcrossItDoNotMatch) {
    const std::vector<float> music = render(8.0);
    std::vector<float> recording = recording_of(music, 0.0, 0.0, 2.0);
    // A quarter of a second of silence where the player stalled, then the music from where it was.
    recording.resize(recording.size() + static_cast<std::size_t>(0.25 * rate) * 2, 0.0f);
    const std::vector<float> rest = recording_of(music, 0.0, 2.0, 3.0);
    recording.insert(recording.end(), rest.begin(), rest.end());
    const RecordingMatch match = match_recording(recording, music, rate, 0.99);
    EXPECT_EQ(match.longest_run_seconds, 3.0) << "the music after the gap";
    EXPECT_EQ(match.render_minus_recording, std::lround(-0.25 * rate));
    EXPECT_EQ(match.matched_seconds, 5.0) << "every window but the gap's";
}

TEST(SoundMatch, EnergyAboveAFrequencyIsMeasuredAgainstTheEnergyBelow) {
    // Two tones 40 dB apart in energy (amplitudes 1 and 0.01), on either side of 2 kHz.
    std::vector<float> tones(static_cast<std::size_t>(2.0 * rate) * 2);
    for (std::size_t i = 0; i < tones.size(); ++i) {
        const double t = static_cast<double>(i / 2) / rate;
        tones[i] = static_cast<float>(std::sin(2 * std::numbers::pi * 500.0 * t) +
                                      0.01 * std::sin(2 * std::numbers::pi * 3000.0 * t));
    }
    EXPECT_NEAR(energy_above_db(tones, rate, 2000.0), -40.0, 0.1);
    EXPECT_GT(energy_above_db(std::vector<float>(tones.size(), 0.0f), rate, 2000.0), 0.0) << "silence passes nothing";
}

TEST(SoundMatch, EnergyInABandIsMeasuredAgainstTheEnergyOnBothSidesOfIt) {
    // 1 and 0.1 below and above the band, 0.01 within: 1e-4 against 1.01 in energy.
    std::vector<float> tones(static_cast<std::size_t>(2.0 * rate) * 2);
    for (std::size_t i = 0; i < tones.size(); ++i) {
        const double t = static_cast<double>(i / 2) / rate;
        tones[i] = static_cast<float>(std::sin(2 * std::numbers::pi * 500.0 * t) +
                                      0.01 * std::sin(2 * std::numbers::pi * 2500.0 * t) +
                                      0.1 * std::sin(2 * std::numbers::pi * 3500.0 * t));
    }
    EXPECT_NEAR(energy_in_band_db(tones, rate, 2000.0, 3000.0), -40.04, 0.1);
}

}  // namespace
}  // namespace zeltra::headless
