#include "storage/codeplug_files.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "codeplug/record_bytes.h"
#include "factory/test_data.h"
#include "platform/built_in_texts.h"
#include "platform/profile_file.h"
#include "storage/file_checks.h"
#include "storage/snapshot.h"

namespace torvik {
namespace {

static_assert(SerializedSize<CodeplugRecord> == kDataFileSize);
static_assert(SerializedSize<ChannelRecord> == kChannelFileRecordSize);

std::span<const std::uint8_t> AsBytes(std::string_view s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

std::string AsString(const std::vector<std::uint8_t>& v) {
    return {v.begin(), v.end()};
}

constexpr std::string_view kDataExtension = ".dat";
constexpr std::string_view kChannelExtension = ".fre";

// Whether the name ends in ".dat", in any letter case.
bool HasDataExtension(std::string_view name) {
    if (name.size() < kDataExtension.size()) return false;
    const std::string_view end = name.substr(name.size() - kDataExtension.size());
    return std::equal(end.begin(), end.end(), kDataExtension.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
}

// "file error." in the reporter's language, with what exactly is wrong beside it.
void FileError(Reporter& reporter, std::string_view detail) {
    reporter.showDetailed(Severity::Error, BuiltInText(TextId::FileError, reporter.language()),
                          detail);
}

std::size_t PairDigest(std::string_view data, std::string_view channels) {
    const std::hash<std::string_view> hash;
    return hash(data) ^ (hash(channels) * 31 + 0x9e3779b9);
}

// The digest of the pair on disk now; nothing when its data file cannot be read.
std::optional<std::size_t> PairDigestOnDisk(const std::filesystem::path& path) {
    const std::optional<std::string> data = ReadWholeFile(path);
    if (!data) return std::nullopt;
    return PairDigest(*data, ReadWholeFile(ChannelFilePath(path)).value_or(std::string()));
}

bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code ea;
    std::error_code eb;
    const std::filesystem::path x = std::filesystem::weakly_canonical(a, ea);
    const std::filesystem::path y = std::filesystem::weakly_canonical(b, eb);
    return !ea && !eb ? x == y : a == b;
}

// Saving over the pair this codeplug came from, after another program (or another window)
// changed it, overwrites that work only when the user says so.
bool MayOverwrite(const std::filesystem::path& path, const Codeplug& codeplug, Reporter& reporter) {
    const CodeplugFileState& file = codeplug.file;
    if (file.NoFileName || !file.diskDigest || !SameFile(path, file.CurrentFile)) return true;
    if (PairDigestOnDisk(path) == file.diskDigest) return true;
    std::string question(BuiltInText(TextId::ChangedOnDisk, reporter.language()));
    question.replace(question.find("%1"), 2, path.filename().string());
    return reporter.ask(Severity::Warning, question, Buttons::OkCancel) == Answer::Ok;
}

}  // namespace

std::filesystem::path DataFilePath(const std::filesystem::path& path) {
    if (HasDataExtension(path.native())) return path;
    return path.native() + std::string(kDataExtension);
}

std::filesystem::path ChannelFilePath(const std::filesystem::path& dataFile) {
    std::string text = dataFile.native();
    if (HasDataExtension(text)) text.resize(text.size() - kDataExtension.size());
    return text + std::string(kChannelExtension);
}

std::optional<LoadedPair> ReadFilePair(const std::filesystem::path& path) {
    // A save of this pair that died part-way is finished first, so the pair read is whole.
    RecoverInterruptedWrite({path, ChannelFilePath(path)});
    const std::optional<std::string> data = ReadWholeFile(path);
    if (!data) return std::nullopt;
    const std::string channels = ReadWholeFile(ChannelFilePath(path)).value_or(std::string());
    return ParseFilePair(*data, channels);
}

std::optional<LoadedPair> ParseFilePair(std::string_view data, std::string_view channels) {
    if (data.size() < kDataFileSize) return std::nullopt;
    LoadedPair pair;
    ReadFromBytes(AsBytes(data), pair.record);
    const int count = pair.record.ChannelCount;
    if (count < 0 || count > kChannelSlots) return std::nullopt;

    const std::size_t available = channels.size() / kChannelFileRecordSize;
    const std::size_t read = std::min<std::size_t>(available, static_cast<std::size_t>(count));
    std::set<int> numbers;
    for (std::size_t i = 0; i < read; ++i) {
        ChannelRecord& record = pair.channels.records[i];
        ReadFromBytes(AsBytes(channels).subspan(i * kChannelFileRecordSize, kChannelFileRecordSize),
                      record);
        if (record.Number < 1 || record.Number > kChannelSlots) return std::nullopt;
        if (!numbers.insert(record.Number).second) return std::nullopt;
    }
    pair.channels.ChannelCount = static_cast<std::int16_t>(read);
    pair.record.ChannelCount = pair.channels.ChannelCount;
    pair.channelFileIncomplete = read < static_cast<std::size_t>(count);
    return pair;
}

bool OpenCodeplug(const std::filesystem::path& path, Codeplug& codeplug, Reporter& reporter) {
    std::optional<LoadedPair> pair = ReadFilePair(path);
    // A file of another size is no data file, even when its first bytes happen to parse.
    const FileCheck check = CheckDataFile(path);
    if (check.problem != FileProblem::None) {
        FileError(reporter, FileProblemText(check));
        return false;
    }
    if (!pair) {
        FileError(reporter,
                  "its channel count or a channel number is out of range, or a channel is there "
                  "twice");
        return false;
    }
    TestData testData = codeplug.snapshot.testData;
    if (codeplug.factoryMode) {
        if (const auto companion = CompanionTestDataPath(path)) {
            if (LoadTestDataFile(*companion, testData) == TestDataLoad::Unreadable) {
                FileError(reporter,
                          "its test-data file " + companion->string() + " cannot be read");
                return false;
            }
        }
    }
    codeplug.snapshot.record = pair->record;
    codeplug.snapshot.channels = pair->channels;
    codeplug.snapshot.testData = testData;
    RestoreSnapshot(codeplug);
    codeplug.file.CurrentFile = path;
    codeplug.file.NoFileName = false;
    codeplug.file.diskDigest = PairDigestOnDisk(path);
    if (pair->channelFileIncomplete) {
        reporter.show(Severity::Warning,
                      BuiltInText(TextId::ChannelFileIncomplete, reporter.language()));
    }
    return true;
}

bool SaveCodeplug(const std::filesystem::path& path, Codeplug& codeplug, Reporter& reporter) {
    if (!MayOverwrite(path, codeplug, reporter)) return false;
    CodeplugRecord record = codeplug.record;
    record.SavedBandCode = codeplug.band.code();
    record.ChannelCount = codeplug.channels.ChannelCount;
    std::string channels;
    for (const ChannelRecord& channel : codeplug.channels.used())
        channels += AsString(ToBytes(channel));

    std::vector<FileContent> files{{path, AsString(ToBytes(record))},
                                   {ChannelFilePath(path), channels}};
    if (codeplug.factoryMode) {
        if (const auto companion = CompanionTestDataPath(path)) {
            files.push_back({*companion, TestDataFileBytes(*companion, codeplug.testData)});
        }
    }
    // All files are complete on disk before any of them replaces its predecessor.
    if (!WriteFilesAtomically(files)) {
        FileError(reporter, {});
        return false;
    }
    TakeSnapshot(codeplug);
    codeplug.file.CurrentFile = path;
    codeplug.file.NoFileName = false;
    codeplug.file.diskDigest = PairDigest(files[0].bytes, files[1].bytes);
    return true;
}

}  // namespace torvik
