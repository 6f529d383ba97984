#include "calling/commbook/comm_book_codec.h"

#include <algorithm>
#include <string_view>

#include "codeplug/byte_fields.h"

namespace torvik {
namespace {

using L = CommBookLayout;

// A name is read over its whole slot, the unwritten eighth byte included; the field keeps
// seven characters of it.
constexpr std::size_t kNameReadBytes = L::kNameStride;
constexpr char kErased = static_cast<char>(0xFF);

// `text` into `out`, then zeros to its end.
void PutZeroFilled(std::string_view text, std::span<std::uint8_t> out) {
    const std::size_t length = std::min(text.size(), out.size());
    std::copy_n(text.begin(), length, out.begin());
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(length), out.end(), 0);
}

bool IsDigitChar(char c) {
    return c >= '0' && c <= '9';
}

std::string_view AsChars(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

void PackCommBook(CommBook& book, RadioImage& image) {
    SortCommBook(book);
    for (int i = 0; i < kCommBookEntries; ++i) {
        const CommBookEntry& entry = book[static_cast<std::size_t>(i)];
        std::string_view id = entry.callId.view();
        if (!IsDecimalDigits(id)) id = {};
        PutZeroFilled(id, image.block(L::CallIdBase(i), L::kCallIdBytes));
        PutZeroFilled(entry.name.view(), image.block(L::NameBase(i), L::kNameBytes));
    }
}

void UnpackCommBook(const RadioImage& image, CommBook& book) {
    for (int i = 0; i < kCommBookEntries; ++i) {
        CommBookEntry& entry = book[static_cast<std::size_t>(i)];
        entry.number = static_cast<std::int16_t>(i);

        const std::string_view idBytes = AsChars(image.block(L::CallIdBase(i), L::kCallIdBytes));
        const auto idEnd = std::find_if_not(idBytes.begin(), idBytes.end(), IsDigitChar);
        entry.callId = FixedText<5>::Value(idBytes.substr(0, idEnd - idBytes.begin()));

        const std::string_view nameBytes = AsChars(image.block(L::NameBase(i), kNameReadBytes));
        entry.name =
            FixedText<7>::Value(CutAtNulView(nameBytes.substr(0, nameBytes.find(kErased))));
    }
}

}  // namespace torvik
