#include "app/language_texts.h"

#include <cstdlib>

#include "platform/file_io.h"
#include "platform/gbk.h"
#include "platform/profile_file.h"

namespace torvik {
namespace {

// Cuts GBK bytes to at most `limit` bytes without splitting a double-byte character.
std::string_view CutGbk(std::string_view bytes, std::size_t limit) {
    if (bytes.size() <= limit) return bytes;
    std::size_t i = 0;
    while (i < limit) {
        const bool lead = static_cast<unsigned char>(bytes[i]) >= 0x81;
        const std::size_t width = lead ? 2 : 1;
        if (i + width > limit) break;
        i += width;
    }
    return bytes.substr(0, i);
}

// The first slot to try for a section and key, in a table of `slotCount` slots.
std::size_t FirstSlot(std::string_view section, std::string_view key, std::size_t slotCount) {
    // The line break between them keeps ("ab", "c") apart from ("a", "bc").
    return HashIgnoringCase(key, HashIgnoringCase("\n", HashIgnoringCase(section))) % slotCount;
}

}  // namespace

LanguageTexts LanguageTexts::Load(const std::filesystem::path& languageFile, Language language) {
    return Parse(ReadWholeFile(languageFile).value_or(std::string()), language);
}

LanguageTexts LanguageTexts::Parse(std::string_view text, Language language) {
    LanguageTexts texts;
    texts.text_.assign(text);
    ProfileFile::ForEachValue(
        texts.text_, [&](std::string_view section, std::string_view key, std::string_view value) {
            texts.entries_.push_back(
                {texts.pieceOf(section), texts.pieceOf(key), texts.pieceOf(value)});
        });
    // Open addressing, at most half full so a probe ends soon.
    std::size_t slotCount = 16;
    while (slotCount < 2 * texts.entries_.size()) slotCount *= 2;
    texts.slots_.assign(slotCount, 0);
    for (std::size_t index = 0; index < texts.entries_.size(); ++index) {
        const Entry& entry = texts.entries_[index];
        std::uint32_t& held =
            texts.slots_[texts.slotOf(texts.view(entry.section), texts.view(entry.key))];
        // A later value of a name already entered is never read.
        if (held == 0) held = static_cast<std::uint32_t>(index + 1);
    }
    texts.language_ = language;
    return texts;
}

LanguageTexts::Piece LanguageTexts::pieceOf(std::string_view inText) const {
    // An empty name or value may be a view of nothing at all.
    if (inText.empty()) return {};
    return {static_cast<std::size_t>(inText.data() - text_.data()), inText.size()};
}

std::size_t LanguageTexts::slotOf(std::string_view section, std::string_view key) const {
    const std::size_t slotCount = slots_.size();
    for (std::size_t slot = FirstSlot(section, key, slotCount);; slot = (slot + 1) % slotCount) {
        const std::uint32_t held = slots_[slot];
        if (held == 0) return slot;
        const Entry& entry = entries_[held - 1];
        if (EqualsIgnoringCase(view(entry.section), section) &&
            EqualsIgnoringCase(view(entry.key), key)) {
            return slot;
        }
    }
}

const LanguageTexts::Entry* LanguageTexts::find(std::string_view section,
                                                std::string_view key) const {
    if (slots_.empty()) return nullptr;
    const std::uint32_t held = slots_[slotOf(section, key)];
    return held == 0 ? nullptr : &entries_[held - 1];
}

std::string LanguageTexts::langText(int key) const {
    return readMessageText(kOtherSection, std::to_string(key));
}

std::string LanguageTexts::readMessageText(std::string_view section, std::string_view key) const {
    const Entry* found = find(section, key);
    if (!found) return {};
    return GbkToUtf8Lossy(CutGbk(view(found->value), kMaxLangTextBytes));
}

Language LanguageForLocale(std::string_view localeName) {
    const std::string_view base = localeName.substr(0, localeName.find_first_of(".@"));
    return base == "zh_CN" || base == "zh-CN" || base == "zh_Hans_CN" ? Language::Chinese
                                                                      : Language::English;
}

std::string SystemLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value) return value;
    }
    return "C";
}

}  // namespace torvik
