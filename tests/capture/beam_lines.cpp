/*
 * Works out from the scene's own figures which pixels lie near each beam's axis. camera_at places
 * the eye for a time and beam_direction swings each beam. beam_bands then walks each beam from its
 * corner in fixed steps, projects every point with on_screen, and joins each pair of neighbouring
 * projected points with mark_segment. A point behind the eye, or too close to it, breaks the line,
 * so no segment is drawn through it.
 */
#include "capture/beam_lines.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include <glm/glm.hpp>

#include "demo/frame/render_size.hpp"

namespace zeltra::test {
namespace {

using Vector = glm::dvec3;

constexpr double PI = std::numbers::pi;
// Kept as int so that pixel bounds can be clamped and indexed in signed arithmetic.
constexpr int WIDTH = static_cast<int>(RENDER_WIDTH);
constexpr int HEIGHT = static_cast<int>(RENDER_HEIGHT);

struct Beam {
    double azimuth;  // of the axis the beam leans about, before the sway
    double lean_sin_swing, lean_cos_swing;  // degrees, times sin(7t) and cos(7t)
    Vector corner;
};

// One beam rises from each corner of the square base. Without sway, the azimuth points it at the
// middle: for 0.75π from (0,0,0), the direction's x and y are both +sin(lean)·0.707.
constexpr std::array<Beam, BEAM_COUNT> BEAMS{{
    {0.75 * PI, 0, 10, {0, 0, 0}},
    {0.25 * PI, 10, 0, {0, 100, 0}},
    {1.25 * PI, -10, 0, {100, 0, 0}},
    {1.75 * PI, 0, -10, {100, 100, 0}},
}};

// Far enough along a beam to leave the volume from any corner.
constexpr double BEAM_LENGTH = 160.0;
// With a length of 160 this gives 81 points, along = 0, 2, …, 160, which is 2.0 exactly, so the
// last point is reached.
constexpr double BEAM_STEP = 2.0;

struct Camera {
    Vector eye, forward, across, up;  // the screen's x runs along `across`, its y along `up`
};

// A right-handed turn, so positive angles take x towards y.
Vector turned_about_z(Vector v, double angle) {
    return {std::cos(angle) * v.x - std::sin(angle) * v.y, std::sin(angle) * v.x + std::cos(angle) * v.y, v.z};
}

// A right-handed turn about y, so a negative angle lifts the x axis upwards.
Vector turned_about_y(Vector v, double angle) {
    return {std::cos(angle) * v.x + std::sin(angle) * v.z, v.y, -std::sin(angle) * v.x + std::cos(angle) * v.z};
}

Camera camera_at(double seconds) {
    // Tilts each axis by -0.4 about y and then turns it by `seconds` about z. The forward axis
    // becomes (cos 0.4, 0, sin 0.4) before the turn, which looks up.
    const auto frame_axis = [&](Vector v) { return turned_about_z(turned_about_y(v, -0.4), seconds); };
    // The eye sits 70 from the volume's middle (50, 50) and travels round it one radian per
    // second.
    return {.eye = turned_about_z({-70, 0, 13}, seconds) + Vector(50, 50, 0),
            .forward = frame_axis({1, 0, 0}),
            .across = frame_axis({0, 1, 0}),
            .up = frame_axis({0, 0, 1})};
}

// Pixel coordinates of a point in front of the eye: the ray through (x, y) of the 16:9 screen
// leaves the eye along (1.5, x 16/9, y) in the eye's frame, y up.
std::optional<glm::dvec2> on_screen(const Camera& camera, Vector point) {
    const Vector seen = point - camera.eye;
    const double depth = glm::dot(seen, camera.forward);
    // Points at a depth of 1 or less would divide by a tiny or negative depth, so they count as
    // off screen.
    if (depth <= 1.0) return std::nullopt;
    // For example, depth 10 and an `across` of 5 give x = 1.5·5/10·9/16 ≈ 0.42, which is pixel
    // 0.71·WIDTH.
    const double x = 1.5 * glm::dot(seen, camera.across) / depth * 9.0 / 16.0;
    const double y = 1.5 * glm::dot(seen, camera.up) / depth;
    // Screen y runs up but pixel rows run down, hence 1 - y.
    return glm::dvec2((x + 1) / 2 * WIDTH, (1 - y) / 2 * HEIGHT);
}

Vector beam_direction(const Beam& beam, double seconds) {
    const double s7 = std::sin(7 * seconds), c7 = std::cos(7 * seconds);
    const double azimuth = 0.2 * s7 + beam.azimuth;
    // The lean is from the vertical: for beam 0 at s7 = 0 and c7 = 1 it is 50 + 10 = 60 degrees.
    const double lean = (50 + beam.lean_sin_swing * s7 + beam.lean_cos_swing * c7) * PI / 180;
    return {std::sin(lean) * std::sin(azimuth), -std::sin(lean) * std::cos(azimuth), std::cos(lean)};
}

void mark_segment(std::vector<bool>& near, glm::dvec2 from, glm::dvec2 to, double width) {
    const glm::dvec2 along = to - from;
    // Keeps a zero-length segment, whose two ends project to the same point, from dividing by
    // zero. It then marks a disc around that point.
    const double length_squared = std::max(glm::dot(along, along), 1e-9);
    // The box is the segment's extent widened by `width` and clamped to the screen, so off-screen
    // ends cost nothing.
    const int x_begin = std::max(0, static_cast<int>(std::floor(std::min(from.x, to.x) - width)));
    const int x_end = std::min(WIDTH - 1, static_cast<int>(std::ceil(std::max(from.x, to.x) + width)));
    const int y_begin = std::max(0, static_cast<int>(std::floor(std::min(from.y, to.y) - width)));
    const int y_end = std::min(HEIGHT - 1, static_cast<int>(std::ceil(std::max(from.y, to.y) + width)));
    for (int y = y_begin; y <= y_end; ++y) {
        for (int x = x_begin; x <= x_end; ++x) {
            const glm::dvec2 centre(x + 0.5, y + 0.5);
            // The projection is clamped to the segment's ends, so each band ends in a round cap
            // rather than running past the point.
            const double along_share = std::clamp(glm::dot(centre - from, along) / length_squared, 0.0, 1.0);
            if (glm::length(centre - (from + along_share * along)) <= width) {
                near[static_cast<std::size_t>(y) * WIDTH + x] = true;
            }
        }
    }
}

}  // namespace

BeamBands beam_bands(std::size_t beams, double seconds, double width) {
    const Camera camera = camera_at(seconds);
    BeamBands bands;
    for (std::size_t k = 0; k < BEAM_COUNT; ++k) {
        // Every beam's vector is sized, even those at or past `beams`, so callers can index all
        // BEAM_COUNT of them.
        bands.near[k].assign(RENDER_WIDTH * RENDER_HEIGHT, false);
        if (k >= beams) continue;
        const Vector direction = beam_direction(BEAMS[k], seconds);
        std::optional<glm::dvec2> previous;
        for (double along = 0; along <= BEAM_LENGTH; along += BEAM_STEP) {
            const auto point = on_screen(camera, BEAMS[k].corner + along * direction);
            // A segment is drawn only when both of its ends project onto the screen.
            if (previous && point) mark_segment(bands.near[k], *previous, *point, width);
            previous = point;
        }
    }
    return bands;
}

}  // namespace zeltra::test
