// Comma-separated text as spreadsheets and radio programmers write it: fields separated by
// commas, lines ended by LF or CRLF, fields in double quotes when they hold a comma, a quote
// or a line break, a quote inside doubled.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace torvik {

struct CsvLine {
    int lineNumber = 0;  // 1-based line of the text where the record starts
    std::vector<std::string> fields;
};

// Reads separated text one record at a time without copying it: a field is a view of the
// text, or of the reader's own buffer where quotes had to be undone. The views hold until
// the next call of next(); the text must outlive the reader. Blank lines are left out, a
// leading UTF-8 byte-order mark is skipped and an unclosed quote runs to the end of the
// text. Takes any bytes and never fails.
class SeparatedReader {
  public:
    SeparatedReader(std::string_view text, char separator);

    // Moves to the next record. False when the text has no more.
    bool next();
    // The 1-based line of the text where the current record starts.
    int lineNumber() const { return lineNumber_; }
    std::span<const std::string_view> fields() const { return fields_; }

  private:
    // Where a field's text is: one stretch of the text, or of the buffer once the field is
    // made of more than one stretch (a doubled quote, quoted and plain parts side by side).
    struct FieldText {
        std::size_t offset = 0;
        std::size_t length = 0;
        bool inBuffer = false;
    };
    void addToField(std::size_t offset, std::size_t length);
    void endField();
    void endRecord();

    static constexpr std::size_t kUsualFields = 32;

    std::string_view text_;
    char separator_;
    std::size_t at_ = 0;
    int line_ = 1;
    int lineNumber_ = 1;
    FieldText field_;
    std::vector<FieldText> fieldTexts_;
    std::vector<std::string_view> fields_;
    std::string buffer_;
};

// Every record of comma-separated `text` as SeparatedReader reads it, each field copied.
std::vector<CsvLine> ParseCsv(std::string_view text);

// The same for fields separated by `separator`: tab-separated text as spreadsheets copy it.
std::vector<CsvLine> ParseSeparated(std::string_view text, char separator);

// One record line with its LF-less end: fields joined by commas, quoted where needed.
std::string CsvRecord(const std::vector<std::string>& fields);
std::string SeparatedRecord(const std::vector<std::string>& fields, char separator);
// The same added to the end of `out`, so a file is built record by record without copies.
void AppendSeparatedRecord(std::string& out, std::span<const std::string> fields, char separator);

}  // namespace torvik
