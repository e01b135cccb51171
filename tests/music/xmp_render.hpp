#pragma once
// Plays a module with libxmp one tick at a time, scaled as the demo's player scales it
// (amplification 0 and full stereo separation: the channel mix times 0.25, linear panning).
#include <xmp.h>

#include <cstdint>
#include <span>
#include <vector>

namespace zeltra::testing {

struct RenderedTick {
    int position = 0;
    int row = 0;
    int tick = 0;                    // within the row
    std::int64_t first_frame = 0;    // stereo frames rendered before this tick
    std::span<const std::int16_t> samples;  // interleaved left, right
};

class XmpRender {
public:
    XmpRender(const std::vector<std::uint8_t>& module, int sample_rate);
    ~XmpRender();
    XmpRender(const XmpRender&) = delete;
    XmpRender& operator=(const XmpRender&) = delete;

    bool loaded() const { return loaded_; }
    RenderedTick next();
    double seconds_of(std::int64_t frames) const { return static_cast<double>(frames) / sample_rate_; }

private:
    xmp_context context_;
    int sample_rate_;
    bool loaded_ = false;
    std::int64_t frames_ = 0;
};

}  // namespace zeltra::testing
