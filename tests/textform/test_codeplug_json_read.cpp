// The codeplug document read back: the inverse of what it writes, consistency refusals, and
// an answer for any bytes at all.
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>
#include <random>

#include "platform/silent_reporter.h"
#include "storage/codeplug_files.h"
#include "textform/codeplug_json.h"

using namespace torvik;

namespace {

Codeplug BusyCodeplug() {
    Codeplug codeplug;
    codeplug.band.setCode(48);
    for (int number : {kChannelVFO, 7, 1}) {
        ChannelRecord& c = *AppendChannel(codeplug.channels);
        c = NewChannelRecord(number);
        c.Used = 1;
        c.Name = FixedText<7>::Raw(std::string("\xC4\xE3\x00 \xFF\x01Z", 7));  // GBK, NUL, no GBK
        c.TxPower = 3;  // the highest its two bits hold, which no list shows
    }
    codeplug.record.options.welcomeMessage = FixedText<7>::Raw("\xD6\xD0\xCE\xC4   ");
    return codeplug;
}

// `node` with the value at `steps` ("FiveToneSettings", "codeTable[4]", "name") replaced, or
// removed when `value` is undefined.
QJsonValue WithValueAt(const QJsonValue& node, QStringList steps, const QJsonValue& value) {
    if (steps.isEmpty()) return value;
    QString step = steps.takeFirst();
    int entry = -1;
    if (const qsizetype open = step.indexOf('['); open >= 0) {
        entry = step.mid(open + 1, step.size() - open - 2).toInt();
        step.truncate(open);
    }
    QJsonObject object = node.toObject();
    QJsonValue child = object.value(step);
    if (entry >= 0) {
        QJsonArray list = child.toArray();
        list[entry] = WithValueAt(list[entry], steps, value);
        child = list;
    } else {
        child = WithValueAt(child, steps, value);
    }
    if (child.isUndefined()) {
        object.remove(step);
    } else {
        object[step] = child;
    }
    return object;
}

}  // namespace

class CodeplugJsonReadTest : public QObject {
    Q_OBJECT

  private slots:
    void readsBackWhatItWrites() {
        const Codeplug codeplug = BusyCodeplug();
        JsonFieldError error;
        const auto content = CodeplugFromJson(CodeplugToJson(codeplug), error);
        QVERIFY2(content, error.path.c_str());
        QCOMPARE(content->channels, codeplug.channels);
        CodeplugRecord expected = codeplug.record;
        expected.SavedBandCode = 48;
        expected.ChannelCount = 3;
        QCOMPARE(content->record, expected);
        // The channel table reads alone, with only its count beside it.
        const QJsonObject full = CodeplugToJson(codeplug);
        QJsonObject tableOnly{{"ChannelCount", full["ChannelCount"]},
                              {"ChannelTable", full["ChannelTable"]}};
        const auto table = ChannelTableFromJson(tableOnly, error);
        QVERIFY2(table, error.path.c_str());
        QCOMPARE(*table, codeplug.channels);
        tableOnly.remove("ChannelCount");
        QVERIFY(!ChannelTableFromJson(tableOnly, error));
        QCOMPARE(error.path, std::string("ChannelCount"));
        // GBK text is readable text in the document; bytes that are none go as hex.
        const QJsonObject json = CodeplugToJson(codeplug);
        QCOMPARE(json["OptionSettings"]["welcomeMessage"].toString(), QString("中文   "));
        QVERIFY(json["ChannelTable"][0]["Name"].isObject());
    }

    // A file exported before the fields were named by meaning carries the former names; it
    // imports to the same bytes as the same values under the names now.
    void formerFieldNamesImportToTheSameBytes() {
        QFile file(QStringLiteral(TORVIK_TEXTFORM_FIXTURES "/former_field_names.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject former = QJsonDocument::fromJson(file.readAll()).object();
        const QJsonObject now = CodeplugToJson(BusyCodeplug());
        QJsonObject withFormer = now;
        for (auto record = former.begin(); record != former.end(); ++record) {
            QJsonObject fields = withFormer[record.key()].toObject();
            const QJsonObject values = record.value().toObject();
            for (auto value = values.begin(); value != values.end(); ++value) {
                fields.insert(value.key(), value.value());
            }
            withFormer[record.key()] = fields;
        }
        // The same values under the names now, written by hand: the map is checked, not
        // taken from the code under test.
        const std::pair<const char*, const char*> renamed[] = {
            {"row0Choice", "displayMode"},
            {"row1Choice", "workMode"},
            {"row2Channel", "powerOnChannel"},
            {"row3Level", "squelchLevel"},
            {"row4Level", "voxLevel"},
            {"row5Choice", "voicePrompt"},
            {"row6Choice", "backlight"},
            {"row7Duration", "backlightTime"},
            {"row8Number", "currentGroup"},
            {"row10Time", "timeOutTimer"},
            {"row11Choice", "batterySave"},
            {"row12Choice", "keyLock"},
            {"row13Switch", "rogerBeep"},
            {"row14Choice", "keyBeep"},
            {"row15Choice", "busyChannelLockout"},
            {"row17Choice", "sideKey"},
            {"row18Choice", "channelDisplayExtra"},
            {"time1", "firstToneTime"},
            {"time2", "secondToneTime"},
            {"time3", "longToneTime"},
            {"time4", "toneInterval"},
            {"time5", "autoResetTime"},
            {"choice", "decodeResponse"},
            {"byte811", "preSendDelay"},
            {"byte812", "postSendDelay"},
            {"byte813", "interCodePause"},
            {"byte814", "autoResetTime"},
            {"byte817", "aniSeparator"}};
        QJsonObject withNow = now;
        for (auto record = former.begin(); record != former.end(); ++record) {
            QJsonObject formerFields = withFormer[record.key()].toObject();
            QJsonObject fields = withNow[record.key()].toObject();
            for (const auto& [old, current] : renamed) {
                if (!record.value().toObject().contains(old)) continue;
                fields[current] = record.value().toObject()[old];
                formerFields.remove(current);  // only the former name is left to read
            }
            withNow[record.key()] = fields;
            withFormer[record.key()] = formerFields;
        }

        QTemporaryDir dir;
        auto savedBytes = [&](const QJsonObject& json, const char* name) {
            JsonFieldError error;
            const auto content = CodeplugFromJson(json, error);
            if (!content) return QByteArray(error.path.c_str());
            Codeplug codeplug;
            codeplug.band.setCode(content->record.SavedBandCode);
            codeplug.record = content->record;
            codeplug.channels = content->channels;
            const QString path = dir.filePath(name);
            SilentReporter reporter;
            if (!SaveCodeplug(path.toStdString(), codeplug, reporter)) return QByteArray("unsaved");
            QFile dat(path);
            return dat.open(QIODevice::ReadOnly) ? dat.readAll() : QByteArray();
        };
        const QByteArray fromFormer = savedBytes(withFormer, "former.dat");
        QCOMPARE(fromFormer, savedBytes(withNow, "now.dat"));
        QVERIFY(fromFormer != savedBytes(now, "plain.dat"));  // the values did arrive
    }

    void inconsistentTablesAreRefused_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("secondNumber");
        QTest::addColumn<QString>("path");
        QTest::newRow("count") << 2 << 7 << "ChannelCount";
        QTest::newRow("twice") << 3 << kChannelVFO << "ChannelTable[1].Number";
        QTest::newRow("zero") << 3 << 0 << "ChannelTable[1].Number";
    }

    void inconsistentTablesAreRefused() {
        QFETCH(int, count);
        QFETCH(int, secondNumber);
        QFETCH(QString, path);
        QJsonObject json = CodeplugToJson(BusyCodeplug());
        json["ChannelCount"] = count;
        QJsonArray table = json["ChannelTable"].toArray();
        QJsonObject second = table[1].toObject();
        second["Number"] = secondNumber;
        table[1] = second;
        json["ChannelTable"] = table;
        JsonFieldError error;
        QVERIFY(!CodeplugFromJson(json, error));
        QCOMPARE(QString::fromStdString(error.path), path);
        // The table read alone refuses it the same way.
        const QJsonObject tableOnly{{"ChannelCount", json["ChannelCount"]},
                                    {"ChannelTable", json["ChannelTable"]}};
        QVERIFY(!ChannelTableFromJson(tableOnly, error));
        QCOMPARE(QString::fromStdString(error.path), path);
    }

    // A refusal names the field where it sits, through records, lists and the channel table.
    void refusalsNameTheField_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("value");  // JSON text; empty: the field is removed
        QTest::addColumn<QString>("reason");
        QTest::newRow("top level") << "ChannelCount"
                                   << "1.5"
                                   << "is not a whole number in";
        QTest::newRow("record") << "ScanSettings"
                                << "[]"
                                << "is not an object";
        QTest::newRow("record field") << "OptionSettings.welcomeMessage"
                                      << "5"
                                      << "is not a text";
        QTest::newRow("missing") << "FiveToneSettings.preSendDelay"
                                 << ""
                                 << "is missing";
        QTest::newRow("list entry field") << "FiveToneSettings.codeTable[4].name"
                                          << "true"
                                          << "is not a text";
        QTest::newRow("list entry number") << "FiveToneSettings.infoCodes[1].length"
                                           << "300"
                                           << "is not a whole number in 0..255";
        QTest::newRow("channel field") << "ChannelTable[2].TxPower"
                                       << "\"high\""
                                       << "is not a number";
        // Values their fields hold but the radio does not, with the encoder's limits.
        const QString radio = "cannot be written to the radio: ";
        QTest::newRow("channel power above its bits")
            << "ChannelTable[2].TxPower"
            << "9" << radio + "TxPower = 9 does not fit 2 bits (0..3)";
        QTest::newRow("negative channel power")
            << "ChannelTable[2].TxPower"
            << "-1" << radio + "TxPower = -1 does not fit 2 bits (0..3)";
        QTest::newRow("channel step beyond a byte")
            << "ChannelTable[0].Step"
            << "300" << radio + "Step = 300 does not fit in a byte (0..255)";
        QTest::newRow("channel DCS code") << "ChannelTable[1].RxDcs"
                                          << "512" << radio + "RxDcs = 512 is no DCS code (0..511)";
        QTest::newRow("channel code digit")
            << "ChannelTable[1].PttIdCode"
            << "\"0000G\"" << radio + "PttIdCode: not a hexadecimal digit: 'G'";
        QTest::newRow("setting bit") << "OptionSettings.initKey"
                                     << "2" << radio + "initKey = 2 does not fit 1 bit (0..1)";
        QTest::newRow("setting byte")
            << "DtmfSettings.preSendDelay"
            << "300" << radio + "preSendDelay = 300 does not fit in a byte (0..255)";
        QTest::newRow("setting written with another area")
            << "DtmfSettings.digitDuration"
            << "999" << radio + "digitDuration = 999 does not fit in a byte (0..255)";
    }

    void refusalsNameTheField() {
        QFETCH(QString, path);
        QFETCH(QString, value);
        QFETCH(QString, reason);
        const QJsonValue replacement =
            value.isEmpty() ? QJsonValue(QJsonValue::Undefined)
                            : QJsonDocument::fromJson(("[" + value + "]").toUtf8()).array().at(0);
        const QJsonValue json =
            WithValueAt(CodeplugToJson(BusyCodeplug()), path.split('.'), replacement);
        JsonFieldError error;
        QVERIFY(!CodeplugFromJson(json.toObject(), error));
        QCOMPARE(QString::fromStdString(error.path), path);
        QVERIFY2(QString::fromStdString(error.reason).startsWith(reason), error.reason.c_str());
    }

    void anyBytesGiveAnAnswer() {
        const QByteArray text = QJsonDocument(CodeplugToJson(BusyCodeplug())).toJson();
        std::mt19937 random(15);
        for (int round = 0; round < 300; ++round) {
            QByteArray mutated = text;
            for (int i = 0; i < 4; ++i) {
                mutated[static_cast<qsizetype>(random() % mutated.size())] =
                    "0123456789\"{}[],:-.eE x"[random() % 23];
            }
            JsonFieldError error;
            const auto content = CodeplugFromJsonText(mutated, error);
            QVERIFY(content || !error.path.empty());
        }
    }
};

QTEST_GUILESS_MAIN(CodeplugJsonReadTest)
#include "test_codeplug_json_read.moc"
