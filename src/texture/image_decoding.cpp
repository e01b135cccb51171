/*
 * Chooses the decoder from the leading bytes alone: the eight-byte PNG signature, then the
 * three-byte JPEG start, else an error.
 */
#include "texture/image_decoding.hpp"

#include <algorithm>
#include <array>

namespace zeltra {

namespace {

constexpr std::array<std::uint8_t, 8> png_signature = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};
constexpr std::array<std::uint8_t, 3> jpeg_signature = {0xFF, 0xD8, 0xFF};

// Input shorter than the signature never matches.
bool starts_with(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> signature) {
    return bytes.size() >= signature.size() && std::equal(signature.begin(), signature.end(), bytes.begin());
}

}  // namespace

Result<DecodedImage> decode_image(std::span<const std::uint8_t> bytes) {
    if (starts_with(bytes, png_signature)) return decode_png(bytes);
    if (starts_with(bytes, jpeg_signature)) return decode_jpeg(bytes);
    return MessageError{"unrecognised image format: neither a PNG nor a JPEG signature"};
}

}  // namespace zeltra
