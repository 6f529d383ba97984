// The image codecs, one area an input. The first input byte picks the radio's band, the second
// one of the places below: an area and the image address where the rest of the input lands,
// over a blank image. That area is decoded as a completed read would, then encoded again as a
// write would; an area the encoder refuses is a reported error. Every area reads its bytes
// from fixed addresses, so an input meets only the code that reads it, and costs a part of
// what a whole image does.
#include <algorithm>

#include "aggregate/image_codec.h"
#include "calling/commbook/comm_book_codec.h"
#include "calling/dtmf/dtmf_codec.h"
#include "calling/fivetone/five_tone_codec.h"
#include "calling/twotone/two_tone_codec.h"
#include "codeplug/channel_codec.h"
#include "functions/emergency/emergency_codec.h"
#include "functions/options/option_codec.h"
#include "functions/radioinfo/radio_info_codec.h"
#include "functions/scan/scan_codec.h"
#include "fuzz_targets.h"
#include "platform/silent_reporter.h"

namespace torvik::fuzz {
namespace {

struct AreaInput {
    ImageArea area;
    // Where the input's bytes start: the area's first byte, or the first of its tables.
    std::size_t address;
};

constexpr AreaInput kAreaInputs[] = {
    {ImageArea::Channels, ChannelLayout::kEmptyBitmap},
    {ImageArea::Channels, ChannelLayout::kMemoryBase},
    {ImageArea::Scan, ScanLayout::kByteFields.front().offset},
    {ImageArea::Emergency, EmergencyLayout::kByteFields.front().offset},
    {ImageArea::RadioInfo, RadioInfoLayout::kBandByte},
    {ImageArea::Options, OptionLayout::kPassword},
    {ImageArea::FiveTone, FiveToneLayout::kByteFields.front().offset},
    {ImageArea::FiveTone, FiveToneLayout::kCodeTableArea},
    {ImageArea::TwoTone, TwoToneLayout::kLittleEndianFields.front().offset},
    {ImageArea::TwoTone, TwoToneLayout::kCodes},
    {ImageArea::Dtmf, DtmfLayout::kSeparator},
    {ImageArea::CommBook, CommBookLayout::kCallIds},
};

}  // namespace

int FuzzImage(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    Codeplug& codeplug = BlankCodeplug();
    codeplug.band.setCode(data[0]);
    const AreaInput& place = kAreaInputs[data[1] % std::size(kAreaInputs)];
    const std::size_t taken = std::min(size - 2, RadioImage::kSize - place.address);
    std::copy_n(data + 2, taken, codeplug.image.block(place.address, taken).begin());
    DecodeImageArea(codeplug, place.area);
    PrefillImage(codeplug.image);
    SilentReporter reporter;
    (void)EncodeImageArea(codeplug, place.area, reporter);
    return 0;
}

}  // namespace torvik::fuzz
