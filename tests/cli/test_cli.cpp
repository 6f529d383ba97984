// torvik-cli end to end: each verb run as a user runs it, in a home folder of its own.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

#include "support/cli_run.h"

namespace {

using Run = torvik::test::CliRun;

}  // namespace

class CliTest : public QObject {
    Q_OBJECT

    QTemporaryDir home_;
    QTemporaryDir work_;

    Run cli(const QStringList& arguments) {
        return torvik::test::RunCli(TORVIK_CLI_PATH, arguments, home_.path());
    }
    QString path(const QString& name) const { return work_.filePath(name); }

  private slots:
    void initTestCase() {
        // The build's templates, so `new` behaves as in an installed program.
        QVERIFY(QDir().mkpath(home_.filePath("Init")));
        const QString init = QFileInfo(TORVIK_CLI_PATH).absolutePath() + "/Init";
        for (const QString& name : QDir(init).entryList(QDir::Files)) {
            QVERIFY(QFile::copy(init + "/" + name, home_.filePath("Init/" + name)));
        }
    }

    void newShowEncodeDecode() {
        Run r = cli({"new", "--band", "48", path("a.dat")});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(QFileInfo(path("a.dat")).size(), 8587);
        QVERIFY(QFileInfo::exists(path("a.fre")));

        r = cli({"show", path("a.dat"), "--json"});
        QCOMPARE(r.exitCode, 0);
        const QJsonObject json = QJsonDocument::fromJson(r.out).object();
        QCOMPARE(json.value("SavedBandCode").toInt(), 48);
        QCOMPARE(json.value("ChannelCount").toInt(), 1);
        const QJsonObject vfo = json.value("ChannelTable").toArray().at(0).toObject();
        QCOMPARE(vfo.value("Number").toInt(), 203);
        QVERIFY(vfo.value("RxFreq").toString().startsWith("04"));
        for (const char* key :
             {"DtmfSettings", "TwoToneSettings", "FiveToneSettings", "decodeTime", "OptionSettings",
              "squelchOffInhibit", "ScanSettings", "EmergencySettings", "CommBook"}) {
            QVERIFY2(json.contains(key), key);
        }

        r = cli({"show", path("a.dat")});
        QCOMPARE(r.exitCode, 0);
        QVERIFY(r.out.contains("VFO"));

        r = cli({"encode", path("a.dat"), path("a.img")});
        QCOMPARE(r.exitCode, 0);
        QFile image(path("a.img"));
        QVERIFY(image.open(QIODevice::ReadOnly));
        const QByteArray bytes = image.readAll();
        QCOMPARE(bytes.size(), 16384);
        QCOMPARE(bytes.left(16), QByteArray(16, '\0'));

        r = cli({"decode", path("a.img"), path("b.dat"), "--band", "48"});
        QCOMPARE(r.exitCode, 0);
        r = cli({"encode", path("b.dat"), path("b.img")});
        QCOMPARE(r.exitCode, 0);
        QFile again(path("b.img"));
        QVERIFY(again.open(QIODevice::ReadOnly));
        QCOMPARE(again.readAll(), bytes);
    }

    // Without --band, decode takes a band whose receive range holds the image's channels and
    // says which; an image whose band it cannot tell is refused with the bands that would do.
    void decodeTellsTheBandOfTheImage_data() {
        QTest::addColumn<int>("madeAs");        // the band of the codeplug encoded
        QTest::addColumn<int>("bandByte");      // the image's band byte; -1: as encoded
        QTest::addColumn<QByteArray>("vfoRx");  // the VFO's receive bytes; empty: as encoded
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("err");
        QTest::addColumn<int>("decodedAs");
        const QString vhf = "Rx(136 - 173.99750 MHz) Tx(136 - 173.99750 MHz)\n";
        const QString several =
            "torvik-cli: the image fits bands 48, 49, 50, 51, 52; name one with --band\n";
        QTest::newRow("band 3 holds it") << 3 << -1 << QByteArray() << QStringList() << 0
                                         << "torvik-cli: decoded as band 3: " + vhf << 3;
        QTest::newRow("the band the image names") << 3 << 7 << QByteArray() << QStringList() << 0
                                                  << "torvik-cli: decoded as band 7: " + vhf << 7;
        QTest::newRow("the band the image names, of several")
            << 48 << 0x30 << QByteArray() << QStringList() << 0
            << "torvik-cli: decoded as band 48: Rx(400 - 469.9950 MHz) Tx(400 - 469.9950 MHz)\n"
            << 48;
        QTest::newRow("the only band that holds it")
            << 1 << -1 << QByteArray() << QStringList() << 0
            << "torvik-cli: decoded as band 1: Rx(66 - 87.9950 MHz) Tx(66 - 87.9950 MHz)\n"
            << 1;
        QTest::newRow("several, none named")
            << 48 << -1 << QByteArray() << QStringList() << 2 << several << 0;
        QTest::newRow("several, the one named does not hold it")
            << 48 << 0x35 << QByteArray() << QStringList() << 2 << several << 0;
        QTest::newRow("none holds it")
            << 3 << -1 << QByteArray::fromHex("01800000") << QStringList() << 2
            << "torvik-cli: the image fits no band: no band's receive range holds all its "
               "channels; name one with --band\n"
            << 0;
        QTest::newRow("--band decides")
            << 48 << -1 << QByteArray() << QStringList{"--band", "49"} << 0 << QString() << 49;
    }
    void decodeTellsTheBandOfTheImage() {
        QFETCH(int, madeAs);
        QFETCH(int, bandByte);
        QFETCH(QByteArray, vfoRx);
        QFETCH(QStringList, options);
        QFETCH(int, exitCode);
        QFETCH(QString, err);
        QFETCH(int, decodedAs);
        // Image offsets: the embedded information's band byte, and the VFO's channel record
        // whose first four bytes are its receive frequency in BCD.
        constexpr qint64 kBandByte = 23;
        constexpr qint64 kVfoRecord = 704;
        const QString image = path("made.img");
        const QString out = path("decoded.dat");
        QFile::remove(out);
        QCOMPARE(cli({"new", "--band", QString::number(madeAs), path("made.dat")}).exitCode, 0);
        QCOMPARE(cli({"encode", path("made.dat"), image}).exitCode, 0);
        QFile file(image);
        QVERIFY(file.open(QIODevice::ReadWrite));
        if (bandByte >= 0) QVERIFY(file.seek(kBandByte) && file.putChar(char(bandByte)));
        if (!vfoRx.isEmpty()) QVERIFY(file.seek(kVfoRecord) && file.write(vfoRx) == 4);
        file.close();

        const Run r = cli(QStringList{"decode", image, out} + options);
        QCOMPARE(QString::fromUtf8(r.err), err);
        QCOMPARE(r.exitCode, exitCode);
        if (exitCode != 0) {
            QVERIFY(!QFileInfo::exists(out));
            return;
        }
        const Run shown = cli({"show", out, "--json"});
        QCOMPARE(QJsonDocument::fromJson(shown.out).object().value("SavedBandCode").toInt(),
                 decodedAs);
    }

    // diff compares as the radio sees: a name whose padding alone differs (a NUL or a blank
    // behind the text) is no difference, unless --bytes asks for the bytes.
    void diffIgnoresTextPaddingUnlessAskedForBytes() {
        // The name: 7 bytes at offset 24 of a channel file's record, here the VFO's alone.
        constexpr qint64 kName = 24;
        for (const auto& [name, bytes] : {std::pair{"pad", QByteArray("VFO\0   ", 7)},
                                          std::pair{"padded", QByteArray("VFO    ", 7)}}) {
            QCOMPARE(cli({"new", path(QString(name) + ".dat")}).exitCode, 0);
            QFile channels(path(QString(name) + ".fre"));
            QVERIFY(channels.open(QIODevice::ReadWrite));
            QVERIFY(channels.seek(kName));
            QCOMPARE(channels.write(bytes), 7);
        }
        const Run same = cli({"diff", path("pad.dat"), path("padded.dat")});
        QCOMPARE(same.exitCode, 0);
        QCOMPARE(same.out, QByteArray());
        const Run bytes = cli({"diff", path("pad.dat"), path("padded.dat"), "--bytes"});
        QCOMPARE(bytes.exitCode, 1);
        QCOMPARE(bytes.out, QByteArray("channel VFO Name: 56464F00202020 -> 56464F20202020\n"));
    }

    void failures_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("unknown verb") << QStringList{"frobnicate"} << 2;
        QTest::newRow("missing argument") << QStringList{"encode", "x.dat"} << 2;
        QTest::newRow("unknown band") << QStringList{"new", "--band", "9", "x.dat"} << 2;
        QTest::newRow("missing data file") << QStringList{"show", "/nonexistent/x.dat"} << 1;
        QTest::newRow("image of the wrong size")
            << QStringList{"decode", TORVIK_CLI_PATH, "x.dat"} << 1;
        QTest::newRow("unwritable output") << QStringList{"new", "/proc/x/y.dat"} << 1;
        QTest::newRow("output names a folder") << QStringList{"new", "some/folder/"} << 2;
        QTest::newRow("output names the folder above") << QStringList{"new", "x/.."} << 2;
    }
    void failures() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        const Run r = cli(arguments);
        QCOMPARE(r.exitCode, exitCode);
        QVERIFY(r.err.startsWith("torvik-cli: "));
        if (exitCode == 1) QCOMPARE(r.err.count('\n'), 1);
    }

    // An encoder that refuses a value: the one-line failure names the area's message, and a
    // second line gives the reason.
    void encodeFailureGivesTheReason() {
        QCOMPARE(cli({"new", path("bad.dat")}).exitCode, 0);
        // A new codeplug's channel file holds the VFO alone; its TxPower is the 16-bit
        // little-endian field at byte 49 of the 108-byte record.
        constexpr qint64 kTxPower = 49;
        QFile channels(path("bad.fre"));
        QVERIFY(channels.open(QIODevice::ReadWrite));
        QVERIFY(channels.seek(kTxPower));
        QCOMPARE(channels.write(QByteArray::fromHex("0700")), 2);
        channels.close();

        const Run r = cli({"encode", path("bad.dat"), path("bad.img")});
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(QString::fromUtf8(r.err),
                 "torvik-cli: cannot encode " + path("bad.dat") +
                     ": SetCommDataByFrequencyError\n"
                     "torvik-cli: reason: channel 203 (row label \"VFO\"): TxPower = 7 does not "
                     "fit 2 bits (0..3)\n");
        QVERIFY(!QFileInfo::exists(path("bad.img")));
    }
};

QTEST_GUILESS_MAIN(CliTest)
#include "test_cli.moc"
