/*
 * Works out on the CPU what the final pass shows. Each sRGB byte of the picture becomes linear
 * light through a 256-entry table. Each output pixel averages bilinear samples taken at
 * coordinates scaled about the centre, then gets the gain and brightness. The result is blended by
 * its alpha over the frame beneath and encoded back to 8-bit sRGB. Both buffers must be RGBA at
 * exactly the render size, because every loop counts render-size pixels rather than the vector's
 * size.
 */
#include "capture/final_pass_model.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "demo/frame/render_size.hpp"
#include "support/srgb_encoding.hpp"

namespace zeltra::test {
namespace {

constexpr int WIDTH = static_cast<int>(RENDER_WIDTH);
constexpr int HEIGHT = static_cast<int>(RENDER_HEIGHT);
constexpr std::size_t PIXELS = RENDER_WIDTH * RENDER_HEIGHT;

// Every slide passes through here once a checked frame, most of them blurred: a table spares
// millions of powers.
const std::array<float, 256>& linear_of_srgb8() {
    // Built once, on the first call, as a function-local static; entry i holds the linear value of
    // byte i / 255.
    static const std::array<float, 256> table = [] {
        std::array<float, 256> values{};
        for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<float>(srgb_to_linear(i / 255.0));
        return values;
    }();
    return table;
}

// Three channels a texel, in linear light.
std::vector<float> linear_rgb(const std::vector<std::uint8_t>& rgba) {
    const auto& table = linear_of_srgb8();
    std::vector<float> linear(PIXELS * 3);
    for (std::size_t i = 0; i < PIXELS; ++i) {
        // Drops alpha: input has a stride of 4 and output a stride of 3, so pixel 2 reads bytes 8
        // to 10 and writes floats 6 to 8.
        for (std::size_t c = 0; c < 3; ++c) linear[3 * i + c] = table[rgba[4 * i + c]];
    }
    return linear;
}

// Bilinear, clamped to the edges.
std::array<double, 3> sample(const std::vector<float>& linear, double u, double v) {
    // The half-texel shift puts texel centres on whole numbers: u = (column + 0.5) / WIDTH gives x
    // = column exactly, so fx = 0 and that one texel gets weight 1.
    const double x = u * WIDTH - 0.5;
    const double y = v * HEIGHT - 0.5;
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const double fx = x - x0;
    const double fy = y - y0;
    std::array<double, 3> sum{};
    for (int dy = 0; dy <= 1; ++dy) {
        for (int dx = 0; dx <= 1; ++dx) {
            // Clamping repeats the border texels, so scaled taps that land outside [0, 1] read the
            // edge colour.
            const int cx = std::clamp(x0 + dx, 0, WIDTH - 1);
            const int cy = std::clamp(y0 + dy, 0, HEIGHT - 1);
            const double weight = (dx ? fx : 1 - fx) * (dy ? fy : 1 - fy);
            const std::size_t at = 3 * (static_cast<std::size_t>(cy) * WIDTH + cx);
            for (int c = 0; c < 3; ++c) sum[c] += weight * linear[at + c];
        }
    }
    return sum;
}

}  // namespace

std::vector<std::uint8_t> through_final_pass(const std::vector<std::uint8_t>& picture, FinalPassValues values,
                                             const std::vector<std::uint8_t>& beneath) {
    const std::vector<float> linear = linear_rgb(picture);
    // An empty beneath stands for black in linear light.
    const std::vector<float> below = beneath.empty() ? std::vector<float>(PIXELS * 3, 0.0f) : linear_rgb(beneath);
    const double blur = values.blur, brightness = values.brightness;
    // With no blur, one tap of weight 1; otherwise nine taps, -4 to 4, each weighted 1/9.
    const int taps = blur == 0.0 ? 0 : 4;
    // Alpha bytes stay 255; only red, green and blue are written below.
    std::vector<std::uint8_t> shown(picture.size(), 255);
    for (int row = 0; row < HEIGHT; ++row) {
        for (int column = 0; column < WIDTH; ++column) {
            const double u = (column + 0.5) / WIDTH, v = (row + 0.5) / HEIGHT;
            std::array<double, 3> sum{};
            for (int tap = -taps; tap <= taps; ++tap) {
                // With blur 0.02, tap -4 scales by 0.92, reading nearer the centre, and tap 4 by
                // 1.08, reading farther out.
                const double scale = 1 + tap * blur;
                const auto texel = sample(linear, (u - 0.5) * scale + 0.5, (v - 0.5) * scale + 0.5);
                for (int c = 0; c < 3; ++c) sum[c] += texel[c] / (2 * taps + 1);
            }
            const std::size_t pixel = static_cast<std::size_t>(row) * WIDTH + column;
            // Blurred output counts as opaque; only an unblurred picture keeps its stored alpha.
            const double stored_alpha = taps == 0 ? picture[4 * pixel + 3] / 255.0 : 1.0;
            // Brightness shifts alpha too, so a positive value can make a transparent picture
            // cover the frame beneath.
            const double alpha = std::clamp(stored_alpha + brightness, 0.0, 1.0);
            for (std::size_t c = 0; c < 3; ++c) {
                // Colour is clamped before the blend, and the blend with below happens in linear
                // light.
                const double colour = std::clamp(sum[c] * (1 + blur) + brightness, 0.0, 1.0);
                shown[4 * pixel + c] =
                    static_cast<std::uint8_t>(linear_to_srgb8(colour * alpha + below[3 * pixel + c] * (1 - alpha)));
            }
        }
    }
    return shown;
}

}  // namespace zeltra::test
