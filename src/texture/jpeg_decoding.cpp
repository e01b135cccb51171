#include <turbojpeg.h>

#include <memory>

#include "texture/image_decoding.hpp"

namespace zeltra {

namespace {

struct DecompressorRelease {
    void operator()(void* handle) const { tjDestroy(handle); }
};
using Decompressor = std::unique_ptr<void, DecompressorRelease>;

MessageError decoder_error(tjhandle handle) { return {tjGetErrorStr2(handle)}; }

}  // namespace

Result<DecodedImage> decode_jpeg(std::span<const std::uint8_t> bytes) {
    const Decompressor decompressor(tjInitDecompress());
    if (!decompressor) return MessageError{tjGetErrorStr2(nullptr)};
    tjhandle handle = decompressor.get();

    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colourspace = 0;
    const auto size = static_cast<unsigned long>(bytes.size());
    if (tjDecompressHeader3(handle, bytes.data(), size, &width, &height, &subsampling, &colourspace) != 0) {
        return decoder_error(handle);
    }
    DecodedImage image{static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height), {}};
    image.rgba.resize(std::size_t{4} * image.width * image.height);
    // RGBA output fills alpha with 255 and spreads grey over R, G and B. A warning (data cut
    // short, say) counts as a failure: the decoder would otherwise fill in grey.
    if (tjDecompress2(handle, bytes.data(), size, image.rgba.data(), width, 0, height, TJPF_RGBA,
                      TJFLAG_STOPONWARNING) != 0) {
        return decoder_error(handle);
    }
    return image;
}

}  // namespace zeltra
