// How many frames the output stream asks for at each device rate.
#include "audio/stream_settings.hpp"

#include <gtest/gtest.h>

#include <cstdint>

namespace zeltra {
namespace {

struct BufferCase {
    std::uint32_t rate;
    std::uint32_t frames;
};

TEST(OutputBufferFrames, Are256UpTo48kHzThenThePowerOfTwoThatLastsAtLeastAsLong) {
    for (const BufferCase buffer : {BufferCase{8000, 256}, BufferCase{22050, 256}, BufferCase{44100, 256},
                                    BufferCase{48000, 256}, BufferCase{48001, 512}, BufferCase{64000, 512},
                                    BufferCase{88200, 512}, BufferCase{96000, 512}, BufferCase{96001, 1024},
                                    BufferCase{176400, 1024}, BufferCase{192000, 1024}, BufferCase{384000, 2048},
                                    // SDL's 16-bit frame count is the limit.
                                    BufferCase{6144000, 32768}, BufferCase{4294967295u, 32768}}) {
        EXPECT_EQ(output_buffer_frames_for(buffer.rate), buffer.frames) << buffer.rate << " Hz";
    }
}

}  // namespace
}  // namespace zeltra
