#include "platform/profile_file.h"

#include <system_error>
#include <unordered_set>

namespace torvik {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Plain loops: the lines are short and most have no blanks to skip.
std::string_view Trim(std::string_view s) {
    std::size_t first = 0;
    std::size_t end = s.size();
    while (first < end && IsBlank(s[first])) ++first;
    while (end > first && IsBlank(s[end - 1])) --end;
    return {s.data() + first, end - first};
}

// The section name of a "[name]" line, or nothing. Every look-up asks this of every line, and
// most lines are no section: their first non-blank character settles it.
std::optional<std::string_view> SectionName(std::string_view line) {
    std::size_t first = 0;
    while (first < line.size() && IsBlank(line[first])) ++first;
    if (first == line.size() || line[first] != '[') return std::nullopt;
    line = Trim(line);
    if (line.size() < 2) return std::nullopt;
    const std::size_t close = line.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    return Trim(line.substr(1, close - 1));
}

struct KeyValue {
    std::string_view key;
    std::string_view value;
};

std::optional<KeyValue> SplitKeyValue(std::string_view line) {
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    return KeyValue{Trim(line.substr(0, eq)), line.substr(eq + 1)};
}

std::string_view UnquotedView(std::string_view value) {
    value = Trim(value);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    return value;
}

std::string Unquote(std::string_view value) {
    return std::string(UnquotedView(value));
}

char LowerAsciiChar(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

struct NameHash {
    std::size_t operator()(std::string_view name) const { return HashIgnoringCase(name); }
};

struct NameEqual {
    bool operator()(std::string_view a, std::string_view b) const {
        return EqualsIgnoringCase(a, b);
    }
};

// Calls `visit` with each line of `text` as Parse splits it: at LF, one CR before it dropped.
template <class Visit>
void ForEachLine(std::string_view text, Visit&& visit) {
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        visit(line);
        start = end + 1;
    }
}

}  // namespace

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAsciiChar(a[i]) != LowerAsciiChar(b[i])) return false;
    }
    return true;
}

std::size_t HashIgnoringCase(std::string_view name, std::size_t seed) {
    std::size_t hash = seed;  // FNV-1a over the lower-case bytes
    for (const char c : name) {
        hash = (hash ^ static_cast<unsigned char>(LowerAsciiChar(c))) * 1099511628211ULL;
    }
    return hash;
}

ProfileFile ProfileFile::Load(const std::filesystem::path& path) {
    return Parse(ReadWholeFile(path).value_or(std::string()));
}

ProfileFile ProfileFile::Parse(std::string_view text) {
    ProfileFile file;
    if (!text.empty() && text.find("\r\n") == std::string_view::npos &&
        text.find('\n') != std::string_view::npos) {
        file.eol_ = "\n";
    }
    ForEachLine(text, [&](std::string_view line) { file.lines_.emplace_back(line); });
    return file;
}

void ProfileFile::ForEachValue(
    std::string_view text,
    const std::function<void(std::string_view, std::string_view, std::string_view)>& visit) {
    std::unordered_set<std::string_view, NameHash, NameEqual> sectionsSeen;
    std::optional<std::string_view> section;  // the section being read, if it is a first one
    ForEachLine(text, [&](std::string_view line) {
        if (const auto name = SectionName(line)) {
            section.reset();
            if (sectionsSeen.insert(*name).second) section = name;
            return;
        }
        if (!section) return;
        if (const auto kv = SplitKeyValue(line)) visit(*section, kv->key, UnquotedView(kv->value));
    });
}

ProfileFile::Located ProfileFile::locate(std::string_view section, std::string_view key) const {
    Located found{lines_.size(), std::nullopt, false};
    bool inSection = false;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (const auto name = SectionName(lines_[i])) {
            if (inSection) return found;
            inSection = EqualsIgnoringCase(*name, section);
            if (inSection) {
                found.sectionFound = true;
                found.sectionEnd = i + 1;
            }
            continue;
        }
        if (!inSection) continue;
        if (!Trim(lines_[i]).empty()) found.sectionEnd = i + 1;
        const auto kv = SplitKeyValue(lines_[i]);
        if (kv && !found.keyLine && EqualsIgnoringCase(kv->key, key)) found.keyLine = i;
    }
    return found;
}

std::optional<std::string> ProfileFile::get(std::string_view section, std::string_view key) const {
    const Located found = locate(section, key);
    if (!found.keyLine) return std::nullopt;
    return Unquote(SplitKeyValue(lines_[*found.keyLine])->value);
}

void ProfileFile::set(std::string_view section, std::string_view key, std::string_view value) {
    const Located found = locate(section, key);
    if (found.keyLine) {
        const std::string_view old = lines_[*found.keyLine];
        lines_[*found.keyLine] =
            std::string(old.substr(0, old.find('='))) + "=" + std::string(value);
        return;
    }
    std::string line = std::string(key) + "=" + std::string(value);
    if (found.sectionFound) {
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(found.sectionEnd), line);
        return;
    }
    if (!lines_.empty() && !Trim(lines_.back()).empty()) lines_.emplace_back();
    lines_.push_back("[" + std::string(section) + "]");
    lines_.push_back(line);
}

std::string ProfileFile::text() const {
    std::string out;
    for (const std::string& line : lines_) {
        out += line;
        out += eol_;
    }
    return out;
}

bool ProfileFile::save(const std::filesystem::path& path) const {
    // Settings files live in folders of our own, made on first use.
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    return WriteFileAtomically(path, text());
}

}  // namespace torvik
