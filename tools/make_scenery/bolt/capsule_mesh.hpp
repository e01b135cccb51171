#pragma once
// The laser bolt: a tube along +x closed by two rounded caps, as polygons with flat normals.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace zeltra::scenery {

struct CapsuleShape {
    std::uint32_t segments = 32;     // corners around the axis
    std::uint32_t tube_bands = 4;    // quad bands along the straight part
    std::uint32_t cap_bands = 7;     // quad bands of each cap before its tip fan
    float radius = 1.0f;
    float tube_length = 12.0f;       // the tube runs from x = 0 to x = tube_length
    float cap_length = 2.5f;         // how far each cap reaches beyond the tube
};

struct MeshCorner {
    std::uint32_t position;  // 0-based index into MeshPolygons::positions
    glm::vec2 tex_coords;
};

// A flat polygon: 3 or 4 corners, counter-clockwise seen from outside.
struct MeshPolygon {
    std::vector<MeshCorner> corners;
    glm::vec3 normal;
};

struct MeshPolygons {
    std::vector<glm::vec3> positions;
    std::vector<MeshPolygon> polygons;
};

// Positions: the tube's rings from x = 0, then the front cap's rings and tip, then the rear
// cap's; each ring starts at +z and turns towards +y. Polygons go band by band in the same
// order. Texture coordinates: u once around, v from the rear tip to the front tip.
MeshPolygons make_capsule(const CapsuleShape& shape);

}  // namespace zeltra::scenery
