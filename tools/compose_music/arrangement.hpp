#pragma once
// Building blocks shared by the sections: drum grooves, fills, cymbal and effect hits, and
// the lead's two hooks.
#include <initializer_list>
#include <string>
#include <string_view>

#include "notation.hpp"

namespace zeltra {

// The lead's hook over Am F C G, four bars of sixteen rows, and its answer.
extern const std::string_view hook_call;
extern const std::string_view hook_answer;

// The bass of the drive: three sixteenths after every kick, released under the kick
// itself, the last of the bar an octave up.
extern const std::string_view gallop;

// The same melody tokens, every note moved by `semitones`.
std::string transpose(std::string_view tokens, int semitones);
// The melody `rows` rows later, cut at the end of the pattern: an echo on a second channel.
std::string delayed(std::string_view tokens, int rows);
// Bars [first, first + count) of a melody, sixteen tokens each.
std::string bars_of(std::string_view tokens, int first, int count);

// Kick on every beat (4 rows), clap on the backbeat, hats between: the drive of the show.
void drive_drums(PatternWriter& writer, int first_row, int end_row, int level);
// Kick every 8 rows with the snare on every other one: the half-time feel.
void half_time_drums(PatternWriter& writer, int first_row, int end_row, int level);
// Snare hits every `step` rows over [first_row, end_row), growing from one volume to another.
void snare_roll(PatternWriter& writer, int first_row, int end_row, int step, int from_volume, int to_volume);

// Volume slide on every row of [first_row, end_row): 0xX0 up, 0x0Y down, per tick.
void volume_slide(PatternWriter& writer, Channel channel, int first_row, int end_row, std::uint8_t parameter);

void crash(PatternWriter& writer, int row, int volume = 64);

// A whole pattern of the drive over Am F C G with `hook` on the lead and its echo, a crash
// on each of `crash_rows`.
xm::Pattern hook_section(std::string_view hook, std::initializer_list<int> crash_rows);
// The riser is three seconds long at C4; higher notes make it shorter.
void riser(PatternWriter& writer, int row, std::string_view note, int volume = 64);
// A laser zap that dives further with portamento down, in the arpeggio's channel.
void zap(PatternWriter& writer, int row, std::string_view note, int volume);

}  // namespace zeltra
