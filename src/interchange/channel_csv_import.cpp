// Reading the channel CSV: columns found by their header name, one channel per row, each
// row taken whole or refused with the reason.
#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <span>

#include "channel_edit/channel_edit_rules.h"
#include "codeplug/byte_fields.h"
#include "codeplug/channel_codec.h"
#include "codeplug/freq_code.h"
#include "interchange/channel_csv.h"
#include "interchange/channel_csv_values.h"
#include "interchange/csv_text.h"
#include "platform/gbk.h"
#include "platform/profile_file.h"

namespace torvik {
namespace {

constexpr std::size_t kNameWidth = 7;

// A cell without the blanks around it.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

std::string MhzText(std::int64_t tenHz) {
    return MhzTextOfCode(CodeOfTenHz(tenHz)).value_or("?");
}

std::int64_t TenHz(double mhz) {
    return std::llround(mhz * 100000.0);
}

// Why a row cannot become a channel, shown beside its line number; nothing while it can. A
// refusal is returned, not thrown: in a file from another tool most rows may be refused.
using Refusal = std::optional<std::string>;

// The columns the importer reads, by what they hold; every other column is passed over.
enum class Column : std::uint8_t {
    Location,
    Name,
    Frequency,
    Duplex,
    Offset,
    ToneMode,
    TxTone,       // the tone sent with Tone, and a cross mode's sent tone
    SquelchTone,  // the tone of TSQL, and a cross mode's received tone
    DcsCode,
    RxDcsCode,
    DcsPolarity,
    CrossMode,
    Mode,
    Step,
    Skip,
    Power,
};

// Each column's header as files name it, in the order of Column.
constexpr std::array<std::string_view, 16> kColumnHeaders{
    "Location",  "Name",      "Frequency", "Duplex",     "Offset",       "Tone",
    "rToneFreq", "cToneFreq", "DtcsCode",  "RxDtcsCode", "DtcsPolarity", "CrossMode",
    "Mode",      "TStep",     "Skip",      "Power"};
static_assert(kColumnHeaders.size() == static_cast<std::size_t>(Column::Power) + 1);

std::string_view HeaderOf(Column column) {
    return kColumnHeaders[static_cast<std::size_t>(column)];
}

// Where each column stands in the header, found once for the file: a name in any case, its
// first occurrence when it is repeated.
class ColumnPositions {
  public:
    explicit ColumnPositions(std::span<const std::string_view> header) {
        for (std::size_t i = 0; i < header.size(); ++i) {
            const std::string_view name = Trimmed(header[i]);
            for (std::size_t c = 0; c < kColumnHeaders.size(); ++c) {
                if (positions_[c] == kAbsent && EqualsIgnoringCase(name, kColumnHeaders[c]))
                    positions_[c] = i;
            }
        }
    }
    bool has(Column column) const { return position(column) != kAbsent; }
    std::size_t position(Column column) const {
        return positions_[static_cast<std::size_t>(column)];
    }

  private:
    static constexpr std::size_t kAbsent = static_cast<std::size_t>(-1);
    std::array<std::size_t, kColumnHeaders.size()> positions_ = Absent();
    static constexpr std::array<std::size_t, kColumnHeaders.size()> Absent() {
        std::array<std::size_t, kColumnHeaders.size()> all{};
        all.fill(kAbsent);
        return all;
    }
};

// One row with its cells looked up by column; a cell the row is too short for is empty.
class CsvRow {
  public:
    CsvRow(const ColumnPositions& columns, std::span<const std::string_view> cells)
        : columns_(columns), cells_(cells) {}
    bool has(Column column) const { return columns_.has(column); }
    std::string_view get(Column column) const {
        const std::size_t at = columns_.position(column);
        if (at >= cells_.size()) return {};
        return Trimmed(cells_[at]);
    }

  private:
    const ColumnPositions& columns_;
    std::span<const std::string_view> cells_;
};

// Everything the row and its channel are built from.
struct RowContext {
    const CsvRow& row;
    const Band& band;
    std::vector<std::string>& notes;
};

Refusal ParseLocation(std::string_view text, int& location) {
    if (text.empty()) return "no Location";
    if (text.size() > 6 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return "Location '" + std::string(text) + "' is not a whole number";
    }
    std::from_chars(text.data(), text.data() + text.size(), location);
    if (location >= kMemoryChannels) {
        return "Location " + std::string(text) + " is outside 0..199";
    }
    return std::nullopt;
}

Refusal ReadName(RowContext& c, ChannelRecord& channel) {
    if (!c.row.has(Column::Name)) return std::nullopt;
    const std::string_view text = c.row.get(Column::Name);
    const std::optional<std::string> gbk = Utf8ToGbk(text);
    if (!gbk) {
        return "the name '" + std::string(text) + "' has characters the radio cannot show";
    }
    // Cut at the width without splitting a double-byte character.
    std::size_t width = 0;
    while (width < gbk->size()) {
        const std::size_t next =
            width + (static_cast<unsigned char>((*gbk)[width]) >= 0x80 ? 2 : 1);
        if (next > kNameWidth) break;
        width = next;
    }
    const std::string name = gbk->substr(0, width);
    if (width < gbk->size()) {
        c.notes.push_back("name '" + std::string(text) + "' shortened to '" + GbkToUtf8Lossy(name) +
                          "'");
    }
    // A name that did not change keeps the bytes it was stored with.
    if (channel.Name.text() != CutAtNul(name))
        channel.Name = FixedText<kNameWidth>::Raw(name + std::string(kNameWidth - width, ' '));
    return std::nullopt;
}

// Also gives the receive frequency taken, in 10 Hz units.
Refusal ReadReceive(RowContext& c, ChannelRecord& channel, std::int64_t& snapped) {
    const std::string_view text = c.row.get(Column::Frequency);
    if (text.empty()) return "no Frequency";
    const std::optional<std::int64_t> rx = TenHzOfMhzText(text);
    if (!rx) return "Frequency '" + std::string(text) + "' is not a number of MHz";
    const BandLimits& limits = c.band.limits();
    if (*rx < TenHz(limits.RxLow) || *rx > TenHz(limits.RxHigh)) {
        return "frequency " + MhzText(*rx) + " MHz is outside the band's receive range " +
               MhzText(TenHz(limits.RxLow)) + " - " + MhzText(TenHz(limits.RxHigh)) + " MHz";
    }
    snapped = TenHz(SnapRxFrequency(static_cast<double>(*rx) / 1e5, c.band));
    if (snapped != *rx) {
        c.notes.push_back("frequency " + MhzText(*rx) + " MHz snapped to " + MhzText(snapped) +
                          " MHz");
    }
    channel.RxFreq = FixedText<9>::Raw(CodeOfTenHz(snapped));
    return std::nullopt;
}

Refusal ReadDuplex(RowContext& c, ChannelRecord& channel, std::int64_t rx) {
    if (!c.row.has(Column::Duplex)) return std::nullopt;
    const std::string_view duplex = c.row.get(Column::Duplex);
    if (EqualsIgnoringCase(duplex, "off")) {
        // The shift stays as it was; it counts again once transmitting is allowed.
        channel.TxInhibit = 1;
        return std::nullopt;
    }
    std::int64_t tx = rx;
    const bool split = EqualsIgnoringCase(duplex, "split");
    if (duplex == "+" || duplex == "-" || split) {
        const std::string_view text = c.row.get(Column::Offset);
        const std::optional<std::int64_t> value = TenHzOfMhzText(text.empty() ? "0" : text);
        if (!value) return "Offset '" + std::string(text) + "' is not a number of MHz";
        tx = split ? *value : duplex == "+" ? rx + *value : rx - *value;
    } else if (!duplex.empty()) {
        return "Duplex '" + std::string(duplex) + "' is not one of +, -, split, off";
    }
    const BandLimits& limits = c.band.limits();
    if (tx < TenHz(limits.TxLow) || tx > TenHz(limits.TxHigh)) {
        return "transmit frequency " + MhzText(tx) + " MHz is outside the band's transmit range " +
               MhzText(TenHz(limits.TxLow)) + " - " + MhzText(TenHz(limits.TxHigh)) +
               " MHz (Duplex off makes a receive-only channel)";
    }
    const std::int64_t snapped = TenHz(SnapTxFrequency(static_cast<double>(tx) / 1e5, c.band));
    if (snapped != tx) {
        c.notes.push_back("transmit frequency " + MhzText(tx) + " MHz snapped to " +
                          MhzText(snapped) + " MHz");
    }
    channel.TxInhibit = 0;
    channel.ShiftDir = static_cast<std::int16_t>(snapped < rx ? 1 : snapped > rx ? 2 : 0);
    channel.Offset = FixedText<9>::Raw(CodeOfTenHz(snapped < rx ? rx - snapped : snapped - rx));
    return std::nullopt;
}

enum class ToneKind { None, Ctcss, Dcs };

ToneKind ToneKindOf(std::string_view text, bool& known) {
    known = true;
    if (text == "Tone") return ToneKind::Ctcss;
    if (text == "DTCS") return ToneKind::Dcs;
    known = text.empty();
    return ToneKind::None;
}

std::int16_t ToneTypeOf(ToneKind kind) {
    return static_cast<std::int16_t>(kind == ToneKind::Ctcss ? kToneCtcss
                                     : kind == ToneKind::Dcs ? kToneDcs
                                                             : kToneNone);
}

// The tone of a side in use: one the radio has, or the row is refused.
Refusal ActiveCtcss(RowContext& c, Column column, std::int16_t& tone) {
    const std::string_view text = c.row.get(column);
    const std::optional<int> index = CtcssIndexOfText(text);
    if (!index) {
        return "CTCSS tone '" + std::string(text) + "' (" + std::string(HeaderOf(column)) +
               ") is not one the radio has";
    }
    tone = static_cast<std::int16_t>(*index);
    return std::nullopt;
}

Refusal ActiveDcs(RowContext& c, Column column, std::int16_t& dcs) {
    const std::string_view text = c.row.get(column);
    const std::optional<int> code = DcsCodeOfText(text);
    if (!code) {
        return "DCS code '" + std::string(text) + "' (" + std::string(HeaderOf(column)) +
               ") is not one the radio has";
    }
    dcs = static_cast<std::int16_t>(*code);
    return std::nullopt;
}

Refusal ReadTones(RowContext& c, ChannelRecord& channel) {
    if (!c.row.has(Column::ToneMode)) return std::nullopt;
    // The values of the sides not in use are kept as well, as the editor keeps them.
    if (auto v = CtcssIndexOfText(c.row.get(Column::TxTone)))
        channel.TxCtcss = static_cast<std::int16_t>(*v);
    if (auto v = CtcssIndexOfText(c.row.get(Column::SquelchTone)))
        channel.RxCtcss = static_cast<std::int16_t>(*v);
    if (auto v = DcsCodeOfText(c.row.get(Column::DcsCode)))
        channel.TxDcs = static_cast<std::int16_t>(*v);
    // Files without a RxDtcsCode column (older CHIRP versions write none) mean the DtcsCode
    // for both sides.
    const Column rxDcsColumn = c.row.has(Column::RxDcsCode) ? Column::RxDcsCode : Column::DcsCode;
    if (auto v = DcsCodeOfText(c.row.get(rxDcsColumn)))
        channel.RxDcs = static_cast<std::int16_t>(*v);

    const std::string_view mode = c.row.get(Column::ToneMode);
    ToneKind tx = ToneKind::None, rx = ToneKind::None;
    Column txColumn = Column::TxTone, rxColumn = Column::SquelchTone;
    if (mode == "Tone") {
        tx = ToneKind::Ctcss;
    } else if (mode == "TSQL") {
        tx = rx = ToneKind::Ctcss;
        txColumn = Column::SquelchTone;
    } else if (mode == "DTCS") {
        tx = rx = ToneKind::Dcs;
        txColumn = rxColumn = Column::DcsCode;
    } else if (mode == "Cross") {
        // Without a CrossMode column a cross tone is CHIRP's default, Tone->Tone.
        const std::string_view cross =
            c.row.has(Column::CrossMode) ? c.row.get(Column::CrossMode) : "Tone->Tone";
        const std::size_t arrow = cross.find("->");
        bool knownTx = false, knownRx = false;
        if (arrow != std::string_view::npos) {
            tx = ToneKindOf(cross.substr(0, arrow), knownTx);
            rx = ToneKindOf(cross.substr(arrow + 2), knownRx);
        }
        if (!knownTx || !knownRx || (tx == ToneKind::None && rx == ToneKind::None)) {
            return "CrossMode '" + std::string(cross) + "' is not one the radio can use";
        }
        if (tx == ToneKind::Dcs) txColumn = Column::DcsCode;
        if (rx == ToneKind::Dcs) rxColumn = rxDcsColumn;
    } else if (!mode.empty()) {
        return "Tone '" + std::string(mode) + "' is not one of Tone, TSQL, DTCS, Cross";
    }
    Refusal refusal;
    if (tx == ToneKind::Ctcss) refusal = ActiveCtcss(c, txColumn, channel.TxCtcss);
    if (tx == ToneKind::Dcs) refusal = ActiveDcs(c, txColumn, channel.TxDcs);
    if (refusal) return refusal;
    if (rx == ToneKind::Ctcss) refusal = ActiveCtcss(c, rxColumn, channel.RxCtcss);
    if (rx == ToneKind::Dcs) refusal = ActiveDcs(c, rxColumn, channel.RxDcs);
    if (refusal) return refusal;
    channel.TxToneType = ToneTypeOf(tx);
    channel.RxToneType = ToneTypeOf(rx);

    const std::string_view polarity = c.row.get(Column::DcsPolarity);
    auto invert = [](char p) -> std::optional<std::int16_t> {
        if (p == 'N') return 0;
        if (p == 'R') return 1;
        return std::nullopt;
    };
    const auto txInvert = polarity.size() == 2 ? invert(polarity[0]) : std::nullopt;
    const auto rxInvert = polarity.size() == 2 ? invert(polarity[1]) : std::nullopt;
    if (txInvert && rxInvert) {
        channel.TxDcsInvert = *txInvert;
        channel.RxDcsInvert = *rxInvert;
    } else if ((tx == ToneKind::Dcs || rx == ToneKind::Dcs) && !polarity.empty()) {
        return "DtcsPolarity '" + std::string(polarity) + "' is not one of NN, NR, RN, RR";
    }
    return std::nullopt;
}

Refusal ReadMode(RowContext& c, ChannelRecord& channel) {
    const std::string_view mode = c.row.get(Column::Mode);
    if (mode.empty()) return std::nullopt;
    if (mode == "NFM") {
        channel.Bandwidth = 2;
    } else if (mode == "FM") {
        // FM is 25 kHz; a channel that had 20 kHz keeps it, the CSV has no name for it.
        if (channel.Bandwidth != 1) channel.Bandwidth = 0;
    } else {
        return "Mode '" + std::string(mode) + "' is not one the radio has (FM or NFM)";
    }
    return std::nullopt;
}

Refusal ReadStep(RowContext& c, ChannelRecord& channel) {
    const std::string_view text = c.row.get(Column::Step);
    if (text.empty()) return std::nullopt;
    bool exact = false;
    const std::optional<int> step = StepOfText(text, c.band.code(), exact);
    if (!step) return "TStep '" + std::string(text) + "' is not a number of kHz";
    if (!exact) {
        c.notes.push_back("step " + std::string(text) + " kHz is not one of the band's; " +
                          StepCsvText(*step, c.band.code()) + " kHz taken");
    }
    channel.Step = static_cast<std::int16_t>(*step);
    return std::nullopt;
}

Refusal ReadPower(RowContext& c, ChannelRecord& channel) {
    const std::string_view text = c.row.get(Column::Power);
    if (text.empty()) return std::nullopt;
    const std::optional<int> level = PowerLevelOfText(text);
    if (!level) return "Power '" + std::string(text) + "' is not a wattage such as 5.0W";
    if (TxPowerEntry(channel.TxPower) != *level)
        channel.TxPower = static_cast<std::int16_t>(*level);
    return std::nullopt;
}

// The row's channel over `channel`, which holds the base's channel of that number or a new
// one; the first refusal stops the reading.
Refusal ReadChannel(RowContext& c, ChannelRecord& channel) {
    if (Refusal refusal = ReadName(c, channel)) return refusal;
    std::int64_t rx = 0;
    if (Refusal refusal = ReadReceive(c, channel, rx)) return refusal;
    if (Refusal refusal = ReadDuplex(c, channel, rx)) return refusal;
    if (Refusal refusal = ReadTones(c, channel)) return refusal;
    if (Refusal refusal = ReadMode(c, channel)) return refusal;
    if (Refusal refusal = ReadStep(c, channel)) return refusal;
    if (c.row.has(Column::Skip))
        channel.ScanSkip = EqualsIgnoringCase(c.row.get(Column::Skip), "s") ? 1 : 0;
    return ReadPower(c, channel);
}

// The channel as the channel encoder takes it: a refusal with the encoder's reason and
// limits when the radio cannot hold one of its values.
Refusal CheckEncodable(ChannelRecord channel) {
    RadioImage image;
    PrefillImage(image);
    try {
        EncodeChannel(channel, image);
    } catch (const EncodeError& error) {
        return std::string("the radio cannot hold the channel: ") + error.what();
    }
    return std::nullopt;
}

}  // namespace

ChannelCsvImport ChannelsFromCsv(std::string_view text, const Band& band,
                                 const ChannelTable& base) {
    ChannelCsvImport result;
    SeparatedReader records(text, ',');
    if (!records.next()) {
        result.refused.push_back({0, "the file holds no header line"});
        return result;
    }
    const ColumnPositions columns(records.fields());
    for (const Column required : {Column::Location, Column::Frequency}) {
        if (!columns.has(required)) {
            result.refused.push_back(
                {records.lineNumber(),
                 "the header has no '" + std::string(HeaderOf(required)) + "' column"});
        }
    }
    if (!result.refused.empty()) return result;

    // The line each location was taken from; 0 while it is free (lines count from 1).
    std::array<int, kMemoryChannels> lineOfLocation{};
    while (records.next()) {
        const int lineNumber = records.lineNumber();
        const CsvRow row(columns, records.fields());
        std::vector<std::string> notes;
        RowContext context{row, band, notes};
        int location = 0;
        Refusal refusal = ParseLocation(row.get(Column::Location), location);
        if (!refusal) {
            if (const int seen = lineOfLocation[static_cast<std::size_t>(location)]; seen != 0) {
                refusal = "Location " + std::to_string(location) + " is already on line " +
                          std::to_string(seen);
            }
        }
        if (refusal) {
            result.refused.push_back({lineNumber, std::move(*refusal)});
            continue;
        }
        const int number = location + 1;
        const ChannelRecord* existing = base.find(number);
        ChannelRecord channel = existing ? *existing : NewChannelRecord(number);
        channel.Number = static_cast<std::int16_t>(number);
        channel.Used = 1;
        if (Refusal refused = ReadChannel(context, channel)) {
            result.refused.push_back({lineNumber, std::move(*refused)});
            continue;
        }
        // The fields kept from the base go through the encoder's checks as well, so a row is
        // taken only when the radio can hold its whole channel.
        if (Refusal refused = CheckEncodable(channel)) {
            result.refused.push_back({lineNumber, std::move(*refused)});
            continue;
        }
        lineOfLocation[static_cast<std::size_t>(location)] = lineNumber;
        result.channels.push_back(channel);
        for (std::string& note : notes) result.notes.push_back({lineNumber, std::move(note)});
    }
    std::stable_sort(
        result.channels.begin(), result.channels.end(),
        [](const ChannelRecord& a, const ChannelRecord& b) { return a.Number < b.Number; });
    return result;
}

}  // namespace torvik
