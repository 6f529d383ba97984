// A cell of the channel list edited in place changes the fields of its column and nothing
// else, on a channel holding what the editors cannot show: a frequency off the step grid, a
// name padded with blanks, a carried PTT-ID code without its zeros, and DTMF signalling with
// its squelch mode on a radio whose features hide DTMF. Fill, replace and paste edit cells the
// same way.
#include <QtTest>

#include "channel_edit/channel_cells.h"
#include "codeplug/record_fields.h"
#include "support/codeplug_fixtures.h"
#include "support/recording_reporter.h"

using namespace torvik;

namespace {

constexpr int kRow = 4;

Codeplug Unusual() {
    Codeplug c = test::NewTestCodeplug();
    ChannelRecord r = test::UsedChannel(kRow, {.rx = "014501666"});
    r.Name = FixedText<7>::Raw("AB     ");
    r.PttIdCode = FixedText<5>::Raw(std::string_view("12\0\0\0", 5));
    r.Signaling = kSignalingDtmf;
    r.DtmfCodeNo = 3;
    r.SquelchMode = 2;
    r.TxPower = 3;
    *AppendChannel(c.channels) = r;
    return c;
}

}  // namespace

class ChannelCellsTest : public QObject {
    Q_OBJECT

  private slots:
    void onlyTheColumnsFieldsChange_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");  // empty: the list entry `position`
        QTest::addColumn<int>("position");
        QTest::addColumn<QStringList>("changed");
        QTest::newRow("receive") << int(kColumnRxFreq) << "146.02500" << 0 << QStringList{"RxFreq"};
        QTest::newRow("transmit") << int(kColumnTxFreq) << "145.61666" << 0
                                  << QStringList{"Offset", "ShiftDir"};
        QTest::newRow("name") << int(kColumnName) << "XY" << 0 << QStringList{"Name"};
        QTest::newRow("step") << int(kColumnStep) << "" << 2 << QStringList{"Step"};
        QTest::newRow("bandwidth") << int(kColumnBandwidth) << "" << 2 << QStringList{"Bandwidth"};
        QTest::newRow("power") << int(kColumnTxPower) << "" << 0 << QStringList{"TxPower"};
        QTest::newRow("receive tone")
            << int(kColumnRxTone) << "" << 3 << QStringList{"RxToneType", "RxCtcss"};
        QTest::newRow("transmit tone")
            << int(kColumnTxTone) << "" << 3 << QStringList{"TxToneType", "TxCtcss"};
        // Its squelch mode needs signalling: it goes with it.
        QTest::newRow("signalling set to none")
            << int(kColumnSignaling) << "" << 0 << QStringList{"Signaling", "SquelchMode"};
    }
    void onlyTheColumnsFieldsChange() {
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(int, position);
        QFETCH(QStringList, changed);
        Codeplug c = Unusual();
        const ChannelRecord before = *c.channels.find(kRow);
        test::RecordingReporter texts;
        const ChannelCellValue value =
            typed.isEmpty() ? ChannelCellValue(position) : ChannelCellValue(typed.toStdString());
        const ChannelCellEdit edit = EditChannelCell(c, FeatureFlags{}, kRow, column, value, texts);
        QVERIFY2(edit.refusal.empty(), edit.refusal.c_str());
        QVERIFY(edit.changed);
        QStringList moved;
        for (const std::string_view name :
             ChangedFields(kChannelRecordFields, before, *c.channels.find(kRow))) {
            moved << QString::fromLatin1(name.data(), qsizetype(name.size()));
        }
        QCOMPARE(moved, changed);
    }

    // The hidden system's entries are offered after the radio's own, marked, with the
    // channel's own entry current.
    void hiddenSignalingIsShownAsWhatItIs() {
        const test::RecordingReporter texts;
        const ChannelCellStart start =
            StartChannelCell(Unusual(), FeatureFlags{}, kRow, kColumnSignaling, texts);
        QCOMPARE(int(start.choices.entries.size()), 1 + 16);
        QCOMPARE(start.choices.entries[std::size_t(start.choices.current)],
                 std::string("DTMF M4 (not offered by this radio)"));
    }
};

QTEST_APPLESS_MAIN(ChannelCellsTest)
#include "test_channel_cells.moc"
