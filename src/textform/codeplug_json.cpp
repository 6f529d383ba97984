#include "textform/codeplug_json.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <set>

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
        return ReadChannelTable(document, channelCount);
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
