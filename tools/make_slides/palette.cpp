/*
 * Maps each Mood to its accent, headline, body and quiet colours. The three coloured moods share
 * the theme's type colours and differ only in accent, while Grey uses its own greys for all four.
 */
#include "make_slides/palette.hpp"

#include "base/fatal.hpp"
#include "make_slides/theme.hpp"

namespace zeltra::slides {

Palette palette_of(Mood mood) {
    switch (mood) {
        case Mood::Ember: return {theme::coral, theme::paper, theme::paper, theme::muted};
        case Mood::Tide: return {theme::teal, theme::paper, theme::paper, theme::muted};
        case Mood::Dusk: return {theme::gold, theme::paper, theme::paper, theme::muted};
        case Mood::Grey: return {from_hex(0xc4c4c4), from_hex(0xf2f2f2), from_hex(0xd6d6d6), theme::grey_muted};
    }
    fatal_stop("unknown mood");
}

}  // namespace zeltra::slides
