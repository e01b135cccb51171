// The final composition pass drawn for real: two small known pictures through the final
// pipeline, every pixel read back and compared with the composition computed on the CPU.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

#include "app/final_pipeline.hpp"
#include "demo/frame/scene_bindings.hpp"
#include "demo/frame/shader_params.hpp"
#include "demo/frame/shader_sources.hpp"
#include "demo/geometry/camera.hpp"
#include "demo/geometry/fullscreen_quad.hpp"
#include "demo/scenes/scene_pass.hpp"
#include "gpu/pass_descriptors.hpp"
#include "support/gpu_context.hpp"
#include "support/readback.hpp"
#include "support/scene_rig.hpp"

namespace zeltra {
namespace {

// There are eight texels a side, so a pixel centre at u = (x + 0.5) / 8 lands exactly on texel x
// in sample.
constexpr std::uint32_t SIZE = 8;  // the pictures and the surface stand-in alike
using Colour = std::array<float, 4>;

// A horizontal ramp in red, a vertical one in green, constant blue and alpha.
Colour new_texel(std::uint32_t x, std::uint32_t y) {
    // Every channel is a whole number of 255ths, so the byte upload loses nothing. Pixel (4, 2),
    // for example, is red 128, green 64, blue 64.
    return {static_cast<float>(x * 32) / 255.0f, static_cast<float>(y * 32) / 255.0f, 64 / 255.0f, 1.0f};
}
// Blue falls by 30 per column, from 255 at x = 0 to 45 at x = 7.
Colour old_texel(std::uint32_t x, std::uint32_t) { return {0.0f, 0.0f, static_cast<float>(255 - x * 30) / 255.0f, 1.0f}; }

test::Rgba to_bytes(const Colour& c) {
    test::Rgba bytes{};
    // Rounds to the nearest byte. With the whole-number colours above this conversion is exact.
    for (std::size_t i = 0; i < 4; ++i) bytes[i] = static_cast<std::uint8_t>(std::lround(c[i] * 255.0f));
    return bytes;
}

// Texels go in row by row, with y outer and x inner.
TextureBundle make_picture(const std::function<Colour(std::uint32_t, std::uint32_t)>& texel) {
    std::vector<test::Rgba> rgba;
    for (std::uint32_t y = 0; y < SIZE; ++y) {
        for (std::uint32_t x = 0; x < SIZE; ++x) rgba.push_back(to_bytes(texel(x, y)));
    }
    return test::make_picture(SIZE, SIZE, WGPUTextureFormat_RGBA8Unorm, rgba);
}

// Linear filtering with clamp-to-edge, as the pictures' samplers do it.
Colour sample(const std::function<Colour(std::uint32_t, std::uint32_t)>& texel, float u, float v) {
    const auto axis = [](float coordinate) {
        // Texel centres sit at half-integers. At u = (x + 0.5) / 8 the position is exactly x and
        // the fraction is 0, so only texel x counts.
        const float position = coordinate * SIZE - 0.5f;
        const float first = std::floor(position);
        // Indices outside 0 to 7 go to the edge texel. At u = 0 the position is -0.5, both
        // neighbours clamp to 0, and the result is texel 0, which is what clamp-to-edge gives.
        const auto clamp = [](float i) { return static_cast<std::uint32_t>(std::clamp(i, 0.0f, SIZE - 1.0f)); };
        // Returns the two neighbouring indices and the weight of the second one.
        return std::tuple{clamp(first), clamp(first + 1), position - first};
    };
    const auto [x0, x1, fx] = axis(u);
    const auto [y0, y1, fy] = axis(v);
    Colour result{};
    for (std::size_t c = 0; c < 4; ++c) {
        // Interpolates along x on the upper and lower rows, then along y between them.
        const float top = texel(x0, y0)[c] * (1 - fx) + texel(x1, y0)[c] * fx;
        const float bottom = texel(x0, y1)[c] * (1 - fx) + texel(x1, y1)[c] * fx;
        result[c] = top * (1 - fy) + bottom * fy;
    }
    return result;
}

float smoothstep(float a, float b, float v) {
    // A cubic step: 0 below a, 1 above b, 0.5 at the midpoint. At v = 0.25 with a = 0 and b = 1 it
    // gives 0.15625.
    const float h = std::clamp((v - a) / (b - a), 0.0f, 1.0f);
    return h * h * (3 - 2 * h);
}

// The composition of one pixel before blending, from the shader's formulas.
struct CpuComposer {
    ShaderParams params;

    Colour blur(const std::function<Colour(std::uint32_t, std::uint32_t)>& texel, float u, float v) const {
        // Zero strength means one plain sample, and the picture's own alpha is kept.
        if (params.x2 == 0.0f) return sample(texel, u, v);
        Colour sum{};
        for (int i = -4; i <= 4; ++i) {
            // The nine taps scale the coordinate about the centre by 1 + i * x2. For x2 = 0.05 the
            // scales run from 0.8 to 1.2, and a negative strength runs them the other way.
            const float scale = static_cast<float>(i) * params.x2 + 1.0f;
            const Colour tap = sample(texel, (u - 0.5f) * scale + 0.5f, (v - 0.5f) * scale + 0.5f);
            // Only red, green and blue are averaged; alpha is set to 1 whatever the pictures hold.
            for (std::size_t c = 0; c < 3; ++c) sum[c] += tap[c] / 9.0f;
        }
        // The average is multiplied by 1 + x2, so 1.05 for strength 0.05 and 0.97 for -0.03.
        return {sum[0] * (1 + params.x2), sum[1] * (1 + params.x2), sum[2] * (1 + params.x2), 1.0f};
    }

    Colour compose(float u, float v) const {
        Colour colour{};
        // The weighted sum covers alpha too, so alpha follows the weights.
        const auto mix = [&](const Colour& a, float wa, const Colour& b, float wb) {
            for (std::size_t c = 0; c < 4; ++c) colour[c] = a[c] * wa + b[c] * wb;
        };
        switch (params.shader_function) {
            case 0: colour = blur(new_texel, u, v); break;
            case 1: {
                // The clamp makes -0.5 show only the old picture and 2 only the new one.
                const float t = std::clamp(params.transition, 0.0f, 1.0f);
                mix(blur(new_texel, u, v), t, blur(old_texel, u, v), 1 - t);
                break;
            }
            case 2: {
                // s is how far the new picture still lies to the right: 1 at transition 0 and 0 at
                // transition 1.
                const float s = 1 - smoothstep(0, 1, params.transition);
                const float u1 = u - s, u2 = u1 + 1;
                // Exactly one weight is 1 at each u, because u2 < 1 exactly when u1 < 0. At
                // transition 0.5, u = 0.5625 samples the new picture at 0.0625. At u = 0.4375 the
                // old picture is sampled at 0.9375 instead.
                mix(blur(new_texel, u1, v), u1 >= 0 ? 1.0f : 0.0f, blur(old_texel, u2, v), u2 < 1 ? 1.0f : 0.0f);
                break;
            }
            case 3: {
                // y is near 1 along the middle row and lowest at the top and bottom, bent slightly
                // by a cosine of u. At every pixel centre here it stays above 0.125.
                const float y = 1 - std::abs(2 * v - 1) + 0.1f * std::cos(2 * u - 1);
                // f is 1 at transitions 0 and 1 and 0 at 0.5, so the picture closes towards the
                // middle and then reopens.
                const float f = std::abs(smoothstep(0, 1, params.transition) - 0.5f) * 2;
                // At f = 1 the step runs from -0.25 to 0, and with y always positive fade is 1. At
                // f = 0, fade is 0 everywhere.
                const float fade = f * smoothstep(0.75f - f, 1 - f, y);
                // The black term has weight 0, so colour and alpha are the chosen picture times
                // fade: the old picture before 0.5, the new one from 0.5.
                mix(params.transition < 0.5f ? blur(old_texel, u, v) : blur(new_texel, u, v), fade, Colour{}, 0);
                break;
            }
            // Any other function number leaves every channel at zero.
            default: break;
        }
        // The offset reaches alpha as well, so function 7 with x = 0.25 composes to 0.25 in all
        // four channels.
        for (auto& channel : colour) channel += params.x;
        return colour;
    }
};

// Decodes a half-precision float. For example, 0x3C00 has exponent 15 and mantissa 0, which gives
// 1024 × 2^-10 = 1.
float half_to_float(std::uint16_t half) {
    const int exponent = (half >> 10) & 0x1F;
    const int mantissa = half & 0x3FF;
    const float sign = (half & 0x8000) ? -1.0f : 1.0f;
    // Subnormals have no implicit leading bit and are scaled by 2^-24.
    if (exponent == 0) return sign * std::ldexp(static_cast<float>(mantissa), -24);
    if (exponent == 31) return mantissa ? std::numeric_limits<float>::quiet_NaN() : sign * INFINITY;
    // Normal values add the implicit 1024, then subtract the bias of 15 plus the 10 mantissa bits
    // from the exponent.
    return sign * std::ldexp(static_cast<float>(mantissa + 1024), exponent - 25);
}

// Draws the final pass over a target cleared to `background` and returns its texels.
std::vector<Colour> draw_final(const ShaderParams& params, WGPUTextureFormat surface_format, const Colour& background) {
    // Each call makes every resource afresh; only the GPU context is shared between calls.
    const auto& gpu = test::gpu_context();
    const WGPUDevice device = gpu.device.get();
    const gpu::BindGroupLayout texture_layout = create_texture_bind_group_layout(device);
    const gpu::BindGroupLayout uniform_layout = create_uniform_bind_group_layout(device);
    const gpu::ShaderModule module = create_shader_module(device, "shaderpassfinal.wgsl");
    const gpu::RenderPipeline pipeline =
        create_final_pipeline(device, module.get(), texture_layout.get(), uniform_layout.get(), surface_format);

    const TextureBundle new_picture = make_picture(new_texel);
    const TextureBundle old_picture = make_picture(old_texel);
    const gpu::BindGroup new_group = create_texture_bind_group(device, texture_layout.get(), new_picture);
    const gpu::BindGroup old_group = create_texture_bind_group(device, texture_layout.get(), old_picture);
    const gpu::Buffer camera = test::make_uniform("camera", CameraUniform{});
    const gpu::Buffer params_buffer = test::make_uniform("params", params);
    const gpu::BindGroup uniforms =
        create_uniform_bind_group(device, "uniforms", uniform_layout.get(), camera.get(), params_buffer.get());
    const QuadBuffers quad = create_fullscreen_quad(device);
    // A single instance with the identity rotation and unit scale, so the quad covers the target
    // untransformed.
    const SceneInstance identity[] = {{quaternion_xyzw(0, 0, 0, 1), {0, 0}, {0, 0, 0}, {1, 1, 1}}};
    const gpu::Buffer instances = test::make_instances(identity);

    // A half-float surface format is used for the target as it is. Any other format draws into an
    // 8-bit sRGB target, whose stored bytes are encoded colours.
    const WGPUTextureFormat target_format = surface_format == WGPUTextureFormat_RGBA16Float
                                                ? surface_format
                                                : WGPUTextureFormat_BGRA8UnormSrgb;
    const TextureBundle target = test::make_target(SIZE, SIZE, target_format);
    gpu::CommandEncoder encoder = test::make_encoder();
    {
        // A separate clear pass gives the final pass a known destination to blend over.
        const std::array clear{gpu::clear_color_attachment(
            target.view.get(), {background[0], background[1], background[2], background[3]})};
        const auto descriptor = gpu::render_pass_descriptor("clear", clear);
        gpu::RenderPassEncoder pass(wgpuCommandEncoderBeginRenderPass(encoder.get(), &descriptor));
        end_pass(pass);
    }
    auto pass = begin_final_pass(encoder.get(), target.view.get());
    set_instances(pass.get(), instances.get());
    wgpuRenderPassEncoderSetPipeline(pass.get(), pipeline.get());
    set_quad(pass.get(), quad);
    // Group 1 holds the camera and parameters, group 0 the new picture and group 2 the old one.
    set_group(pass.get(), 1, uniforms.get());
    set_group(pass.get(), 0, new_group.get());
    set_group(pass.get(), 2, old_group.get());
    draw_quad(pass.get(), 0, 1);
    end_pass(pass);
    // Waits for the GPU to finish before the target is read.
    test::submit_and_wait(gpu, std::move(encoder));

    std::vector<Colour> texels;
    if (target_format == WGPUTextureFormat_RGBA16Float) {
        const auto bytes = test::read_texture(gpu, target.texture.get());
        // Each texel is eight bytes, two per channel. memcpy reads each half without assuming
        // alignment.
        for (std::size_t i = 0; i < bytes.size(); i += 8) {
            Colour texel{};
            for (std::size_t c = 0; c < 4; ++c) {
                std::uint16_t half = 0;
                std::memcpy(&half, bytes.data() + i + 2 * c, 2);
                texel[c] = half_to_float(half);
            }
            texels.push_back(texel);
        }
    } else {
        for (const auto& rgba : test::read_rgba(target.texture.get())) {
            // The bytes become fractions of 255 with no decoding, so an sRGB target gives encoded
            // values.
            texels.push_back({rgba[0] / 255.0f, rgba[1] / 255.0f, rgba[2] / 255.0f, rgba[3] / 255.0f});
        }
    }
    return texels;
}

float encode(float linear) {
    // The sRGB transfer function: linear below 0.0031308 and a 1/2.4 power above. For example,
    // encode(128 / 255) is about 0.737.
    return linear <= 0.0031308f ? 12.92f * linear : 1.055f * std::pow(linear, 1 / 2.4f) - 0.055f;
}

// Source-alpha blending over a cleared target, as the final pipeline blends.
Colour blend_over(const Colour& source, const Colour& destination) {
    // Nothing is clamped here. With an offset of 0.2 on a full fade, the source alpha is 1.2, the
    // colour is scaled by 1.2 and the destination is weighted -0.2.
    const float a = source[3];
    return {source[0] * a + destination[0] * (1 - a), source[1] * a + destination[1] * (1 - a),
            source[2] * a + destination[2] * (1 - a), a + destination[3] * (1 - a)};
}

// The surface shows (0, 0) at its top-left pixel and (1, 1) at its bottom-right.
void expect_composition(const ShaderParams& params, const std::string& what, float tolerance = 0.01f) {
    // Over transparent black, the expected colour is the source times its alpha, and the expected
    // alpha is the source's.
    const Colour background{0.0f, 0.0f, 0.0f, 0.0f};
    // A half-float target can hold negative values and values above one.
    const std::vector<Colour> texels = draw_final(params, WGPUTextureFormat_RGBA16Float, background);
    const CpuComposer composer{params};
    for (std::uint32_t y = 0; y < SIZE; ++y) {
        for (std::uint32_t x = 0; x < SIZE; ++x) {
            // These are pixel centres, with (0, 0) at the top-left edge of the target.
            const float u = (static_cast<float>(x) + 0.5f) / SIZE;
            const float v = (static_cast<float>(y) + 0.5f) / SIZE;
            const Colour expected = blend_over(composer.compose(u, v), background);
            // The readback is row-major, one Colour per texel.
            const Colour& actual = texels[y * SIZE + x];
            for (std::size_t c = 0; c < 4; ++c) {
                EXPECT_NEAR(actual[c], expected[c], tolerance)
                    << what << ", pixel (" << x << ", " << y << "), channel " << c;
            }
        }
    }
}

TEST(FinalShader, WithoutBlurShowsTheNewPictureUprightOneSampleAPixel) {
    // With no blur each pixel equals one texel, so only half-float rounding is left and the
    // tolerance is tighter.
    expect_composition({.shader_function = 0, .x2 = 0.0f}, "plain", 0.002f);
}

TEST(FinalShader, TheBeatsBlurAveragesNineScaledTapsBrightensAndMakesOpaque) {
    expect_composition({.shader_function = 0, .x2 = 0.05f}, "blur 0.05");
    // A negative strength scales the taps from 1.12 down to 0.88 and dims by 0.97.
    expect_composition({.shader_function = 0, .x2 = -0.03f}, "negative blur");
}

TEST(FinalShader, FadeMixesOldIntoNewClampedToItsEnds) {
    // -0.5 and 2 lie outside 0 to 1 and must match the ends.
    for (const float transition : {-0.5f, 0.0f, 0.3f, 1.0f, 2.0f}) {
        expect_composition({.shader_function = 1, .transition = transition}, "fade " + std::to_string(transition));
    }
}

TEST(FinalShader, SlidePushesTheNewPictureInFromTheRight) {
    // Transition 0 shows only the old picture, and 1 only the new one.
    for (const float transition : {0.0f, 0.5f, 0.8f, 1.0f}) {
        expect_composition({.shader_function = 2, .transition = transition}, "slide " + std::to_string(transition));
    }
}

TEST(FinalShader, BlinkClosesOnTheOldPictureAndOpensOnTheNew) {
    // At 0.5 fade is 0, so the target stays transparent black. 0.25 shows the old picture partly
    // closed, and 0.7 the new one.
    for (const float transition : {0.0f, 0.25f, 0.5f, 0.7f, 1.0f}) {
        expect_composition({.shader_function = 3, .transition = transition}, "blink " + std::to_string(transition));
    }
}

TEST(FinalShader, AnUnknownFunctionGivesTheBrightnessOffsetAloneAndTheOffsetReachesAlpha) {
    expect_composition({.shader_function = 7, .x = 0.25f}, "function 7");
    // -1 reaches the default case as a negative function number.
    expect_composition({.shader_function = -1, .x = 0.5f}, "function -1");
    expect_composition({.shader_function = 0, .x = -0.5f}, "offset -0.5");
    // Here the composed alpha is 1.2, above one.
    expect_composition({.shader_function = 1, .x = 0.2f, .transition = 0.5f, .x2 = 0.02f}, "fade with blur and offset");
}

TEST(FinalShader, OnAnSrgbSurfaceTheComposedColourIsEncoded) {
    // An opaque black background makes blending return the source colour unchanged.
    const std::vector<Colour> texels = draw_final({.shader_function = 0}, WGPUTextureFormat_BGRA8Unorm, {0, 0, 0, 1});
    // Pixel (4, 2) samples texel (4, 2) exactly: red 128/255 linear.
    const Colour& pixel = texels[2 * SIZE + 4];
    // The tolerance of 1.5/255 allows for the 8-bit rounding of the stored encoded value.
    EXPECT_NEAR(pixel[0], encode(128 / 255.0f), 1.5f / 255);
    EXPECT_NEAR(pixel[1], encode(64 / 255.0f), 1.5f / 255);
    EXPECT_NEAR(pixel[2], encode(64 / 255.0f), 1.5f / 255);
}

// The frame that switches to the first slide brings the offset -1/0: every channel becomes
// -infinity, an 8-bit surface clamps it to 0, and source-alpha blending then keeps whatever
// the surface held: no garbage, the picture before it (black at the start of the show).
TEST(FinalShader, MinusInfinityOffsetLeavesAnSrgbSurfaceAsItWas) {
    const Colour background{0.2f, 0.4f, 0.6f, 1.0f};
    const ShaderParams params{.shader_function = 0, .x = -std::numeric_limits<float>::infinity()};
    const std::vector<Colour> texels = draw_final(params, WGPUTextureFormat_BGRA8Unorm, background);
    for (const Colour& texel : texels) {
        // The sRGB target stored the clear colour encoded, so each colour channel is compared with
        // encode(background). Alpha is not compared.
        for (std::size_t c = 0; c < 3; ++c) EXPECT_NEAR(texel[c], encode(background[c]), 1.5f / 255);
    }
}

}  // namespace
}  // namespace zeltra
