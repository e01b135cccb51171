#pragma once
// The sea below the horizon: a plane seen from above, shaped by long swell waves and a fractal
// chop, lit by the sky it reflects (Fresnel), the dark water beneath and glints of the sun.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <vector>

#include "panorama/scene.hpp"

namespace zeltra::scenery {

struct Wave {
    glm::vec2 direction;  // unit, horizontal (x, z)
    float wavenumber;     // radians per metre
    float amplitude;      // metres
    float phase;
};

// The swell of the scene's sea: a few long waves travelling roughly downwind.
std::vector<Wave> make_waves(const PanoramaScene& scene);

// Radiance seen in `direction` (below the horizon); `angular_footprint` is the angle one
// sample covers, in radians, so that waves finer than a sample turn into roughness.
glm::vec3 ocean_radiance(const PanoramaScene& scene, const std::vector<Wave>& waves, glm::vec3 direction,
                         float angular_footprint);

}  // namespace zeltra::scenery
