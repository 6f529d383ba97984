#include "aggregate/image_band.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "codeplug/band.h"
#include "codeplug/channel_codec.h"
#include "codeplug/freq_code.h"
#include "functions/radioinfo/radio_info_codec.h"

namespace torvik {
namespace {

// A band limit in the codes' 10 Hz units.
long TenHzUnits(double mhz) {
    return std::lround(mhz * kTenHzPerMhz);
}

// The receive frequencies of the image's channels in 10 Hz units. The decoder keeps only
// channels whose frequency digits are all decimal.
std::vector<long> ReceiveFrequencies(const RadioImage& image) {
    RadioImage copy = image;  // the decoder repairs code digits in the image it reads
    ChannelTable table;
    DecodeChannels(copy, table);
    std::vector<long> frequencies;
    for (const ChannelRecord& channel : table.used()) {
        const std::string_view code = channel.RxFreq.raw();
        long value = 0;
        std::from_chars(code.data(), code.data() + code.size(), value);
        frequencies.push_back(value);
    }
    return frequencies;
}

bool Fits(std::int16_t code, const std::vector<long>& frequencies) {
    Band band;
    band.setCode(code);
    const long low = TenHzUnits(band.limits().RxLow);
    const long high = TenHzUnits(band.limits().RxHigh);
    return std::all_of(frequencies.begin(), frequencies.end(),
                       [&](long f) { return f >= low && f <= high; });
}

bool InBandTable(int code) {
    for (int index = 0; index < kBandListSize; ++index) {
        if (BandCodeFromListIndex(index) == code) return true;
    }
    return false;
}

}  // namespace

ImageBand BandOfImage(const RadioImage& image) {
    const std::vector<long> frequencies = ReceiveFrequencies(image);
    ImageBand result;
    for (int index = 0; index < kBandListSize; ++index) {
        const auto code = static_cast<std::int16_t>(BandCodeFromListIndex(index));
        if (Fits(code, frequencies)) result.fitting.push_back(code);
    }
    const auto fits = [&](int code) {
        return std::find(result.fitting.begin(), result.fitting.end(), code) !=
               result.fitting.end();
    };
    // The band byte counts only as a code of the band table that fits: an image that never
    // held the embedded information has 0x00 (band 0's code) or 0xFF there, and reading an
    // unknown byte as band 48, as an identity reply's is read, would name a band at random.
    const int named = image.at(RadioInfoLayout::kBandByte);
    if (InBandTable(named) && fits(named)) {
        result.code = static_cast<std::int16_t>(named);
    } else if (fits(kDefaultBandCode)) {
        result.code = kDefaultBandCode;
    } else if (result.fitting.size() == 1) {
        result.code = result.fitting.front();
    }
    return result;
}

}  // namespace torvik
