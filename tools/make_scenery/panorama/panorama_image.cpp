/*
 * Renders the scene into an equirectangular 8-bit sRGB picture. render_panorama checks the sizes,
 * allocates the pixel buffer and builds the waves once. It then starts one thread per hardware
 * thread, and each thread claims rows from a shared atomic counter and hands them to render_row.
 * render_row averages several sample directions across each pixel, sending directions with y >= 0
 * to cloudy_sky and the rest to ocean_radiance, then tone-maps the mean. Each row writes only its
 * own part of the buffer, so the threads share just the counter, the read-only scene and the
 * waves.
 */
#include "panorama/panorama_image.hpp"

#include <glm/vec3.hpp>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>
#include <thread>

#include "base/fatal.hpp"
#include "panorama/ocean.hpp"
#include "panorama/sky.hpp"
#include "panorama/tone_map.hpp"

namespace zeltra::scenery {

namespace {

// u, v in [0, 1] over the picture; v = 0.5 is the horizon.
glm::vec3 direction_at(double u, double v) {
    // u = 0 looks along +z and u = 0.25 along +x; v = 0 gives latitude pi/2 (the zenith) and v = 1
    // gives -pi/2 (the nadir).
    const double longitude = 2.0 * std::numbers::pi * u;
    const double latitude = std::numbers::pi * (0.5 - v);
    return glm::vec3(static_cast<float>(std::cos(latitude) * std::sin(longitude)), static_cast<float>(std::sin(latitude)),
                     static_cast<float>(std::cos(latitude) * std::cos(longitude)));
}

// The sky's clouds and sun are filtered to the sample's footprint, so one sample per pixel
// serves there; the sea's glints are not, and take sea_samples_per_axis^2.
void render_row(const PanoramaScene& scene, const std::vector<Wave>& waves, int sea_samples_per_axis, int row,
                RgbImage& image) {
    // Only rows in the lower half get the extra samples. For height 256, rows 0 to 127 take one
    // sample. Row 128's first sample sits at v = (128 + 0.5 / n) / 256 > 0.5, so the switch falls
    // exactly at the horizon.
    const int samples_per_axis = 2 * row < image.height ? 1 : sea_samples_per_axis;
    // The horizontal angle covered by one sample: a width of 512 with one sample gives 2 pi / 512,
    // about 0.0123 rad, so finer detail is filtered away.
    const float angular_footprint = static_cast<float>(2.0 * std::numbers::pi / image.width / samples_per_axis);
    const double sample_step = 1.0 / samples_per_axis;
    for (int column = 0; column < image.width; ++column) {
        glm::vec3 sum(0.0f);
        for (int sy = 0; sy < samples_per_axis; ++sy) {
            for (int sx = 0; sx < samples_per_axis; ++sx) {
                // Samples sit at sub-pixel cell centres: with two per axis, the offsets are 0.25
                // and 0.75 of a pixel.
                const glm::vec3 direction = direction_at((column + (sx + 0.5) * sample_step) / image.width,
                                                         (row + (sy + 0.5) * sample_step) / image.height);
                // A direction exactly on the horizon (y = 0) counts as sky. The sun's disc is
                // drawn only here, not in reflections.
                sum += direction.y >= 0.0f ? cloudy_sky(scene, direction, angular_footprint, true)
                                           : ocean_radiance(scene, waves, direction, angular_footprint);
            }
        }
        // Samples are averaged in linear radiance before the exposure curve, so a bright glint
        // raises the mean in proportion instead of being clipped first.
        const auto rgb = to_srgb8(sum / static_cast<float>(samples_per_axis * samples_per_axis));
        // Pixels are row-major with 3 bytes each. The cast to size_t comes before the multiply so
        // that large sizes cannot overflow int.
        const std::size_t at = (static_cast<std::size_t>(row) * image.width + column) * 3;
        image.pixels[at] = rgb[0];
        image.pixels[at + 1] = rgb[1];
        image.pixels[at + 2] = rgb[2];
    }
}

}  // namespace

RgbImage render_panorama(const PanoramaScene& scene, int width, int height, int sea_samples_per_axis) {
    check(width > 0 && height > 0 && sea_samples_per_axis > 0, "a panorama needs a positive size and sample count");
    RgbImage image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 3)};
    const std::vector<Wave> waves = make_waves(scene);
    // next_row++ returns the old value atomically, so each row goes to exactly one thread whatever
    // the timing.
    std::atomic<int> next_row{0};
    auto work = [&] {
        // A thread stops once the counter it drew is at or past height; surplus threads exit
        // without rendering.
        for (int row = next_row++; row < height; row = next_row++) render_row(scene, waves, sea_samples_per_axis, row, image);
    };
    {
        // This inner scope makes the jthreads' destructors, which join, run before image is
        // returned.
        std::vector<std::jthread> workers;
        // hardware_concurrency may report 0, and max keeps at least one worker.
        const unsigned thread_count = std::max(1u, std::thread::hardware_concurrency());
        for (unsigned i = 0; i < thread_count; ++i) workers.emplace_back(work);
    }  // the workers join here, before the picture is handed out
    return image;
}

}  // namespace zeltra::scenery
