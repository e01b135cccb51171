/*
 * Turns a polygon mesh into OBJ text in one pass over the polygons. Each normal and texture
 * coordinate is formatted and looked up in its own TextTable, so identical lines share one index,
 * while face lines collect in a separate string. The header, positions, shared tables and faces
 * are joined only afterwards, because the tables must precede the faces that refer to them.
 */
#include "bolt/obj_text.hpp"

#include <fmt/format.h>

#include <cmath>
#include <unordered_map>
#include <vector>

namespace zeltra::scenery {

namespace {

// Values are shared when their written text is equal, so equal-looking lines never repeat.
class TextTable {
public:
    // The 1-based index of `text`, added at the end when new.
    std::size_t index_of(std::string text) {
        // try_emplace leaves an existing entry untouched, so a repeated line keeps its first
        // index; OBJ indices start at 1.
        const auto [place, added] = indices_.try_emplace(text, lines_.size() + 1);
        if (added) lines_.push_back(std::move(text));
        return place->second;
    }
    const std::vector<std::string>& lines() const { return lines_; }

private:
    std::unordered_map<std::string, std::size_t> indices_;
    std::vector<std::string> lines_;
};

// Fixed-point text without a minus sign on values that round to zero.
std::string fixed(float value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    double rounded = std::round(static_cast<double>(value) * scale) / scale;
    // -0.00001 at 4 decimals rounds to -0.0, which would print as -0.0000 and miss the 0.0000
    // line.
    if (rounded == 0.0) rounded = 0.0;
    return fmt::format("{:.{}f}", rounded, decimals);
}

}  // namespace

std::string to_obj_text(const MeshPolygons& mesh, std::string_view object_name, std::string_view comment) {
    TextTable tex_coords;
    TextTable normals;
    std::string faces;
    for (const MeshPolygon& polygon : mesh.polygons) {
        const std::size_t normal = normals.index_of(
            fmt::format("vn {} {} {}", fixed(polygon.normal.x, 4), fixed(polygon.normal.y, 4), fixed(polygon.normal.z, 4)));
        faces += "f";
        for (const MeshCorner& corner : polygon.corners) {
            const std::size_t tex = tex_coords.index_of(
                fmt::format("vt {} {}", fixed(corner.tex_coords.x, 6), fixed(corner.tex_coords.y, 6)));
            // Positions are 0-based in MeshCorner but 1-based in OBJ; all corners of a polygon
            // share its flat normal.
            faces += fmt::format(" {}/{}/{}", corner.position + 1, tex, normal);
        }
        faces += "\n";
    }

    std::string text = fmt::format("# {}\n# {} positions, {} polygons\no {}\n", comment, mesh.positions.size(),
                                   mesh.polygons.size(), object_name);
    for (const glm::vec3& p : mesh.positions) text += fmt::format("v {} {} {}\n", fixed(p.x, 6), fixed(p.y, 6), fixed(p.z, 6));
    for (const std::string& line : tex_coords.lines()) text += line + "\n";
    for (const std::string& line : normals.lines()) text += line + "\n";
    text += "s 0\n";
    text += faces;
    return text;
}

}  // namespace zeltra::scenery
