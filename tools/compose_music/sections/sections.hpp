#pragma once
// One function per pattern of the score, grouped by section in their own files. Each
// returns its 64 rows; the tempo commands are added afterwards by the score.
#include "xm_module.hpp"

namespace zeltra {

// intro.cpp: the calm opening over the title slides and the slowing break.
xm::Pattern intro_dawn();     // pattern 0
xm::Pattern intro_pulse();    // pattern 1
xm::Pattern intro_melody();   // pattern 2
xm::Pattern slowing_break();  // pattern 3

// discs.cpp: the drop and the disc swarm.
xm::Pattern drop_call();     // pattern 4
xm::Pattern drop_answer();   // pattern 15
xm::Pattern disc_arpeggio(); // pattern 5

// bolts.cpp: the crossing bolts.
xm::Pattern bolts_first();   // pattern 6
xm::Pattern bolts_second();  // pattern 7
xm::Pattern bolts_turn();    // pattern 8

// ocean.cpp: the half-time section under the ocean.
xm::Pattern ocean_drift();   // pattern 9, played twice
xm::Pattern ocean_swell();   // pattern 16
xm::Pattern ocean_return();  // pattern 10

// slides.cpp: the slides between ocean and smoke.
xm::Pattern slides_break();  // pattern 11
xm::Pattern slides_groove(); // pattern 12

// smoke.cpp: the smoke section, building beam by beam, then its shapes.
xm::Pattern smoke_one_beam();     // pattern 13
xm::Pattern smoke_two_beams();    // pattern 14
xm::Pattern smoke_three_beams();  // pattern 17
xm::Pattern smoke_four_beams();   // pattern 18
xm::Pattern smoke_shapes(int index);  // patterns 19 to 22, index 0 to 3

// finale.cpp: the ending and the looping outro.
xm::Pattern ending_theme();  // pattern 23
xm::Pattern ending_cadence(); // pattern 24
xm::Pattern outro_loop();    // pattern 25

}  // namespace zeltra
