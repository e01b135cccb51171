#include "bolt/capsule_mesh.hpp"

#include <glm/geometric.hpp>

#include <cmath>
#include <numbers>

#include "base/fatal.hpp"

namespace zeltra::scenery {

namespace {

// One cross-section of the bolt, from the rear tip to the front tip; a tip has radius 0.
struct ProfileRing {
    float x;
    float radius;
    std::uint32_t first_position;  // the ring's corner 0, or the tip's single position
    float v = 0.0f;                // texture coordinate along the bolt, by arc length
};

// Tube rings first, then the front cap, then the rear cap: written in that order, listed
// here from rear to front so that neighbours in the list are neighbours on the surface.
std::vector<ProfileRing> make_profile(const CapsuleShape& shape) {
    const std::uint32_t tube_rings = shape.tube_bands + 1;
    const std::uint32_t cap_rings = shape.cap_bands;
    const std::uint32_t front_cap_first = tube_rings * shape.segments;
    const std::uint32_t rear_cap_first = front_cap_first + cap_rings * shape.segments + 1;

    // Ring k of a cap lies at latitude k / (cap_bands + 1) of a quarter turn; the last is the tip.
    auto cap_ring = [&](std::uint32_t k, float tube_end, float direction, std::uint32_t first) {
        const double latitude = std::numbers::pi / 2.0 * k / (cap_rings + 1);
        const float radius = k > cap_rings ? 0.0f : shape.radius * static_cast<float>(std::cos(latitude));
        return ProfileRing{tube_end + direction * shape.cap_length * static_cast<float>(std::sin(latitude)), radius,
                           first};
    };

    std::vector<ProfileRing> profile;
    profile.push_back(cap_ring(cap_rings + 1, 0.0f, -1.0f, rear_cap_first + cap_rings * shape.segments));
    for (std::uint32_t k = cap_rings; k >= 1; --k)
        profile.push_back(cap_ring(k, 0.0f, -1.0f, rear_cap_first + (k - 1) * shape.segments));
    for (std::uint32_t i = 0; i < tube_rings; ++i)
        profile.push_back({shape.tube_length * static_cast<float>(i) / static_cast<float>(shape.tube_bands),
                           shape.radius, i * shape.segments});
    for (std::uint32_t k = 1; k <= cap_rings; ++k)
        profile.push_back(cap_ring(k, shape.tube_length, 1.0f, front_cap_first + (k - 1) * shape.segments));
    profile.push_back(cap_ring(cap_rings + 1, shape.tube_length, 1.0f, front_cap_first + cap_rings * shape.segments));

    float length = 0.0f;
    for (std::size_t i = 1; i < profile.size(); ++i) {
        length += std::hypot(profile[i].x - profile[i - 1].x, profile[i].radius - profile[i - 1].radius);
        profile[i].v = length;
    }
    for (ProfileRing& ring : profile) ring.v /= length;
    return profile;
}

glm::vec3 ring_corner(const ProfileRing& ring, std::uint32_t j, std::uint32_t segments) {
    const double angle = 2.0 * std::numbers::pi * j / segments;
    return {ring.x, ring.radius * static_cast<float>(std::sin(angle)), ring.radius * static_cast<float>(std::cos(angle))};
}

// Newell's normal: exact for planar polygons, whatever their corner count.
glm::vec3 polygon_normal(const std::vector<MeshCorner>& corners, const std::vector<glm::vec3>& positions) {
    glm::vec3 sum(0.0f);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const glm::vec3& a = positions[corners[i].position];
        const glm::vec3& b = positions[corners[(i + 1) % corners.size()].position];
        sum += glm::vec3((a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y));
    }
    return glm::normalize(sum);
}

}  // namespace

MeshPolygons make_capsule(const CapsuleShape& shape) {
    check(shape.segments >= 3 && shape.tube_bands >= 1, "a capsule needs 3 segments and one tube band");
    const std::vector<ProfileRing> profile = make_profile(shape);
    const std::uint32_t segments = shape.segments;

    MeshPolygons mesh;
    std::uint32_t position_count = 0;
    for (const ProfileRing& ring : profile) position_count += ring.radius > 0.0f ? segments : 1;
    mesh.positions.resize(position_count);
    for (const ProfileRing& ring : profile) {
        if (ring.radius > 0.0f) {
            for (std::uint32_t j = 0; j < segments; ++j) mesh.positions[ring.first_position + j] = ring_corner(ring, j, segments);
        } else {
            mesh.positions[ring.first_position] = {ring.x, 0.0f, 0.0f};
        }
    }

    // Column `segments` repeats column 0 in position but not in u, so the texture does not wrap.
    auto corner = [&](const ProfileRing& ring, std::uint32_t j) {
        if (ring.radius == 0.0f)
            return MeshCorner{ring.first_position, {(static_cast<float>(j) + 0.5f) / static_cast<float>(segments), ring.v}};
        return MeshCorner{ring.first_position + j % segments, {static_cast<float>(j) / static_cast<float>(segments), ring.v}};
    };
    // Faces follow the positions' order: the tube's bands first, then the front cap, then the
    // rear cap, so the first face starts at the first position.
    const std::size_t band_count = profile.size() - 1;
    const std::size_t first_tube_band = shape.cap_bands + 1;
    for (std::size_t b = 0; b < band_count; ++b) {
        const std::size_t band = (first_tube_band + b) % band_count;
        const ProfileRing& rear = profile[band];
        const ProfileRing& front = profile[band + 1];
        for (std::uint32_t j = 0; j < segments; ++j) {
            MeshPolygon polygon;
            if (rear.radius == 0.0f)
                polygon.corners = {corner(rear, j), corner(front, j), corner(front, j + 1)};
            else if (front.radius == 0.0f)
                polygon.corners = {corner(rear, j), corner(front, j), corner(rear, j + 1)};
            else
                polygon.corners = {corner(rear, j), corner(front, j), corner(front, j + 1), corner(rear, j + 1)};
            polygon.normal = polygon_normal(polygon.corners, mesh.positions);
            mesh.polygons.push_back(std::move(polygon));
        }
    }
    return mesh;
}

}  // namespace zeltra::scenery
