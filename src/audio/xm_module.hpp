#pragma once
// An XM module parsed by libxmp, not yet playing; the player takes it over.
#include <cstdint>
#include <memory>
#include <span>

#include "audio/song_layout.hpp"
#include "resources/result.hpp"

namespace zeltra {

class XmModule {
public:
    const SongLayout& layout() const { return layout_; }
    int channel_count() const { return channel_count_; }

private:
    struct ContextRelease {
        void operator()(char* context) const;
    };
    using Context = std::unique_ptr<char, ContextRelease>;  // libxmp's xmp_context is a char*

    XmModule(Context context, SongLayout layout, int channel_count);

    Context context_;
    SongLayout layout_;
    int channel_count_;

    friend Result<XmModule> parse_xm(std::span<const std::uint8_t> bytes);
    friend class XmPlayer;
};

// The module in `bytes`, or why they are not a playable XM module.
Result<XmModule> parse_xm(std::span<const std::uint8_t> bytes);

}  // namespace zeltra
