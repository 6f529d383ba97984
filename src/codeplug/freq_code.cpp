#include "codeplug/freq_code.h"

#include <cmath>
#include <cstdlib>

#include "codeplug/byte_fields.h"
#include "platform/number_text.h"

namespace torvik {
namespace {

constexpr std::string_view kNotNumeric = "Not IsNumeric";

// The code read as MHz: the first four characters, a point, the rest.
std::optional<double> CodeValue(std::string_view code) {
    if (!IsDecimalDigits(code)) return std::nullopt;
    std::string text(code.substr(0, 4));
    text += '.';
    text += code.size() > 4 ? code.substr(4) : std::string_view("0");
    return ParseDecimal(text);
}

bool IsEmptyCode(std::string_view code) {
    return code.empty() || code == kNoFrequencyCode;
}

long RoundToLong(double value) {
    return std::lround(value);
}

// The rasters in 10 Hz units, each counted from the band's low edge.
constexpr long kRaster2k5 = 250;
constexpr long kRaster5k = 500;
constexpr long kRaster6k25 = 625;
constexpr long kRaster25k = 2500;
// The 8.33 kHz raster's points in each 25 kHz: 0, 8.33 and 16.66 kHz, as the image holds
// them (100 Hz units and a rebuilt 10 Hz digit), and its third step, which is the 25 kHz point.
constexpr long kRaster8k33Points[] = {0, 833, 1666, kRaster25k};

long FloorToMultiple(long value, long step) {
    const long remainder = value % step;
    return value - (remainder < 0 ? remainder + step : remainder);
}

// `candidate` replaces `best` when it lies nearer to `g`; of two as near, the lower stays.
void KeepNearer(long g, long candidate, long& best) {
    const long distance = std::labs(candidate - g);
    const long bestDistance = std::labs(best - g);
    if (distance < bestDistance || (distance == bestDistance && candidate < best)) {
        best = candidate;
    }
}

// The nearest point to `g` of a raster of `step`.
void KeepNearestOf(long g, long step, long& best) {
    const long below = FloorToMultiple(g, step);
    KeepNearer(g, below, best);
    KeepNearer(g, below + step, best);
}

// The frequency nearest to f that the radio holds: a point of the band's channel raster
// (2.5 or 5 kHz), of the 6.25 kHz raster or of the 8.33 kHz raster, all counted from the low
// edge. The nearest point of any of them is never further than half a channel raster step, and
// a frequency typed with the 8.33 kHz raster rounded the other way (145.01667 for 145.01666)
// lands on its own raster rather than on another one 1.67 kHz away. A frequency on a raster
// stays as it is.
double Snap(double mhz, double low, int bandCode) {
    const long raster = HasFineRaster(bandCode) ? kRaster2k5 : kRaster5k;
    const long lowEdge = RoundToLong(low * kTenHzPerMhz);
    const long g = RoundToLong(mhz * kTenHzPerMhz) - lowEdge;
    long best = FloorToMultiple(g, raster);
    KeepNearestOf(g, raster, best);
    KeepNearestOf(g, kRaster6k25, best);
    const long cell = FloorToMultiple(g, kRaster25k);
    for (const long point : kRaster8k33Points) KeepNearer(g, cell + point, best);
    return static_cast<double>(lowEdge + best) / kTenHzPerMhz;
}

double Check(double mhz, double low, double high, Reporter& reporter, double snapped) {
    if (mhz < low || mhz > high) {
        reporter.show(Severity::Warning, reporter.langText(kKeyFrequencyOutOfRange));
        return mhz < low ? low : high;
    }
    return snapped;
}

std::string CheckText(std::string_view text, bool rx, const Band& band, Reporter& reporter) {
    const BandLimits& limits = band.limits();
    const double low = rx ? limits.RxLow : limits.TxLow;
    const std::optional<double> value = ParseDecimal(text);
    if (!value) {
        reporter.show(Severity::Warning, reporter.langText(kKeyFrequencyOutOfRange));
        return FormatFrequency(low);
    }
    return FormatFrequency(rx ? CheckRxFrequency(*value, band, reporter)
                              : CheckTxFrequency(*value, band, reporter));
}

}  // namespace

std::string FormatFrequency(double mhz) {
    return FormatFixed(mhz, 3, 5);
}

std::string FreqTextToCode(std::string_view text) {
    const std::optional<double> value = ParseDecimal(text);
    if (!value) return {};
    if (text.find('.') != std::string_view::npos) {
        return FormatFixed(std::round(*value * kTenHzPerMhz), 9, 0);
    }
    if (text.size() <= 3) return FormatFixed(*value, 4, 0) + "00000";
    return "0" + std::string(text.substr(0, 3));
}

std::string FreqCodeToText(std::string_view code, const BandLimits& limits, Reporter& reporter) {
    if (IsEmptyCode(code)) return {};
    const std::optional<double> value = CodeValue(code);
    if (!value) {
        reporter.show(Severity::Warning, kNotNumeric);
        return FormatFixed(limits.RxLow, 1, 5);
    }
    return FormatFrequency(*value);
}

std::string FreqCodeToPlainText(std::string_view code, Reporter& reporter) {
    if (IsEmptyCode(code)) return "0.00000";
    const std::optional<double> value = CodeValue(code);
    if (!value) {
        reporter.show(Severity::Warning, kNotNumeric);
        return "0.00000";
    }
    return FormatFixed(*value, 1, 5);
}

double SnapRxFrequency(double mhz, const Band& band) {
    return Snap(mhz, band.limits().RxLow, band.code());
}

double SnapTxFrequency(double mhz, const Band& band) {
    return Snap(mhz, band.limits().TxLow, band.code());
}

double CheckRxFrequency(double mhz, const Band& band, Reporter& reporter) {
    return Check(mhz, band.limits().RxLow, band.limits().RxHigh, reporter,
                 SnapRxFrequency(mhz, band));
}

double CheckTxFrequency(double mhz, const Band& band, Reporter& reporter) {
    return Check(mhz, band.limits().TxLow, band.limits().TxHigh, reporter,
                 SnapTxFrequency(mhz, band));
}

std::string CheckRxFrequencyText(std::string_view text, const Band& band, Reporter& reporter) {
    return CheckText(text, true, band, reporter);
}

std::string CheckTxFrequencyText(std::string_view text, const Band& band, Reporter& reporter) {
    return CheckText(text, false, band, reporter);
}

std::string OffsetFromTx(std::string_view offsetText, std::string_view rxText, int shiftDir,
                         const Band& band, Reporter& reporter) {
    const std::optional<double> offset = ParseDecimal(offsetText);
    const std::optional<double> rx = ParseDecimal(rxText);
    if (!offset || !rx) return FormatFrequency(0);
    const double tx =
        CheckTxFrequency(shiftDir == 1 ? *rx - *offset : *rx + *offset, band, reporter);
    return FormatFrequency(std::fabs(tx - *rx));
}

}  // namespace torvik
