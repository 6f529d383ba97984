#include "textform/codeplug_json.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <set>

#include "aggregate/image_codec.h"
#include "codeplug/byte_fields.h"
#include "textform/record_json.h"

namespace torvik {

QJsonArray ChannelTableToJson(const ChannelTable& table) {
    QJsonArray channels;
    for (const ChannelRecord& record : table.used()) channels.append(ToJson(record));
    return channels;
}

QJsonObject CodeplugToJson(const Codeplug& codeplug) {
    CodeplugRecord record = codeplug.record;
    record.SavedBandCode = codeplug.band.code();
    record.ChannelCount = codeplug.channels.ChannelCount;
    QJsonObject object = ToJson(record).toObject();
    object.insert("ChannelTable", ChannelTableToJson(codeplug.channels));
    return object;
}

namespace {

// Refuses, by its path in the document, the first value the encoders cannot write: the
// document then reads only when the radio can hold all of it.
void RefuseWhatTheRadioCannotHold(const std::optional<EncodeRefusal>& refusal) {
    if (!refusal) return;
    std::string path = refusal->field;
    if (refusal->channel) {
        path = InnerField(JsonPath("ChannelTable").entry(*refusal->channel).text(), path);
    }
    json_read::Refuse(path.empty() ? "(document)" : path,
                      "cannot be written to the radio: " + refusal->reason);
}

// The document's ChannelTable, which must hold `channelCount` channels; throws the refusal.
ChannelTable ReadChannelTable(const QJsonObject& document, std::int16_t channelCount) {
    const QJsonValue table = document.value("ChannelTable");
    if (!table.isArray()) json_read::Refuse("ChannelTable", "is not a list");
    const QJsonArray channels = table.toArray();
    if (channels.size() > kChannelSlots) {
        json_read::Refuse("ChannelTable",
                          "holds more than " + std::to_string(kChannelSlots) + " channels");
    }
    if (channels.size() != channelCount) {
        json_read::Refuse("ChannelCount", "is not the number of channels in ChannelTable");
    }
    ChannelTable result;
    std::set<int> numbers;
    const JsonPath tablePath("ChannelTable");
    for (qsizetype i = 0; i < channels.size(); ++i) {
        const JsonPath path = tablePath.entry(static_cast<std::size_t>(i));
        ChannelRecord& record = result.records[static_cast<std::size_t>(i)];
        FromJson(channels.at(i), record, path);
        if (record.Number < 1 || record.Number > kChannelSlots) {
            json_read::Refuse(path.field("Number"), "is outside 1..203");
        }
        if (!numbers.insert(record.Number).second) {
            json_read::Refuse(path.field("Number"), "names a channel already in the table");
        }
    }
    result.ChannelCount = channelCount;
    return result;
}

}  // namespace

std::optional<ChannelTable> ChannelTableFromJson(const QJsonObject& document,
                                                 JsonFieldError& error) {
    try {
        const QJsonValue count = document.value("ChannelCount");
        if (count.isUndefined()) json_read::Refuse("ChannelCount", "is missing");
        std::int16_t channelCount = 0;
        FromJson(count, channelCount, JsonPath("ChannelCount"));
        ChannelTable table = ReadChannelTable(document, channelCount);
        RefuseWhatTheRadioCannotHold(FindChannelRefusal(table));
        return table;
    } catch (const JsonFieldError& e) {
        error = e;
        return std::nullopt;
    }
}

std::optional<CodeplugJsonContent> CodeplugFromJson(const QJsonObject& object,
                                                    JsonFieldError& error) {
    try {
        CodeplugJsonContent content;
        FromJson(object, content.record, JsonPath());
        content.channels = ReadChannelTable(object, content.record.ChannelCount);
        Codeplug codeplug;
        codeplug.record = content.record;
        codeplug.channels = content.channels;
        RefuseWhatTheRadioCannotHold(FindEncodeRefusal(codeplug));
        return content;
    } catch (const JsonFieldError& e) {
        error = e;
        return std::nullopt;
    }
}

std::optional<CodeplugJsonContent> CodeplugFromJsonText(const QByteArray& text,
                                                        JsonFieldError& error) {
    QJsonParseError parse{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &parse);
    if (parse.error != QJsonParseError::NoError) {
        error = {"(document)", "is no JSON: " + parse.errorString().toStdString() + " at byte " +
                                   std::to_string(parse.offset)};
        return std::nullopt;
    }
    if (!document.isObject()) {
        error = {"(document)", "is not an object"};
        return std::nullopt;
    }
    return CodeplugFromJson(document.object(), error);
}

}  // namespace torvik
