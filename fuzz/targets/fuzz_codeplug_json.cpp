// The codeplug JSON importer, one part of a document an input. The first input byte picks
// what reads the rest: the whole document, its channel table, or one of the records a
// document is made of (a channel, a function's settings, a code, a book entry), each read as
// the document reader reads it and written out as JSON again. A whole document holds 28 KB of
// records, all read by the same few templates; given a part at a time, an input costs what its
// own part does, and the fuzzer mutates the part it means.
#include <QJsonDocument>

#include "fuzz_targets.h"
#include "storage/snapshot.h"
#include "textform/codeplug_json.h"
#include "textform/record_json.h"

namespace torvik::fuzz {
namespace {

using PartReader = void (*)(const QByteArray& text);

void ReadDocument(const QByteArray& text) {
    JsonFieldError error;
    const std::optional<CodeplugJsonContent> content = CodeplugFromJsonText(text, error);
    if (!content) return;
    Codeplug& codeplug = BlankCodeplug();
    codeplug.snapshot.record = content->record;
    codeplug.snapshot.channels = content->channels;
    RestoreSnapshot(codeplug);
    (void)CodeplugToJson(codeplug);
}

void ReadChannelTable(const QByteArray& text) {
    const QJsonDocument document = QJsonDocument::fromJson(text);
    JsonFieldError error;
    if (const std::optional<ChannelTable> table = ChannelTableFromJson(document.object(), error)) {
        (void)ChannelTableToJson(*table);
    }
}

template <class Record>
void ReadRecord(const QByteArray& text) {
    const QJsonDocument document = QJsonDocument::fromJson(text);
    Record record{};
    try {
        FromJson(document.object(), record, JsonPath());
        (void)ToJson(record);
    } catch (const JsonFieldError&) {
        // Refused with its path, as the document reader refuses it.
    }
}

constexpr PartReader kPartReaders[] = {
    ReadDocument,
    ReadChannelTable,
    ReadRecord<ChannelRecord>,
    ReadRecord<DtmfSettings>,
    ReadRecord<TwoToneSettings>,
    ReadRecord<TwoToneCode>,
    ReadRecord<FiveToneSettings>,
    ReadRecord<FiveToneCode>,
    ReadRecord<InfoCode>,
    ReadRecord<OptionSettings>,
    ReadRecord<ScanSettings>,
    ReadRecord<EmergencySettings>,
    ReadRecord<CommBookEntry>,
};

}  // namespace

int FuzzCodeplugJson(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const PartReader read = kPartReaders[data[0] % std::size(kPartReaders)];
    read(QByteArray(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1)));
    return 0;
}

}  // namespace torvik::fuzz
