#include "aggregate/image_codec.h"

#include <exception>
#include <iterator>
#include <string_view>

#include "calling/commbook/comm_book_codec.h"
#include "calling/dtmf/dtmf_codec.h"
#include "calling/fivetone/five_tone_codec.h"
#include "calling/twotone/two_tone_codec.h"
#include "codeplug/channel_codec.h"
#include "functions/emergency/emergency_codec.h"
#include "functions/options/option_codec.h"
#include "functions/radioinfo/radio_info_codec.h"
#include "functions/scan/scan_codec.h"

namespace torvik {
namespace {

using AreaStep = void (*)(Codeplug&);

// The DTMF switches that live in the option area travel through the option codec.
OptionAreaDtmf DtmfInOptionArea(const DtmfSettings& dtmf) {
    return {dtmf.aniEnabled, dtmf.digitDuration};
}

void PackOptionArea(Codeplug& c) {
    PackOptions(c.record.options, c.record.squelchOffInhibit, DtmfInOptionArea(c.record.dtmf),
                c.image);
}

void UnpackOptionArea(Codeplug& c) {
    OptionAreaDtmf dtmf = DtmfInOptionArea(c.record.dtmf);
    UnpackOptions(c.image, c.record.options, c.record.squelchOffInhibit, dtmf);
    c.record.dtmf.aniEnabled = dtmf.aniEnabled;
    c.record.dtmf.digitDuration = dtmf.digitDuration;
}

struct AreaCodec {
    AreaStep decode;
    // Null for an area the program only reads.
    AreaStep encode;
    // Reported, word for word, when this area cannot be encoded.
    std::string_view failureText;
};

// One line an area, in the order of ImageArea, which is the fixed decode order. Scan and
// emergency fields are bytes by construction and cannot fail today; they are trapped all the
// same so that a future field that can fail never escapes as a crash.
constexpr AreaCodec kAreaCodecs[] = {
    {[](Codeplug& c) { DecodeChannels(c.image, c.channels); },
     [](Codeplug& c) { EncodeChannels(c.channels, c.image); }, "SetCommDataByFrequencyError"},
    {[](Codeplug& c) { UnpackScan(c.image, c.record.scan); },
     [](Codeplug& c) { PackScan(c.record.scan, c.image); }, "SetCommDataByScanError"},
    {[](Codeplug& c) { UnpackEmergency(c.image, c.record.emergency); },
     [](Codeplug& c) { PackEmergency(c.record.emergency, c.image); }, "SetCommDataByAlertError"},
    {[](Codeplug& c) { UnpackRadioInfo(c.image, c.radioInfo); }, nullptr, {}},
    {UnpackOptionArea, PackOptionArea, "SetCommDataByOptionError"},
    {[](Codeplug& c) { UnpackFiveTone(c.image, c.record.fiveTone, c.record.decodeTime); },
     [](Codeplug& c) { PackFiveTone(c.record.fiveTone, c.record.decodeTime, c.image); },
     "SetCommDataBy5ToneError"},
    {[](Codeplug& c) { UnpackTwoTone(c.image, c.record.twoTone); },
     [](Codeplug& c) { PackTwoTone(c.record.twoTone, c.image); }, "SetCommDataBy2ToneError"},
    {[](Codeplug& c) { UnpackDtmf(c.image, c.record.dtmf); },
     [](Codeplug& c) { PackDtmf(c.record.dtmf, c.image); }, "SetCommDataByDTMFError"},
    {[](Codeplug& c) { UnpackCommBook(c.image, c.record.commBook); },
     [](Codeplug& c) { PackCommBook(c.record.commBook, c.image); },
     "SetCommDataByDTMFCommuBookError"},
};

// A row for every area, so that no area can be left without its decoder.
static_assert(std::size(kAreaCodecs) == kImageAreaCount);

// The radio's fixed encode order.
constexpr ImageArea kEncodeOrder[] = {
    ImageArea::Scan,     ImageArea::Emergency, ImageArea::Channels, ImageArea::Options,
    ImageArea::FiveTone, ImageArea::TwoTone,   ImageArea::Dtmf,     ImageArea::CommBook,
};

const AreaCodec& CodecOf(ImageArea area) {
    return kAreaCodecs[static_cast<std::size_t>(area)];
}

}  // namespace

bool EncodeImageArea(Codeplug& codeplug, ImageArea area, Reporter& reporter) {
    const AreaCodec& codec = CodecOf(area);
    if (!codec.encode) return true;
    try {
        codec.encode(codeplug);
        return true;
    } catch (const std::exception& error) {
        // The area's own text for the user, and the encoder's reason (which record, which
        // field, which value) beside it.
        reporter.showDetailed(Severity::Error, codec.failureText, error.what());
        return false;
    }
}

void DecodeImageArea(Codeplug& codeplug, ImageArea area) {
    CodecOf(area).decode(codeplug);
}

std::optional<EncodedImage> EncodeImage(Codeplug& codeplug, Reporter& reporter) {
    PrefillImage(codeplug.image);
    for (const ImageArea area : kEncodeOrder) {
        if (!EncodeImageArea(codeplug, area, reporter)) {
            PrefillImage(codeplug.image);
            return std::nullopt;
        }
    }
    return EncodedImage(codeplug.image);
}

void DecodeImage(Codeplug& codeplug) {
    for (int area = 0; area < kImageAreaCount; ++area) {
        DecodeImageArea(codeplug, static_cast<ImageArea>(area));
    }
}

}  // namespace torvik
