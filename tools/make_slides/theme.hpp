#pragma once
// The slides' shared visual language: one palette, one type scale, one grid.
#include "make_slides/colour.hpp"
#include "make_slides/shapes.hpp"

namespace zeltra::slides::theme {

inline constexpr int width = 1920;
inline constexpr int height = 1080;

// Palette: a night-blue ground, warm white type, coral as the one loud accent, teal and
// gold as quiet partners.
inline constexpr Colour night = from_hex(0x090b17);
inline constexpr Colour indigo = from_hex(0x17183a);
inline constexpr Colour plum = from_hex(0x2a1238);
inline constexpr Colour paper = from_hex(0xf4efe6);
inline constexpr Colour muted = from_hex(0xa3a9c4);
inline constexpr Colour coral = from_hex(0xff7a59);
inline constexpr Colour teal = from_hex(0x3fd0c4);
inline constexpr Colour gold = from_hex(0xffc861);
// The greyscale backdrops' own ramp, from ground to type.
inline constexpr Colour grey_ground = from_hex(0x101010);
inline constexpr Colour grey_light = from_hex(0x5a5a5a);
inline constexpr Colour grey_muted = from_hex(0x9a9a9a);

// Type scale in pixels per em.
inline constexpr float display_size = 300.0f;
inline constexpr float hero_size = 176.0f;
inline constexpr float title_size = 104.0f;
inline constexpr float lead_size = 58.0f;
inline constexpr float body_size = 44.0f;
inline constexpr float label_size = 28.0f;
inline constexpr float label_tracking = 0.24f;
// Extra letter spacing for headlines set in capitals only.
inline constexpr float caps_tracking = 0.05f;

// Grid: outer margins and the safe box that all type stays inside.
inline constexpr float margin_x = 128.0f;
inline constexpr float margin_y = 96.0f;
inline constexpr Rect safe{margin_x, margin_y, width - margin_x, height - margin_y};
// Top of the capitals of the small running labels along the top edge.
inline constexpr float running_label_top = margin_y + 12.0f;
// Space between the parts of a stack of type: label, headline, rule, body.
inline constexpr float block_gap = 60.0f;
// Where centred stacks centre: a little above the middle, where the eye puts it.
inline constexpr float optical_centre = 530.0f;
// Left edge of left-aligned statements, indented one step from the margin.
inline constexpr float statement_left = margin_x + 96.0f;

// Where the composite pass lays the 0.55-size copy of a scene's picture (clip x from -0.92
// to 0.18 or from -0.18 to 0.92, y from -0.55 to 0.55), in pixels.
inline constexpr Rect effect_left{76.8f, 243.0f, 1132.8f, 837.0f};
inline constexpr Rect effect_right{787.2f, 243.0f, 1843.2f, 837.0f};
// Gap kept between that copy and the text column beside it.
inline constexpr float effect_gutter = 72.0f;

}  // namespace zeltra::slides::theme
