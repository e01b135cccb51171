#pragma once
// The uniform the render shaders share; each declares a prefix of it, the final pass all of it.
#include <cstddef>
#include <cstdint>

namespace zeltra {

struct ShaderParams {
    std::int32_t shader_function = 0;  // final pass: which composition function runs
    float time = 0.0f;                 // demo time in seconds
    float x = 0.0f;                    // final pass: brightness offset
    float transition = 0.0f;           // transition progress
    float x2 = 0.0f;                   // final pass: radial-blur amount, 0 = off
};

static_assert(sizeof(ShaderParams) == 20);
static_assert(offsetof(ShaderParams, shader_function) == 0);
static_assert(offsetof(ShaderParams, time) == 4);
static_assert(offsetof(ShaderParams, x) == 8);
static_assert(offsetof(ShaderParams, transition) == 12);
static_assert(offsetof(ShaderParams, x2) == 16);

inline constexpr ShaderParams INITIAL_BACKGROUND_PARAMS{};
// The final pass starts with a faint blur, until the first frame writes its own values.
inline constexpr ShaderParams INITIAL_FINAL_PASS_PARAMS{.x2 = 0.005f};

}  // namespace zeltra
