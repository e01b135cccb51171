// The program's resident memory: after start-up, set against the bytes of the GPU objects it
// holds (a software driver keeps them in host memory) plus the runtime's baseline, and sampled over a
// long run to show whether it stays flat.
//
//   build/bench/app/memory_record [SECONDS [SAMPLE_SECONDS]]      (600 and 5 by default)
//
// with VK_ICD_FILENAMES=/usr/share/vulkan/icd.d/lvp_icd.json on a machine without a GPU.
//
// It starts its own Xvfb display and PulseAudio null sink. The baseline is this tool's own
// resident memory once it holds what the program holds before its demo state: the same
// libraries, a window, a device and a configured surface that has presented a frame.
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "app/event_loop.hpp"
#include "app/surface_settings.hpp"
#include "app/window.hpp"
#include "app/window_surface.hpp"
#include "base/fatal.hpp"
#include "demo/frame/render_size.hpp"
#include "demo/geometry/instance_scatter.hpp"
#include "demo/smoke/smoke_simulation.hpp"
#include "gpu/device_setup.hpp"
#include "gpu/surface_configuration.hpp"
#include "headless/child_process.hpp"
#include "headless/headless_session.hpp"

namespace zeltra {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr double MB = 1e6;
constexpr double TARGET_BYTES = 4.0 * RENDER_WIDTH * RENDER_HEIGHT;
constexpr double VOXELS = double{SMOKE_GRID_SIZE} * SMOKE_GRID_SIZE * SMOKE_GRID_SIZE;
constexpr double INSTANCE_RECORD_BYTES = 76.0;
constexpr double MODEL_BYTES = 2304.0 * 32.0 + 3648.0 * 4.0;  // vertices and indices of "pewpew.obj"

struct HeldObjects {
    const char* what;
    double count;
    double bytes_each;
};

// What the demo state and the shell hold on the GPU; the small uniform buffers are left out.
constexpr HeldObjects GPU_OBJECTS[] = {
    {"slides, 1920 x 1080 x 4", 24, TARGET_BYTES},
    {"ocean panorama, 4096 x 2048 x 4", 1, 4096.0 * 2048.0 * 4.0},
    {"render targets and depth texture, 1920 x 1080 x 4", 5, TARGET_BYTES},
    {"smoke volumes of 16-byte texels (Rgba32Float, Rgba32Uint)", 3, 16.0 * VOXELS},
    {"smoke volumes of 4-byte texels (R32Float)", 2, 4.0 * VOXELS},
    {"instance and model buffers", 1,
     INSTANCE_RECORD_BYTES * (QUAD_INSTANCE_COUNT + CD_INSTANCE_COUNT + STARWARS_INSTANCE_COUNT) + MODEL_BYTES},
};

// The "kB" fields of /proc/PID/status, in bytes.
std::map<std::string, double> memory_status(const std::string& pid) {
    std::ifstream file("/proc/" + pid + "/status");
    std::map<std::string, double> fields;
    for (std::string line; std::getline(file, line);) {
        if (!line.ends_with(" kB")) continue;
        const auto colon = line.find(':');
        fields[line.substr(0, colon)] = std::stod(line.substr(colon + 1)) * 1000.0;
    }
    return fields;
}

// What the program holds before build_demo_state, made the way it makes it.
struct BareRuntime {
    EventLoop loop;
    SharedWindow window = create_window();
    gpu::Instance instance = gpu::create_instance();
    WindowSurface surface = create_window_surface(instance.get(), window);
    gpu::Adapter adapter;
    gpu::Device device;

    BareRuntime() {
        auto options = gpu::default_adapter_options();
        options.powerPreference = WGPUPowerPreference_HighPerformance;
        options.backendType = native_backend();
        options.compatibleSurface = surface.surface.get();
        adapter = std::move(gpu::request_adapter(instance.get(), options).object);
        check(static_cast<bool>(adapter), "no adapter can present to the window");
        device = std::move(gpu::request_device(instance.get(), adapter.get()).object);
        check(static_cast<bool>(device), "no device");

        WGPUSurfaceCapabilities capabilities{};
        check(wgpuSurfaceGetCapabilities(surface.surface.get(), adapter.get(), &capabilities) == WGPUStatus_Success,
              "the surface's capabilities cannot be read");
        const auto choice = std::get<SurfaceChoice>(
            choose_surface_settings({capabilities.formats, capabilities.formatCount},
                                    {capabilities.presentModes, capabilities.presentModeCount},
                                    {capabilities.alphaModes, capabilities.alphaModeCount}));
        wgpuSurfaceCapabilitiesFreeMembers(capabilities);
        const auto size = inner_size(window.get());
        const gpu::SurfaceSettings settings{choice.format, size.width, size.height, choice.present_mode,
                                            choice.alpha_mode};
        const WGPUTextureFormat view_format = choice.format;
        configure_window_surface(surface, gpu::surface_configuration(device.get(), settings, {&view_format, 1}));

        WGPUSurfaceTexture frame{};
        wgpuSurfaceGetCurrentTexture(surface.surface.get(), &frame);
        const gpu::Texture texture(frame.texture);
        wgpuSurfacePresent(surface.surface.get());
    }
};

double gpu_object_bytes() {
    double total = 0.0;
    for (const auto& objects : GPU_OBJECTS) {
        const double bytes = objects.count * objects.bytes_each;
        fmt::print("  {:>8.1f} MB  {} x {}\n", bytes / MB, objects.count, objects.what);
        total += bytes;
    }
    fmt::print("  {:>8.1f} MB  GPU objects in all\n", total / MB);
    return total;
}

// Waits for the program's first "frames per second" record: by then it has drawn for a second.
bool wait_for_first_frames(headless::ChildProcess& program, const std::string& stderr_path) {
    const auto deadline = Clock::now() + 5min;
    while (Clock::now() < deadline && program.running()) {
        if (headless::read_file(stderr_path).find(" frames per second") != std::string::npos) return true;
        std::this_thread::sleep_for(100ms);
    }
    return false;
}

int record(std::chrono::seconds duration, std::chrono::seconds sample_interval) {
    const headless::VirtualDisplay display;
    const headless::NullSoundServer sound;
    setenv("DISPLAY", display.name().c_str(), 1);

    fmt::print("GPU objects the show holds:\n");
    const double gpu_bytes = gpu_object_bytes();
    // Kept to the end: releasing its connection would reset the display.
    [[maybe_unused]] const auto* bare_runtime = new BareRuntime;
    const auto own = memory_status("self");
    const double baseline = own.at("VmRSS");
    fmt::print("runtime baseline: {:.1f} MB (libraries {:.1f} MB, anonymous {:.1f} MB, shared {:.1f} MB)\n",
               baseline / MB, own.at("RssFile") / MB, own.at("RssAnon") / MB, own.at("RssShmem") / MB);

    const std::string stderr_path = "/tmp/memory_record_program_" + std::to_string(getpid()) + ".stderr";
    headless::ProcessOptions options;
    options.arguments = {ZELTRA_PROGRAM};
    options.environment_changes = sound.environment();
    options.environment_changes.push_back("ZELTRA_LOG=info");
    options.stderr_path = stderr_path;
    headless::ChildProcess program(options);
    const std::string pid = std::to_string(program.pid());
    if (!wait_for_first_frames(program, stderr_path)) {
        fmt::print(stderr, "the program drew no frames:\n{}", headless::read_file(stderr_path));
        return EXIT_FAILURE;
    }

    const auto started = memory_status(pid);
    const double after_start = started.at("VmRSS");
    const double goal = 1.3 * gpu_bytes + baseline;
    fmt::print("after start-up: {:.1f} MB (libraries {:.1f}, anonymous {:.1f}, shared {:.1f}); peak {:.1f} MB\n",
               after_start / MB, started.at("RssFile") / MB, started.at("RssAnon") / MB,
               started.at("RssShmem") / MB, started.at("VmHWM") / MB);
    fmt::print("  = baseline + {:.2f} x GPU objects; goal at most 1.3 x GPU objects + baseline = {:.1f} MB: {}\n",
               (after_start - baseline) / gpu_bytes, goal / MB, after_start <= goal ? "met" : "missed");

    // Growth is the last sample against the one at a minute; the highest shows passing peaks
    // (a scene's first frames compile its shaders) apart from it.
    fmt::print("seconds  resident MB\n");
    const auto start = Clock::now();
    double at_first_minute = 0.0;
    double last = 0.0;
    double highest_later = 0.0;
    for (auto elapsed = 0s; elapsed <= duration && program.running(); elapsed += sample_interval) {
        std::this_thread::sleep_until(start + elapsed);
        last = memory_status(pid)["VmRSS"];
        fmt::print("{:>7}  {:.1f}\n", elapsed.count(), last / MB);
        std::fflush(stdout);
        if (elapsed <= 60s) at_first_minute = last;
        if (elapsed > 60s) highest_later = std::max(highest_later, last);
    }
    if (!program.running()) {
        fmt::print(stderr, "the program ended early:\n{}", headless::read_file(stderr_path));
        return EXIT_FAILURE;
    }
    if (highest_later > 0.0) {
        const double growth = 100.0 * (last - at_first_minute) / at_first_minute;
        fmt::print("growth after the first minute: {:.2f} % ({:.1f} to {:.1f} MB, highest {:.1f} MB); "
                   "goal under 2 %: {}\n",
                   growth, at_first_minute / MB, last / MB, highest_later / MB, growth < 2.0 ? "met" : "missed");
    }
    std::remove(stderr_path.c_str());
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace zeltra

int main(int argc, char** argv) {
    const std::chrono::seconds duration{argc > 1 ? std::atoi(argv[1]) : 600};
    const std::chrono::seconds sample_interval{argc > 2 ? std::atoi(argv[2]) : 5};
    return zeltra::record(duration, sample_interval);
}
