// The output callback allocates nothing: on SDL's audio thread an allocation can wait on a lock
// that another thread holds. Counted through the program's allocation functions, replaced here.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <vector>

#include "audio/audio_callback.hpp"
#include "audio/xm_fixture.hpp"

namespace {

thread_local bool counting = false;
thread_local long allocations = 0;

}  // namespace

void* operator new(std::size_t size) {
    if (counting) ++allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }

namespace zeltra {
namespace {

TEST(OutputCallback, AllocatesNothingWithOrWithoutAConverter) {
    const SharedPlayer direct(test::make_player(test::stereo_module(), 48000.0f));
    const SharedPlayer slower(test::make_player(test::stereo_module(), 48000.0f));
    RateConverter converter(48000, 96000);
    std::vector<float> slots(1000 * 6);
    counting = true;
    for (int buffer = 0; buffer < 50; ++buffer) {
        audio_data_callback(direct, 6, slots);
        audio_data_callback(slower, 6, slots, &converter);
    }
    counting = false;
    EXPECT_EQ(allocations, 0);
}

}  // namespace
}  // namespace zeltra
