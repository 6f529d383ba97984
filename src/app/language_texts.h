// The numbered user-interface texts of the current language, looked up in the language
// files beside the program. Missing files, sections or keys give empty text, never an error.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/language.h"

namespace torvik {

// The sections of the language files: "OTHER" holds the numbered texts langText() reads,
// "MSG" a few messages, "OPTION" the texts of the selective-calling editors.
inline constexpr std::string_view kOtherSection = "OTHER";
inline constexpr std::string_view kMessageSection = "MSG";
inline constexpr std::string_view kOptionSection = "OPTION";

// The key in section "MSG" of the question asked before New and Read replace a codeplug with
// unsaved changes (Yes/No/Cancel).
inline constexpr std::string_view kSaveFirstMessageKey = "9001";

// The longest text a key may hold; longer values are cut (at a character boundary).
inline constexpr std::size_t kMaxLangTextBytes = 254;

class LanguageTexts {
  public:
    LanguageTexts() = default;
    static LanguageTexts Load(const std::filesystem::path& languageFile, Language language);
    // The same from the file's bytes.
    static LanguageTexts Parse(std::string_view text, Language language);

    Language language() const { return language_; }

    // Section "OTHER", key = the decimal number: UTF-8, trimmed, empty when missing.
    std::string langText(int key) const;
    // A named section and text key ("MSG", "OPTION"), the same way.
    std::string readMessageText(std::string_view section, std::string_view key) const;

  private:
    // A run of the file's bytes.
    struct Piece {
        std::size_t at = 0, size = 0;
    };
    struct Entry {
        Piece section, key, value;
    };
    Piece pieceOf(std::string_view inText) const;
    std::string_view view(Piece piece) const {
        return std::string_view(text_).substr(piece.at, piece.size);
    }
    // The slot of that name's entry, or the empty slot where it would go. The table is never
    // full, so there is one.
    std::size_t slotOf(std::string_view section, std::string_view key) const;
    // The entry of that name, or null.
    const Entry* find(std::string_view section, std::string_view key) const;

    // The file's bytes, every value a look-up can reach (still in the file's encoding), and
    // a hash table over them: entry index + 1 per slot, 0 for an empty slot, only the first
    // value of a name entered. Built once in a few allocations, however long the file.
    std::string text_;
    std::vector<Entry> entries_;
    std::vector<std::uint32_t> slots_;
    Language language_ = Language::English;
};

// The language a locale name ("zh_CN.UTF-8", "de_DE", "zh_TW") starts the program in: Chinese
// for mainland China only, English for everything else.
Language LanguageForLocale(std::string_view localeName);

// The user's locale name for messages, from LC_ALL, LC_MESSAGES, LANG in that order.
std::string SystemLocaleName();

}  // namespace torvik
