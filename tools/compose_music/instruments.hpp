#pragma once
// The module's fourteen instruments, every sample synthesised here.
#include <cstdint>
#include <vector>

#include "xm_module.hpp"

namespace zeltra {

// XM instrument numbers (1-based), in the order the instruments are stored.
enum class Voice : std::uint8_t {
    kick = 1,
    snare,
    clap,
    closed_hat,
    open_hat,
    crash,
    bass,
    pad_minor,  // a whole minor triad per note
    pad_major,  // a whole major triad per note
    lead,
    pluck,
    bell,
    riser,
    zap,
};
inline constexpr int voice_count = 14;

std::vector<xm::Instrument> synthesise_instruments();

// Per family, in their own files.
xm::Instrument make_kick();
xm::Instrument make_snare();
xm::Instrument make_clap();
xm::Instrument make_hat(bool open);
xm::Instrument make_crash();
xm::Instrument make_bass();
xm::Instrument make_pad(bool minor);
xm::Instrument make_lead();
xm::Instrument make_pluck();
xm::Instrument make_bell();
xm::Instrument make_riser();
xm::Instrument make_zap();

}  // namespace zeltra
