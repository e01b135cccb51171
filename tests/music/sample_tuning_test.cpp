// Samples tuned by the generator sound at concert pitch when libxmp plays their notes.
#include <gtest/gtest.h>

#include "music/xmp_render.hpp"
#include "pitch.hpp"
#include "sample_tuning.hpp"
#include "synth.hpp"
#include "xm_writer.hpp"

namespace zeltra::testing {
namespace {

// A module that plays one looped sine, recorded at `content_hz`, on `note`.
std::vector<std::uint8_t> sine_module(double content_hz, std::string_view note) {
    const std::size_t frames = synth::frames_for(1.0);
    const double frequency = synth::loop_frequency(content_hz, frames);
    synth::Signal signal(frames, 0.0);
    synth::add_sine(signal, frequency, 1.0);
    xm::Module module;
    module.channels = 2;
    module.default_speed = 6;
    module.default_bpm = 125;
    module.order = {0};
    module.patterns.emplace_back(2);
    module.patterns[0].at(0, 0) = {note_number(note), 1, 0, 0, 0};
    xm::Instrument instrument;
    instrument.name = "sine";
    instrument.sample = make_sample("sine", signal, {.content_hz = frequency, .looped = true});
    module.instruments.push_back(instrument);
    return xm::write_module(module);
}

// Frequency from the first and last rising zero crossings of the left channel, found to a
// fraction of a frame, over half a second after the attack.
double measured_frequency(const std::vector<std::uint8_t>& module) {
    constexpr int rate = 48000;
    XmpRender render(module, rate);
    EXPECT_TRUE(render.loaded());
    std::vector<double> left;
    while (left.size() < static_cast<std::size_t>(rate * 7 / 10)) {
        const RenderedTick tick = render.next();
        for (std::size_t i = 0; i < tick.samples.size(); i += 2) left.push_back(tick.samples[i]);
    }
    double first = -1, last = -1;
    int crossings = 0;
    for (std::size_t i = rate / 10; i + 1 < left.size(); ++i) {
        if (left[i] < 0 && left[i + 1] >= 0) {
            const double at = static_cast<double>(i) + left[i] / (left[i] - left[i + 1]);
            if (first < 0) first = at;
            last = at;
            ++crossings;
        }
    }
    return (crossings - 1) / ((last - first) / rate);
}

struct TunedNote {
    double content_hz;
    const char* note;
    double expected_hz;
};

class TunedSample : public ::testing::TestWithParam<TunedNote> {};

TEST_P(TunedSample, NoteSoundsAtConcertPitch) {
    const TunedNote& tuned = GetParam();
    const double heard = measured_frequency(sine_module(tuned.content_hz, tuned.note));
    EXPECT_NEAR(heard / tuned.expected_hz, 1.0, 0.003) << tuned.note << " heard at " << heard << " Hz";
}

INSTANTIATE_TEST_SUITE_P(Notes, TunedSample,
                         ::testing::Values(TunedNote{440.0, "A4", 440.0}, TunedNote{440.0, "A5", 880.0},
                                           TunedNote{55.0, "E1", 41.2034}, TunedNote{523.2511, "G#4", 415.3047},
                                           // Unpitched sounds are tuned to C4 and play at their own rate there.
                                           TunedNote{middle_c_hz, "C4", middle_c_hz}),
                         [](const auto& test) {
                             std::string name = test.param.note;
                             if (name[1] == '#') name.replace(1, 1, "sharp");
                             return name + "_from_" + std::to_string(static_cast<int>(test.param.content_hz)) + "_hz";
                         });

}  // namespace
}  // namespace zeltra::testing
