#pragma once
// xoshiro256++, the demo's one seeded generator, with its uniform float draw.
#include <array>
#include <cstdint>

namespace zeltra {

class Xoshiro256PlusPlus {
public:
    using State = std::array<std::uint64_t, 4>;

    explicit constexpr Xoshiro256PlusPlus(const State& state) : state_(state) {}

    // Expands a 64-bit seed into the four state words with eight steps of a PCG32 generator.
    static Xoshiro256PlusPlus from_seed(std::uint64_t seed);

    std::uint64_t next();

    // A float in [low, high): 23 random bits scaled into the range; a draw that rounds up to
    // `high` is thrown away and drawn again. Stops the program unless low < high and
    // high - low is finite.
    float uniform(float low, float high);

    const State& state() const { return state_; }
    friend bool operator==(const Xoshiro256PlusPlus&, const Xoshiro256PlusPlus&) = default;

private:
    State state_;
};

}  // namespace zeltra
