// The whole show in real time, from launch to its last row: every screenshot shows a row the
// show may be on by the music and the frames the program logged, each effect shows in its
// turn, the closing card stands as its file holds it, and Escape ends it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/row_looks.hpp"
#include "app/show_fixture.hpp"
#include "app/timeline_music.hpp"
#include "texture/image_decoding.hpp"

namespace zeltra {
namespace {

// The closing card's file, the last of the slides.
constexpr const char* last_slide_file = "assets/slides/22.jpg";

headless::RgbImage last_slide() {
    std::ifstream file(std::filesystem::path(ZELTRA_SOURCE_DIR) / last_slide_file, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    const auto decoded = decode_image(bytes);
    if (!decoded.ok()) throw std::runtime_error(std::string(last_slide_file) + " does not decode");
    return headless::rgb_of_rgba(decoded.value().width, decoded.value().height, decoded.value().rgba);
}

TEST_F(ShowTest, ShowsEachEffectInItsTurnAndEndsOnItsClosingCard) {
    const headless::RgbImage closing_card = last_slide();
    // The beat blurs the card until the music leaves its last pulsing position, and the card
    // blinks in over half a second.
    const double card_stands = std::max(music_seconds_at({26, 0}),
                                        row_start_seconds()[last_row] + transition_seconds(last_row));
    ASSERT_TRUE(start_show("show"));
    EXPECT_TRUE(follows_music_to(last_smoke_row));
    EXPECT_TRUE(shows_exactly(closing_card, card_stands, last_slide_file));
    end_with_escape();
}

}  // namespace
}  // namespace zeltra
