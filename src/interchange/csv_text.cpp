#include "interchange/csv_text.h"

#include <algorithm>

namespace torvik {

std::vector<CsvLine> ParseCsv(std::string_view text) {
    return ParseSeparated(text, ',');
}

std::vector<CsvLine> ParseSeparated(std::string_view text, const char separator) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::vector<CsvLine> lines;
    lines.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    CsvLine record;
    std::string field;
    bool quoted = false;
    bool fieldStarted = false;  // the record has content, so an empty line is not blank
    int line = 1;
    record.lineNumber = 1;
    auto endField = [&] {
        record.fields.push_back(std::move(field));
        field.clear();
    };
    std::size_t width = 0;  // fields of the last record: the next most likely has as many
    auto endRecord = [&] {
        if (fieldStarted || !record.fields.empty()) {
            endField();
            width = record.fields.size();
            lines.push_back(std::move(record));
        }
        record = CsvLine{};
        record.fields.reserve(width);
        field.clear();
        fieldStarted = false;
        record.lineNumber = line;
    };
    // Runs of plain characters are taken whole: only these four change what follows.
    const char specials[] = {separator, '"', '\r', '\n'};
    const std::string_view special(specials, sizeof specials);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // Everything up to the next quote is the field's, line breaks included.
            const std::size_t quote = text.find('"', i);
            const std::string_view run = text.substr(i, quote - i);
            line += static_cast<int>(std::count(run.begin(), run.end(), '\n'));
            field += run;
            if (quote == std::string_view::npos) break;  // an unclosed quote runs to the end
            i = quote;
            if (i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else {
                quoted = false;
            }
            continue;
        }
        if (c == separator) {
            endField();
            fieldStarted = true;
            continue;
        }
        switch (c) {
            case '"':
                quoted = true;
                fieldStarted = true;
                break;
            case '\r':
                if (i + 1 < text.size() && text[i + 1] == '\n') break;
                [[fallthrough]];
            case '\n':
                ++line;
                endRecord();
                break;
            default: {
                const std::size_t end = std::min(text.find_first_of(special, i + 1), text.size());
                field += text.substr(i, end - i);
                fieldStarted = true;
                i = end - 1;
            }
        }
    }
    endRecord();
    return lines;
}

std::string CsvRecord(const std::vector<std::string>& fields) {
    return SeparatedRecord(fields, ',');
}

std::string SeparatedRecord(const std::vector<std::string>& fields, const char separator) {
    std::string out;
    AppendSeparatedRecord(out, fields, separator);
    return out;
}

void AppendSeparatedRecord(std::string& out, const std::vector<std::string>& fields,
                           const char separator) {
    const char specials[] = {separator, '"', '\r', '\n'};
    const std::string_view special(specials, sizeof specials);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) out += separator;
        const std::string& f = fields[i];
        if (std::string_view(f).find_first_of(special) == std::string_view::npos) {
            out += f;
            continue;
        }
        out += '"';
        for (char c : f) {
            if (c == '"') out += '"';
            out += c;
        }
        out += '"';
    }
}

}  // namespace torvik
