#pragma once
// The default audio output device, reached through SDL's audio subsystem, which a handle keeps
// initialised: the subsystem is reference-counted, so each handle holds one reference.
#include <cstdint>
#include <optional>

#include "resources/result.hpp"

namespace zeltra {

class OutputDevice {
public:
    // Nothing when SDL has no audio driver to offer or the driver lists no output device.
    static std::optional<OutputDevice> find_default();

    OutputDevice(OutputDevice&& other) noexcept;
    OutputDevice& operator=(OutputDevice&&) = delete;
    OutputDevice(const OutputDevice&) = delete;
    OutputDevice& operator=(const OutputDevice&) = delete;
    ~OutputDevice();

private:
    OutputDevice() = default;
    bool holds_subsystem_ = true;
};

struct OutputConfig {
    std::uint16_t channels = 0;
    std::uint32_t sample_rate = 0;
};

// The device's own channel count and rate. Only some SDL drivers can tell them (PulseAudio,
// PipeWire, WASAPI, Core Audio); the others give an error naming the driver.
Result<OutputConfig> default_output_config(const OutputDevice& device);

}  // namespace zeltra
