#pragma once
// The sky dome: a blue gradient, a glow around the sun and a layer of fractal clouds.
#include <glm/vec3.hpp>

#include "panorama/scene.hpp"

namespace zeltra::scenery {

// The cloudless sky in `direction`, without the sun's disc; below the horizon the horizon's
// colour.
glm::vec3 clear_sky(const PanoramaScene& scene, glm::vec3 direction);

// The sky with its clouds; `angular_footprint` is the angle one sample covers, in radians.
// The sun's disc is drawn only when `with_sun_disc` (reflections draw their own glitter).
glm::vec3 cloudy_sky(const PanoramaScene& scene, glm::vec3 direction, float angular_footprint, bool with_sun_disc);

}  // namespace zeltra::scenery
