#pragma once
// The perspective camera of the scenes and the view-projection the shaders receive.
#include <cstddef>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace zeltra {

struct CameraSetup {
    glm::vec3 eye;
    glm::vec3 target;
    glm::vec3 up;
    float aspect;  // width / height
    float fovy;    // vertical, in degrees
    float znear;
    float zfar;
};

static_assert(sizeof(CameraSetup) == 13 * sizeof(float));

inline constexpr CameraSetup INITIAL_CAMERA_SETUP{
    .eye = {0.0f, 0.0f, 10.0f},
    .target = {0.0f, 0.0f, 0.0f},
    .up = {0.0f, 1.0f, 0.0f},
    .aspect = 16.0f / 9.0f,
    .fovy = 45.0f,
    .znear = 0.1f,
    .zfar = 100.0f,
};

// Byte for byte the shaders' uniform `Camera`.
struct CameraUniform {
    glm::mat4 view_proj{1.0f};
};

static_assert(sizeof(CameraUniform) == 64);

// Deliberately not the usual OpenGL-to-WebGPU depth remap: this one also adds half of z to w,
// which shrinks everything to about two thirds and keeps every distant point in front of the
// far plane. The look of the camera scenes rests on it.
inline constexpr glm::mat4 DEPTH_REMAP_MATRIX{
    glm::vec4(1.0f, 0.0f, 0.0f, 0.0f),
    glm::vec4(0.0f, 1.0f, 0.0f, 0.0f),
    glm::vec4(0.0f, 0.0f, 0.5f, 0.5f),
    glm::vec4(0.0f, 0.0f, 0.0f, 1.0f),
};

// view_proj = DEPTH_REMAP_MATRIX x (perspective x right-handed look-at). Stops the program
// when the camera's field of view, aspect or planes admit no projection.
void update_view_proj(CameraUniform& uniform, const CameraSetup& camera);

}  // namespace zeltra
