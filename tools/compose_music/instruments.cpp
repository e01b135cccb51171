/*
 * Builds the module's instrument list in the order that the Voice numbers assume: index i holds
 * voice i + 1, so kick at index 0 is Voice::kick, 1. Moving any line here gives every later voice
 * the wrong sound.
 */
#include "instruments.hpp"

namespace zeltra {

std::vector<xm::Instrument> synthesise_instruments() {
    std::vector<xm::Instrument> instruments;
    instruments.push_back(make_kick());
    instruments.push_back(make_snare());
    instruments.push_back(make_clap());
    instruments.push_back(make_hat(false));
    instruments.push_back(make_hat(true));
    instruments.push_back(make_crash());
    instruments.push_back(make_bass());
    // The minor pad comes before the major one, matching pad_minor 8 and pad_major 9.
    instruments.push_back(make_pad(true));
    instruments.push_back(make_pad(false));
    instruments.push_back(make_lead());
    instruments.push_back(make_pluck());
    instruments.push_back(make_bell());
    instruments.push_back(make_riser());
    instruments.push_back(make_zap());
    return instruments;
}

}  // namespace zeltra
