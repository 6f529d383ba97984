// The band of a radio image that comes without one (an image file rather than a read, where
// the radio names its band): judged from what the image holds, so that decoding it never
// reads its channels against a band they lie outside.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "codeplug/radio_image.h"

namespace torvik {

struct ImageBand {
    // The band to decode with; nothing when the image does not tell one.
    std::optional<std::int16_t> code;
    // Every band code whose receive range holds the receive frequency of every channel the
    // image holds (the VFO's too), in the order of the band list.
    std::vector<std::int16_t> fitting;
};

// Of the bands that fit, the first of: the band the image's embedded information names (its
// band byte, when that is a code of the band table), the default band 3, the only one. Several
// bands overlap (435 MHz lies in bands 48 to 52), so an image that fits several and
// names none of them, or fits none, gives no code.
ImageBand BandOfImage(const RadioImage& image);

}  // namespace torvik
