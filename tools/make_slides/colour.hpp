#pragma once
// Colours as straight (not premultiplied) RGBA in 0..1, in the sRGB encoding the files store:
// the slides are authored for the eye, so gradients and blends run on encoded values.
#include <cstdint>

namespace zeltra::slides {

struct Colour {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;
};

constexpr Colour from_hex(std::uint32_t rgb, float alpha = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
            static_cast<float>(rgb & 0xff) / 255.0f, alpha};
}

constexpr Colour mix(Colour from, Colour to, float amount) {
    return {from.r + (to.r - from.r) * amount, from.g + (to.g - from.g) * amount,
            from.b + (to.b - from.b) * amount, from.a + (to.a - from.a) * amount};
}

// Rec. 601 weights, the ones a JPEG encoder uses for its luma channel.
constexpr float luma(Colour colour) { return 0.299f * colour.r + 0.587f * colour.g + 0.114f * colour.b; }

}  // namespace zeltra::slides
