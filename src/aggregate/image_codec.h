// The drivers that turn a codeplug into the radio image and back, calling every area's
// encoder or decoder in the radio's fixed order.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "aggregate/codeplug.h"
#include "platform/reporter.h"

namespace torvik {

// The parts of the image that each have a codec of their own, in the order they are decoded.
enum class ImageArea {
    Channels,
    Scan,
    Emergency,
    RadioInfo,
    Options,
    FiveTone,
    TwoTone,
    Dtmf,
    CommBook
};
inline constexpr int kImageAreaCount = 9;

// An image that EncodeImage built completely. A write transfer accepts nothing else, so a
// half-encoded image can never be sent.
class EncodedImage {
  public:
    const RadioImage& image() const { return image_; }

  private:
    friend std::optional<EncodedImage> EncodeImage(Codeplug& codeplug, Reporter& reporter);
    explicit EncodedImage(const RadioImage& image) : image_(image) {}
    RadioImage image_;
};

// Prefills the codeplug's image and runs the area encoders in order. The first encoder that
// fails reports its own fixed message, with the reason it gave as the detail, and stops the
// run; the image is then prefilled again and nothing is returned.
std::optional<EncodedImage> EncodeImage(Codeplug& codeplug, Reporter& reporter);

// Runs one area's encoder over the codeplug's image. An area that cannot be encoded reports
// its own fixed message, with the reason as the detail, and gives false; the image may then
// hold part of the area. The radio information is never written: it gives true at once.
bool EncodeImageArea(Codeplug& codeplug, ImageArea area, Reporter& reporter);

// The first value the encoders cannot write, found before anything is written (an import
// refuses it by where it sits).
struct EncodeRefusal {
    // The table position of the channel that holds it; nothing for a function setting.
    std::optional<std::size_t> channel;
    // The field, as the channel record's or the codeplug record's field lists name it (and
    // the text forms of a codeplug with them): "TxPower", "DtmfSettings.memoryCodes[2]";
    // for a setting whose encoder names no field, the record it belongs to.
    std::string field;
    // The encoder's reason, with the limits it holds the value to.
    std::string reason;
};

// Runs the channel encoder over each used channel of the table, in table order; nothing when
// every one can be written.
std::optional<EncodeRefusal> FindChannelRefusal(const ChannelTable& channels);

// The same, then every area encoder over a copy of the codeplug, as a write would.
std::optional<EncodeRefusal> FindEncodeRefusal(const Codeplug& codeplug);

// Rebuilds one area's part of the codeplug from its image. Decoders never fail.
void DecodeImageArea(Codeplug& codeplug, ImageArea area);

// Rebuilds the channel table and every function record from the codeplug's image, after a
// completed read with the radio's band already made current. Decoders never fail.
void DecodeImage(Codeplug& codeplug);

}  // namespace torvik
