// Start-up's image work: all 25 embedded pictures (24 slides and the ocean panorama), decoded
// only (the floor set by the decoders), and decoded plus uploaded as textures.
// Run with VK_ICD_FILENAMES pointing at a Vulkan driver (lavapipe on machines without a GPU).
#include <benchmark/benchmark.h>

#include <vector>

#include "shared/embedded_pictures.hpp"
#include "support/gpu_context.hpp"
#include "support/readback.hpp"
#include "texture/image_decoding.hpp"
#include "texture/image_texture.hpp"

namespace zeltra {
namespace {

void decode_all_images(benchmark::State& state) {
    const auto images = bench::embedded_pictures();
    std::int64_t bytes = 0;
    for (auto _ : state) bytes += static_cast<std::int64_t>(bench::decode_on_one_core(images));
    state.SetBytesProcessed(bytes);
    state.counters["images"] = static_cast<double>(images.size());
}
BENCHMARK(decode_all_images)->Unit(benchmark::kMillisecond);

void decode_and_upload_all_images(benchmark::State& state) {
    const auto images = bench::embedded_pictures();
    const auto& gpu = test::gpu_context();
    for (auto _ : state) {
        std::vector<TextureBundle> textures;
        for (const auto* image : images) {
            textures.push_back(texture_from_image_bytes(gpu.device.get(), gpu.queue.get(), image->contents, image->path,
                                                        WGPUTextureFormat_BGRA8UnormSrgb, WGPUAddressMode_ClampToEdge,
                                                        WGPUAddressMode_ClampToEdge)
                                   .value_or_stop());
        }
        // The uploads count only once the queue has carried them out.
        test::submit_and_wait(gpu, gpu::CommandEncoder(wgpuDeviceCreateCommandEncoder(gpu.device.get(), nullptr)));
    }
}
BENCHMARK(decode_and_upload_all_images)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zeltra
