// The channel CSV importer: rows read for a codeplug of one band (first input byte) over an
// empty table, the table rebuilt from them and exported again. The empty table and the bands
// are made once: building 203 records costs more than reading most inputs.
#include <array>

#include "fuzz_targets.h"
#include "interchange/channel_csv.h"

namespace torvik::fuzz {

int FuzzChannelCsv(const std::uint8_t* data, std::size_t size) {
    static const Band kDefaultBand;
    static const std::array<Band, 16> kBands = [] {
        std::array<Band, 16> bands;
        for (std::size_t code = 0; code < bands.size(); ++code) {
            bands[code].setCode(static_cast<std::int16_t>(code));
        }
        return bands;
    }();
    std::string_view text = AsText(data, size);
    const Band* band = &kDefaultBand;
    if (!text.empty()) {
        band = &kBands[static_cast<unsigned char>(text[0]) % kBands.size()];
        text.remove_prefix(1);
    }
    static const ChannelTable base;
    const ChannelCsvImport read = ChannelsFromCsv(text, *band, base);
    const ChannelTable table = ReplaceMemoryChannels(base, read.channels);
    (void)ChannelsToCsv(table, *band);
    return 0;
}

}  // namespace torvik::fuzz
