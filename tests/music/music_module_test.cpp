// The structure of assets/music.xm, read from its bytes.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>

#include "music/music_asset.hpp"
#include "music/xm_file_reader.hpp"

namespace zeltra::testing {
namespace {

// Effect numbers the tests look for: exactly these five may appear, and the speed and jump
// commands also fix the tempo course.
constexpr std::uint8_t portamento_down = 0x2, tone_portamento = 0x3, volume_slide = 0xA, position_jump = 0xB,
                       set_speed_or_bpm = 0xF;

class MusicModule : public ::testing::Test {
protected:
    // A failed ASSERT returns from this setup before file_ is set, so it then stays null.
    static void SetUpTestSuite() {
        ASSERT_FALSE(music_bytes().empty()) << "assets/music.xm is missing";
        XmReadResult result = read_xm_file(music_bytes());
        ASSERT_TRUE(result.file) << result.error;
        // Heap copy kept for the whole suite and freed in TearDownTestSuite; the parse result
        // itself goes out of scope here.
        file_ = new XmFile(std::move(*result.file));
    }
    static void TearDownTestSuite() { delete file_; }

    // Calls visit(position, row, channel, cell) for every cell in order-list order.
    template <typename Visit>
    static void for_each_cell(Visit visit) {
        for (std::size_t position = 0; position < file_->order.size(); ++position) {
            // at() throws on an order entry past the pattern list instead of reading outside it.
            const XmFilePattern& pattern = file_->patterns.at(file_->order[position]);
            for (int row = 0; row < pattern.rows; ++row) {
                for (int channel = 0; channel < file_->channels; ++channel) {
                    // Cells are row-major with channels inside a row: with 8 channels, row 2
                    // channel 3 is cell 19.
                    visit(static_cast<int>(position), row, channel,
                          pattern.cells[static_cast<std::size_t>(row * file_->channels + channel)]);
                }
            }
        }
    }

    // Shared by every test of the suite; null until the setup has parsed the file.
    static inline XmFile* file_ = nullptr;
};

TEST_F(MusicModule, HeaderHoldsTheSongFacts) {
    // Each figure is compared exactly, so any change to the module's header fails here.
    EXPECT_EQ(file_->signature, "Extended Module: ");
    EXPECT_EQ(file_->module_name, std::string(20, '\0'));
    EXPECT_EQ(file_->marker, 0x1A);
    EXPECT_EQ(file_->version, 0x0104);
    EXPECT_EQ(file_->header_size, 276u);
    EXPECT_EQ(file_->song_length, 27);
    EXPECT_EQ(file_->restart_position, 0);
    EXPECT_EQ(file_->channels, 8);
    EXPECT_EQ(file_->pattern_count, 26);
    EXPECT_EQ(file_->instrument_count, 14);
    EXPECT_EQ(file_->flags & 1, 1) << "linear frequency table";
    EXPECT_EQ(file_->default_speed, 6);
    EXPECT_EQ(file_->default_bpm, 120);
}

TEST_F(MusicModule, OrderListRepeatsPatternNineAndPlaysFifteenAndSixteenEarly) {
    // 27 entries, as song_length requires; pattern 9 appears twice, and 15 and 16 sit among lower
    // numbers.
    const std::vector<std::uint8_t> expected = {0,  1,  2,  3,  4,  15, 5,  6,  7,  8,  9,  16, 9, 10,
                                                11, 12, 13, 14, 17, 18, 19, 20, 21, 22, 23, 24, 25};
    EXPECT_EQ(file_->order, expected);
}

TEST_F(MusicModule, EveryPatternHasSixtyFourRows) {
    ASSERT_EQ(file_->patterns.size(), 26u);
    for (std::size_t index = 0; index < file_->patterns.size(); ++index) {
        EXPECT_EQ(file_->patterns[index].rows, 64) << "pattern " << index;
    }
}

TEST_F(MusicModule, EveryInstrumentHoldsOneSynthesisedSixteenBitSample) {
    ASSERT_EQ(file_->instruments.size(), 14u);
    for (const XmFileInstrument& instrument : file_->instruments) {
        ASSERT_EQ(instrument.samples.size(), 1u) << instrument.name;
        const XmFileSample& sample = instrument.samples[0];
        // In XM, type bit 0x10 marks 16-bit sample data, and bits 0x3 mark a loop, whose byte span
        // must lie inside the sample.
        EXPECT_TRUE(sample.type & 0x10) << instrument.name;
        EXPECT_GT(sample.data.size(), 1000u) << instrument.name;
        EXPECT_LE(sample.volume, 64) << instrument.name;
        if (sample.type & 0x3) {
            EXPECT_LE(sample.loop_start_bytes + sample.loop_length_bytes, sample.length_bytes) << instrument.name;
            EXPECT_GT(sample.loop_length_bytes, 0u) << instrument.name;
        }
    }
}

TEST_F(MusicModule, FileSizeIsSensible) {
    EXPECT_GT(music_bytes().size(), 200'000u);
    EXPECT_LT(music_bytes().size(), 2'500'000u);
}

TEST_F(MusicModule, UsesExactlyTheFiveEffectCommandsAndOnlySetVolumeInTheVolumeColumn) {
    std::set<std::uint8_t> used;
    for_each_cell([&](int position, int row, int channel, const XmFileCell& cell) {
        // A cell counts as using its effect when either the effect or its parameter is nonzero, so
        // effect 0 with a parameter enters the set as 0 and fails the comparison.
        if (cell.effect != 0 || cell.parameter != 0) used.insert(cell.effect);
        // Volume column bytes 0x10 to 0x50 set volumes 0 to 64; any other nonzero byte is a
        // volume-column effect and fails.
        const bool volume_set = cell.volume >= 0x10 && cell.volume <= 0x50;
        EXPECT_TRUE(cell.volume == 0 || volume_set)
            << "volume column " << int(cell.volume) << " at " << position << "/" << row << "/" << channel;
        // 97 is key off and 1 to 96 are notes; instrument numbers are 1-based, up to the 14
        // instruments.
        EXPECT_LE(cell.note, 97);
        EXPECT_LE(cell.instrument, 14);
    });
    EXPECT_EQ(used, (std::set<std::uint8_t>{portamento_down, tone_portamento, volume_slide, position_jump,
                                            set_speed_or_bpm}));
}

TEST_F(MusicModule, TempoCommandsAndTheJumpFollowTheTempoCourse) {
    // (position, row) -> the speed, BPM and jump commands found there, in channel order.
    std::map<std::pair<int, int>, std::vector<std::pair<std::uint8_t, std::uint8_t>>> found;
    for_each_cell([&](int position, int row, int, const XmFileCell& cell) {
        if (cell.effect == set_speed_or_bpm || cell.effect == position_jump) {
            found[{position, row}].push_back({cell.effect, cell.parameter});
        }
    });
    const auto speed = [](int value) { return std::pair<std::uint8_t, std::uint8_t>(set_speed_or_bpm, value); };
    // Parameters of 32 and above set BPM, lower ones ticks per row: position 3 slows from 116 to
    // 32 BPM every 8 rows, position 4 restores 120 BPM at 4 ticks, and position 26 returns to
    // speed 6 and jumps to itself at its last row.
    std::map<std::pair<int, int>, std::vector<std::pair<std::uint8_t, std::uint8_t>>> expected = {
        {{3, 11}, {speed(116)}}, {{3, 19}, {speed(112)}}, {{3, 27}, {speed(108)}}, {{3, 35}, {speed(104)}},
        {{3, 43}, {speed(96)}},  {{3, 51}, {speed(88)}},  {{3, 59}, {speed(32)}},
        {{4, 0}, {speed(120), speed(4)}},
        {{26, 0}, {speed(120), speed(6)}},
        {{26, 63}, {{position_jump, 26}}},
    };
    EXPECT_EQ(found, expected);
}

TEST_F(MusicModule, KickOnEveryBeatRowOutsideTheQuietPassages) {
    // The picture pulses on every 4th row, on every 8th in the half-time positions.
    constexpr int kick_channel = 0, kick_instrument = 1;
    const auto half_time = [](int position) { return (position >= 10 && position <= 13) || position == 24 || position == 25; };
    // Where the score means to be without a beat: the opening under the title, the slowing
    // break, and the blank picture before the first beam of smoke.
    const auto quiet = [](int position, int row) {
        return position == 0 || (position == 3 && row >= 32) || (position == 16 && row < 8);
    };
    for_each_cell([&](int position, int row, int channel, const XmFileCell& cell) {
        // Mask 3 selects rows 0, 4, 8 and so on; mask 7 selects rows 0, 8, 16.
        const int mask = half_time(position) ? 7 : 3;
        if (channel != kick_channel || (row & mask) != 0 || quiet(position, row)) return;
        // A key off or an empty cell on a beat row fails, as does a note on any other instrument.
        EXPECT_TRUE(cell.note >= 1 && cell.note <= 96 && cell.instrument == kick_instrument)
            << "no kick at position " << position << " row " << row;
    });
}

TEST_F(MusicModule, LoopedNotesAreReleasedWithinTwoBars) {
    // A looped sample rings until the next note or a key off on its channel; the score never
    // holds one longer than 32 rows, so a longer one is a note left hanging.
    constexpr int longest_hold = 32;
    // The last note struck on a channel: whether its instrument loops, and the song row and place
    // where it started.
    struct Held {
        bool looped = false;
        int since = 0;  // rows into the song
        int position = 0, row = 0;
    };
    std::vector<Held> held(file_->channels);
    std::vector<std::uint8_t> channel_instrument(file_->channels, 0);
    // Instrument 0 means none given and never counts as looped.
    const auto looped = [&](std::uint8_t instrument) {
        return instrument > 0 && (file_->instruments.at(instrument - 1u).samples.at(0).type & 0x3) != 0;
    };
    int song_row = -1, last_position = -1, last_row = -1;
    for_each_cell([&](int position, int row, int channel, const XmFileCell& cell) {
        // Every channel of a row is visited in turn, so the count advances once per row, at its
        // first channel.
        if (position != last_position || row != last_row) ++song_row;
        last_position = position;
        last_row = row;
        Held& note = held[static_cast<std::size_t>(channel)];
        // Checked before this cell's own note replaces the held one, so a note struck at song row
        // 10 fails at row 43 even when row 43 brings the next note; a new note at row 42 passes.
        if (note.looped && song_row - note.since > longest_hold) {
            ADD_FAILURE() << "channel " << channel << " holds the note of position " << note.position << " row "
                          << note.row << " past position " << position << " row " << row;
            // Cleared so a hanging note is reported once, not again on every later row.
            note.looped = false;
        }
        // An instrument number stays with its channel, so a note without one plays the last
        // instrument given there.
        if (cell.instrument != 0) channel_instrument[static_cast<std::size_t>(channel)] = cell.instrument;
        if (cell.note == 97) note.looped = false;
        if (cell.note >= 1 && cell.note <= 96) {
            // Every note restarts the hold count, whether or not its instrument loops.
            note = {looped(channel_instrument[static_cast<std::size_t>(channel)]), song_row, position, row};
        }
    });
}

}  // namespace
}  // namespace zeltra::testing
