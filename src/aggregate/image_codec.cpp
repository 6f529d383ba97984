#include "aggregate/image_codec.h"

#include <exception>
#include <iterator>
#include <span>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "calling/commbook/comm_book_codec.h"
#include "calling/dtmf/dtmf_codec.h"
#include "calling/fivetone/five_tone_codec.h"
#include "calling/twotone/two_tone_codec.h"
#include "codeplug/byte_fields.h"
#include "codeplug/channel_codec.h"
#include "codeplug/record_bytes.h"
#include "codeplug/record_fields.h"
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

// Whether `name` is a field in the field list of R.
template <class R>
bool HasFieldNamed(std::string_view name) {
    return std::apply([&](const auto&... f) { return ((f.name == name) || ...); },
                      FieldsOf(static_cast<const R*>(nullptr)));
}

// Where in the codeplug record a field that an area encoder names lies, looked up in the
// members of the record that area writes, in the order given: a member record holds it when
// its field list names the field's first part, a single member when it is that member. A field
// none of them holds, or none named, gives the first member.
template <auto First, auto... Others>
std::string FieldInRecord(const std::string& field) {
    const std::string_view head = std::string_view(field).substr(0, field.find_first_of(".["));
    std::optional<std::string> found;
    const auto look = [&](auto member) {
        using Member = std::remove_cvref_t<decltype(std::declval<CodeplugRecord&>().*member)>;
        const std::string_view name = FieldName(kCodeplugRecordFields, member);
        if (found || head.empty()) return;
        if constexpr (HasFieldList<Member>) {
            if (HasFieldNamed<Member>(head)) found = InnerField(name, field);
        } else if (head == name) {
            found = std::string(name);
        }
    };
    look(First);
    (look(Others), ...);
    return found ? *found : std::string(FieldName(kCodeplugRecordFields, First));
}

using FieldPlace = std::string (*)(const std::string& field);

struct AreaCodec {
    AreaStep decode;
    // Null for an area the program only reads.
    AreaStep encode;
    // Reported, word for word, when this area cannot be encoded.
    std::string_view failureText;
    // Where a field this area's encoder refuses lies in the codeplug record; null for the
    // channels, which are no part of it, and for an area never encoded.
    FieldPlace fieldPlace = nullptr;
};

// One line an area, in the order of ImageArea, which is the fixed decode order. Scan and
// emergency fields are bytes by construction and cannot fail today; they are trapped all the
// same so that a future field that can fail never escapes as a crash.
using Record = CodeplugRecord;
constexpr AreaCodec kAreaCodecs[] = {
    {[](Codeplug& c) { DecodeChannels(c.image, c.channels); },
     [](Codeplug& c) { EncodeChannels(c.channels, c.image); }, "SetCommDataByFrequencyError"},
    {[](Codeplug& c) { UnpackScan(c.image, c.record.scan); },
     [](Codeplug& c) { PackScan(c.record.scan, c.image); }, "SetCommDataByScanError",
     FieldInRecord<&Record::scan>},
    {[](Codeplug& c) { UnpackEmergency(c.image, c.record.emergency); },
     [](Codeplug& c) { PackEmergency(c.record.emergency, c.image); }, "SetCommDataByAlertError",
     FieldInRecord<&Record::emergency>},
    {[](Codeplug& c) { UnpackRadioInfo(c.image, c.radioInfo); }, nullptr, {}},
    {UnpackOptionArea, PackOptionArea, "SetCommDataByOptionError",
     FieldInRecord<&Record::options, &Record::squelchOffInhibit, &Record::dtmf>},
    {[](Codeplug& c) { UnpackFiveTone(c.image, c.record.fiveTone, c.record.decodeTime); },
     [](Codeplug& c) { PackFiveTone(c.record.fiveTone, c.record.decodeTime, c.image); },
     "SetCommDataBy5ToneError", FieldInRecord<&Record::fiveTone, &Record::decodeTime>},
    {[](Codeplug& c) { UnpackTwoTone(c.image, c.record.twoTone); },
     [](Codeplug& c) { PackTwoTone(c.record.twoTone, c.image); }, "SetCommDataBy2ToneError",
     FieldInRecord<&Record::twoTone>},
    {[](Codeplug& c) { UnpackDtmf(c.image, c.record.dtmf); },
     [](Codeplug& c) { PackDtmf(c.record.dtmf, c.image); }, "SetCommDataByDTMFError",
     FieldInRecord<&Record::dtmf>},
    {[](Codeplug& c) { UnpackCommBook(c.image, c.record.commBook); },
     [](Codeplug& c) { PackCommBook(c.record.commBook, c.image); },
     "SetCommDataByDTMFCommuBookError", FieldInRecord<&Record::commBook>},
};

// A row for every area, so that no area can be left without its decoder.
static_assert(std::size(kAreaCodecs) == kImageAreaCount);

// The radio's fixed encode order.
constexpr ImageArea kEncodeOrder[] = {
    ImageArea::Scan,     ImageArea::Emergency, ImageArea::Channels, ImageArea::Options,
    ImageArea::FiveTone, ImageArea::TwoTone,   ImageArea::Dtmf,     ImageArea::CommBook,
};

// The field an encoder's error names; empty for an error that names none.
std::string FieldOf(const std::exception& error) {
    const auto* encode = dynamic_cast<const EncodeError*>(&error);
    return encode ? encode->field() : std::string();
}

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

std::optional<EncodeRefusal> FindChannelRefusal(const ChannelTable& channels) {
    RadioImage image;
    PrefillImage(image);
    // Channel by channel, so that a refusal says which one.
    const std::span<const ChannelRecord> used = channels.used();
    for (std::size_t i = 0; i < used.size(); ++i) {
        ChannelRecord record = used[i];
        try {
            EncodeChannel(record, image);
        } catch (const std::exception& error) {
            return EncodeRefusal{i, FieldOf(error), error.what()};
        }
    }
    return std::nullopt;
}

std::optional<EncodeRefusal> FindEncodeRefusal(const Codeplug& codeplug) {
    if (auto refusal = FindChannelRefusal(codeplug.channels)) return refusal;
    Codeplug copy = codeplug;
    PrefillImage(copy.image);
    for (const ImageArea area : kEncodeOrder) {
        const AreaCodec& codec = CodecOf(area);
        if (area == ImageArea::Channels || !codec.encode) continue;
        try {
            codec.encode(copy);
        } catch (const std::exception& error) {
            return EncodeRefusal{std::nullopt, codec.fieldPlace(FieldOf(error)), error.what()};
        }
    }
    return std::nullopt;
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
