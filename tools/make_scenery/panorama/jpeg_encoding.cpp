/*
 * Compresses an RGB image to JPEG bytes with TurboJPEG, then copies the output the library
 * allocated into a vector.
 */
#include "panorama/jpeg_encoding.hpp"

#include <turbojpeg.h>

#include <memory>
#include <string>

#include "base/fatal.hpp"

namespace zeltra::scenery {

std::vector<std::uint8_t> encode_jpeg(const RgbImage& image, int quality) {
    // The product is taken in size_t, so a large width times height does not overflow int.
    check(image.pixels.size() == static_cast<std::size_t>(image.width) * image.height * 3,
          "picture size does not match its pixel count");
    const std::unique_ptr<void, int (*)(tjhandle)> encoder(tjInitCompress(), tjDestroy);
    check(encoder != nullptr, "TurboJPEG encoder could not be created");
    // A null buffer with size 0 lets tjCompress2 allocate the output itself.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // No progressive flag: TurboJPEG writes baseline sequential frames by default.
    const int result = tjCompress2(encoder.get(), image.pixels.data(), image.width, 0, image.height, TJPF_RGB, &buffer,
                                   &size, TJSAMP_420, quality, TJFLAG_ACCURATEDCT);
    // Wrapped right after the call, so tjFree releases the buffer when this scope ends, after the
    // copy below.
    const std::unique_ptr<unsigned char, void (*)(unsigned char*)> owned(buffer, tjFree);
    if (result != 0) fatal_stop(std::string("JPEG encoding failed: ") + tjGetErrorStr2(encoder.get()));
    return std::vector<std::uint8_t>(buffer, buffer + size);
}

}  // namespace zeltra::scenery
