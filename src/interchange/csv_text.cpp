#include "interchange/csv_text.h"

#include <algorithm>

namespace torvik {

std::vector<CsvLine> ParseCsv(std::string_view text) {
    return ParseSeparated(text, ',');
}

SeparatedReader::SeparatedReader(std::string_view text, const char separator)
    : text_(text), separator_(separator) {
    if (text_.starts_with("\xEF\xBB\xBF")) text_.remove_prefix(3);
    // Room for a record as wide as a channel CSV's without growing.
    fieldTexts_.reserve(kUsualFields);
    fields_.reserve(kUsualFields);
}

void SeparatedReader::addToField(std::size_t offset, std::size_t length) {
    if (length == 0) return;
    if (!field_.inBuffer) {
        if (field_.length == 0) {
            field_.offset = offset;
            field_.length = length;
            return;
        }
        if (field_.offset + field_.length == offset) {
            field_.length += length;
            return;
        }
        // A second stretch: the field is put together in the buffer from here on.
        const std::size_t start = buffer_.size();
        buffer_ += text_.substr(field_.offset, field_.length);
        field_.offset = start;
        field_.inBuffer = true;
    }
    buffer_ += text_.substr(offset, length);
    field_.length += length;
}

void SeparatedReader::endField() {
    fieldTexts_.push_back(field_);
    field_ = FieldText{};
}

void SeparatedReader::endRecord() {
    endField();
    // The buffer is complete now, so views into it stay where they point.
    for (const FieldText& f : fieldTexts_) {
        fields_.push_back(f.inBuffer ? std::string_view(buffer_).substr(f.offset, f.length)
                                     : text_.substr(f.offset, f.length));
    }
}

bool SeparatedReader::next() {
    fieldTexts_.clear();
    fields_.clear();
    buffer_.clear();
    field_ = FieldText{};
    // Runs of plain characters are taken whole: only these four change what follows.
    const char specialChars[] = {separator_, '"', '\r', '\n'};
    const std::string_view specials(specialChars, sizeof specialChars);
    bool quoted = false;
    bool started = false;  // the record has content, so an empty line is not blank
    lineNumber_ = line_;
    for (; at_ < text_.size(); ++at_) {
        const char c = text_[at_];
        if (quoted) {
            // Everything up to the next quote is the field's, line breaks included.
            const std::size_t quote = std::min(text_.find('"', at_), text_.size());
            const std::string_view run = text_.substr(at_, quote - at_);
            line_ += static_cast<int>(std::count(run.begin(), run.end(), '\n'));
            addToField(at_, run.size());
            at_ = quote;
            if (at_ == text_.size()) break;  // an unclosed quote runs to the end
            if (at_ + 1 < text_.size() && text_[at_ + 1] == '"') {
                addToField(at_, 1);
                ++at_;
            } else {
                quoted = false;
            }
            continue;
        }
        if (c == separator_) {
            endField();
            started = true;
            continue;
        }
        switch (c) {
            case '"':
                quoted = true;
                started = true;
                break;
            case '\r':
                if (at_ + 1 < text_.size() && text_[at_ + 1] == '\n') break;
                [[fallthrough]];
            case '\n':
                ++line_;
                if (started || !fieldTexts_.empty()) {
                    ++at_;
                    endRecord();
                    return true;
                }
                lineNumber_ = line_;  // a blank line: the record starts on the next
                break;
            default: {
                const std::size_t end =
                    std::min(text_.find_first_of(specials, at_ + 1), text_.size());
                addToField(at_, end - at_);
                started = true;
                at_ = end - 1;
            }
        }
    }
    if (!started && fieldTexts_.empty()) return false;
    endRecord();
    return true;
}

std::vector<CsvLine> ParseSeparated(std::string_view text, const char separator) {
    std::vector<CsvLine> lines;
    lines.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    SeparatedReader reader(text, separator);
    while (reader.next()) {
        CsvLine& line = lines.emplace_back();
        line.lineNumber = reader.lineNumber();
        line.fields.assign(reader.fields().begin(), reader.fields().end());
    }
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

void AppendSeparatedRecord(std::string& out, std::span<const std::string> fields,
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
