// The XM writer: what it writes reads back field for field, libxmp accepts it, and a module
// that breaks the format's limits stops with a message naming what is wrong.
#include <gtest/gtest.h>
#include <xmp.h>

#include <functional>
#include <memory>

#include "music/xm_file_reader.hpp"
#include "xm_writer.hpp"

namespace zeltra::testing {
namespace {

using xm::Cell;

// The name fills the 22-byte instrument name field exactly. Its 400 samples and loop ending at
// sample 400 are what the libxmp test and the loop limit case rely on.
xm::Instrument looped_instrument() {
    xm::Instrument instrument;
    instrument.name = "twenty-two bytes long!";
    instrument.sample.name = "wraps";
    // Extremes next to each other make the 16-bit deltas wrap around.
    for (int i = 0; i < 50; ++i) {
        // Eight values repeated 50 times gives 400 samples.
        for (int value : {0, 32767, -32768, -1, 1, 12345, -32768, 32767}) instrument.sample.data.push_back(static_cast<std::int16_t>(value));
    }
    instrument.sample.loop = xm::Loop::forward;
    // Loop bounds are in samples. The file stores them in bytes, twice these numbers for 16-bit
    // data, and the loop ends exactly at the last sample.
    instrument.sample.loop_start = 100;
    instrument.sample.loop_length = 300;
    instrument.sample.volume = 40;
    instrument.sample.finetune = -27;
    instrument.sample.relative_note = 29;
    instrument.sample.panning = 200;
    // Points are (x, value) pairs, and the trailing 2 is the index of the sustain point.
    instrument.volume_envelope = {{{0, 0}, {4, 64}, {10, 32}, {30, 0}}, 2};
    instrument.fadeout = 512;
    return instrument;
}

xm::Module small_module() {
    xm::Module module;
    module.channels = 2;
    module.restart_position = 1;
    module.default_speed = 3;
    module.default_bpm = 140;
    // Pattern 1 plays first, and the song restarts at order entry 1.
    module.order = {1, 0, 1};
    module.patterns.assign(2, xm::Pattern(2));
    module.patterns[0].at(0, 0) = {49, 1, 0x50, 0xF, 0x05};  // all five fields: stored unpacked
    module.patterns[0].at(5, 1) = {xm::key_off, 0, 0, 0, 0};
    // Effect 0xB jumps to order position 2.
    module.patterns[0].at(63, 1) = {0, 0, 0, 0xB, 2};
    module.patterns[1].at(10, 0) = {60, 2, 0, 0x3, 0x10};
    module.patterns[1].at(11, 1) = {0, 0, 0x30, 0, 0};
    module.instruments = {looped_instrument(), looped_instrument()};
    // A sample with no loop and no envelope, to check the unlooped type byte.
    module.instruments[1].sample.loop = xm::Loop::none;
    module.instruments[1].volume_envelope = {};
    return module;
}

TEST(XmWriter, EveryFieldReadsBack) {
    const xm::Module module = small_module();
    const XmReadResult result = read_xm_file(xm::write_module(module));
    ASSERT_TRUE(result.file) << result.error;
    const XmFile& file = *result.file;
    EXPECT_EQ(file.signature, "Extended Module: ");
    EXPECT_EQ(file.marker, 0x1A);
    EXPECT_EQ(file.version, 0x0104);
    // 276 is 4 bytes of size, eight 2-byte fields and the 256-byte order table.
    EXPECT_EQ(file.header_size, 276u);
    EXPECT_EQ(file.channels, 2);
    EXPECT_EQ(file.restart_position, 1);
    EXPECT_EQ(file.flags, 1);
    EXPECT_EQ(file.default_speed, 3);
    EXPECT_EQ(file.default_bpm, 140);
    EXPECT_EQ(file.order, module.order);
    ASSERT_EQ(file.patterns.size(), 2u);
    for (std::size_t pattern = 0; pattern < 2; ++pattern) {
        ASSERT_EQ(file.patterns[pattern].rows, 64);
        for (std::size_t index = 0; index < module.patterns[pattern].cells.size(); ++index) {
            const Cell& written = module.patterns[pattern].cells[index];
            const XmFileCell& read = file.patterns[pattern].cells[index];
            // Rebuilding a Cell from the read fields checks that packing and unpacking lose
            // nothing, empty cells included.
            EXPECT_EQ((Cell{read.note, read.instrument, read.volume, read.effect, read.parameter}), written)
                << "pattern " << pattern << " cell " << index;
        }
    }
    ASSERT_EQ(file.instruments.size(), 2u);
    EXPECT_EQ(file.instruments[0].name, std::string("twenty-two bytes long!"));
    ASSERT_EQ(file.instruments[0].samples.size(), 1u);
    const XmFileSample& sample = file.instruments[0].samples[0];
    EXPECT_EQ(sample.data, module.instruments[0].sample.data);
    EXPECT_EQ(sample.loop_start_bytes, 200u);
    EXPECT_EQ(sample.loop_length_bytes, 600u);
    // Bit 0x10 means 16-bit and the low bit means a forward loop.
    EXPECT_EQ(sample.type, 0x11);  // 16-bit, forward loop
    EXPECT_EQ(sample.volume, 40);
    EXPECT_EQ(sample.finetune, -27);
    EXPECT_EQ(sample.relative_note, 29);
    EXPECT_EQ(sample.panning, 200);
    EXPECT_EQ(file.instruments[1].samples[0].type, 0x10);
    EXPECT_EQ(file.instruments[1].samples[0].loop_length_bytes, 0u);
}

TEST(XmWriter, LibxmpLoadsTheSameModule) {
    const std::vector<std::uint8_t> bytes = xm::write_module(small_module());
    // The deleter frees the context even when an ASSERT returns early.
    std::unique_ptr<std::remove_pointer_t<xmp_context>, void (*)(xmp_context)> context(xmp_create_context(),
                                                                                      xmp_free_context);
    ASSERT_EQ(xmp_load_module_from_memory(context.get(), bytes.data(), static_cast<long>(bytes.size())), 0);
    xmp_module_info info{};
    xmp_get_module_info(context.get(), &info);
    const xmp_module& module = *info.mod;
    EXPECT_EQ(module.chn, 2);
    EXPECT_EQ(module.ins, 2);
    EXPECT_EQ(module.len, 3);
    EXPECT_EQ(std::vector<int>(module.xxo, module.xxo + 3), (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(module.rst, 1);
    EXPECT_EQ(module.spd, 3);
    EXPECT_EQ(module.bpm, 140);
    // aei is the volume envelope. data holds x,value pairs, so index 5 is the third point's value.
    EXPECT_EQ(module.xxi[0].aei.npt, 4);
    EXPECT_EQ(module.xxi[0].aei.sus, 2);
    EXPECT_EQ(module.xxi[0].aei.data[5], 32);  // third point's value
    // libxmp counts in samples, and the loop end is start plus length: 100 + 300.
    EXPECT_EQ(module.xxs[0].len, 400);
    EXPECT_EQ(module.xxs[0].lps, 100);
    EXPECT_EQ(module.xxs[0].lpe, 400);
    // Pattern 0's track for channel 1, at the last row, where the jump was written.
    const xmp_event& jump = module.xxt[module.xxp[0]->index[1]]->event[63];
    EXPECT_EQ(jump.fxt, 0xB);
    EXPECT_EQ(jump.fxp, 2);
    // The module is released before the deleter frees the context.
    xmp_release_module(context.get());
}

// A label for the test name, a change made to small_module, and a regular expression the death
// message must match.
struct BrokenModule {
    const char* what;
    std::function<void(xm::Module&)> break_it;
    const char* message;
};

class XmWriterRejects : public ::testing::TestWithParam<BrokenModule> {};

TEST_P(XmWriterRejects, ModuleBreakingALimit) {
    xm::Module module = small_module();
    GetParam().break_it(module);
    // EXPECT_DEATH matches the message as a regular expression, which the name case relies on with
    // ".*".
    EXPECT_DEATH(xm::write_module(module), GetParam().message);
}

// Cases: order entry 7 names a pattern that does not exist, since there are only two. Restart 3
// equals the order length. A loop of 301 from sample 100 ends past the 400 samples. 22-byte
// instrument names pass, but a 21-byte module name does not.
INSTANTIATE_TEST_SUITE_P(
    Limits, XmWriterRejects,
    ::testing::Values(
        BrokenModule{"odd channel count", [](xm::Module& m) { m.channels = 3; }, "channel count 3"},
        BrokenModule{"missing pattern", [](xm::Module& m) { m.order.push_back(7); },
                     "order list names missing pattern 7"},
        BrokenModule{"restart outside", [](xm::Module& m) { m.restart_position = 3; },
                     "restart position 3 lies outside"},
        BrokenModule{"loop past the data", [](xm::Module& m) { m.instruments[0].sample.loop_length = 301; },
                     "\"wraps\" has its loop outside its data"},
        BrokenModule{"thirteen envelope points",
                     [](xm::Module& m) {
                         auto& points = m.instruments[0].volume_envelope.points;
                         // Starting at x 40, after the last point's 30, keeps x rising while nine
                         // points take the envelope from 4 to 13.
                         for (std::uint16_t tick = 40; points.size() < 13; tick += 5) points.push_back({tick, 0});
                     },
                     "more than 12 envelope points"},
        BrokenModule{"long module name", [](xm::Module& m) { m.name = std::string(21, 'n'); },
                     "module name .* is longer than 20 bytes"},
        BrokenModule{"pattern narrower than the module", [](xm::Module& m) { m.patterns[1] = xm::Pattern(4); },
                     "a pattern has 4 channels, the module 2"}),
    [](const auto& test) {
        // Test names may hold only letters, digits and '_', so every other character becomes '_'.
        std::string name = test.param.what;
        for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

}  // namespace
}  // namespace zeltra::testing
