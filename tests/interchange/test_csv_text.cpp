// Separated text as spreadsheets and radio programmers write it: quotes, line ends, blank
// lines and the byte-order mark, read record by record or whole, and records written back.
#include <QtTest>

#include "interchange/csv_text.h"

using namespace torvik;

namespace {

// A record as "line:field|field".
QString Described(int lineNumber, const auto& fields) {
    QStringList texts;
    for (const auto& field : fields) {
        texts << QString::fromStdString(std::string(field.data(), field.size()));
    }
    return QString("%1:%2").arg(lineNumber).arg(texts.join('|'));
}

}  // namespace

class TestCsvText : public QObject {
    Q_OBJECT

  private slots:
    void records_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("records");
        QTest::newRow("plain") << QByteArray("a,b\nc,d\n") << QStringList{"1:a|b", "2:c|d"};
        QTest::newRow("CRLF, no last line end")
            << QByteArray("a,b\r\nc") << QStringList{"1:a|b", "2:c"};
        QTest::newRow("lone CR ends a line") << QByteArray("a\rb") << QStringList{"1:a", "2:b"};
        QTest::newRow("blank lines left out, still counted")
            << QByteArray("\n\na\n\r\n\nb\n") << QStringList{"3:a", "6:b"};
        QTest::newRow("empty fields") << QByteArray(",a,,\n") << QStringList{"1:|a||"};
        QTest::newRow("quoted separator and line break")
            << QByteArray("\"a,b\",\"c\nd\"\ne\n") << QStringList{"1:a,b|c\nd", "3:e"};
        QTest::newRow("doubled quote")
            << QByteArray("\"say \"\"hi\"\"\",x\ny") << QStringList{"1:say \"hi\"|x", "2:y"};
        QTest::newRow("quoted and plain parts of one field")
            << QByteArray("ab\"c,d\"e,f\n\"\"\"\"g") << QStringList{"1:abc,de|f", "2:\"g"};
        QTest::newRow("an empty quoted field is a record")
            << QByteArray("\"\"\n\n") << QStringList{"1:"};
        QTest::newRow("unclosed quote runs to the end")
            << QByteArray("a,\"b\nc,d") << QStringList{"1:a|b\nc,d"};
        QTest::newRow("byte-order mark skipped")
            << QByteArray("\xEF\xBB\xBFLocation,Name") << QStringList{"1:Location|Name"};
        QTest::newRow("empty text") << QByteArray() << QStringList{};
        QTest::newRow("line ends only") << QByteArray("\r\n\n\r") << QStringList{};
    }

    // Read one record at a time (views, some into the reader's buffer) and whole (copies):
    // the same records.
    void records() {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, records);
        const std::string_view view(text.constData(), std::size_t(text.size()));

        QStringList read;
        SeparatedReader reader(view, ',');
        while (reader.next()) read << Described(reader.lineNumber(), reader.fields());
        QCOMPARE(read, records);
        QVERIFY(!reader.next());

        QStringList whole;
        for (const CsvLine& line : ParseCsv(view)) whole << Described(line.lineNumber, line.fields);
        QCOMPARE(whole, records);
    }

    void tabSeparatedKeepsCommas() {
        QStringList read;
        for (const CsvLine& line : ParseSeparated("1,5\t\"a\tb\"\n2\t", '\t')) {
            read << Described(line.lineNumber, line.fields);
        }
        QCOMPARE(read, (QStringList{"1:1,5|a\tb", "2:2|"}));
    }

    void writtenRecordsReadBack_data() {
        QTest::addColumn<QChar>("separator");
        QTest::newRow("comma") << QChar(',');
        QTest::newRow("tab") << QChar('\t');
    }

    void writtenRecordsReadBack() {
        QFETCH(QChar, separator);
        const char sep = separator.toLatin1();
        const std::vector<std::string> fields{
            "plain", "with,comma", "with\ttab", "say \"hi\"", "line\r\nbreak", "", " blanks "};
        const std::string text =
            SeparatedRecord(fields, sep) + "\r\n" + SeparatedRecord({"next"}, sep);
        const std::vector<CsvLine> lines = ParseSeparated(text, sep);
        QCOMPARE(lines.size(), std::size_t(2));
        QCOMPARE(lines[0].fields, fields);
        QCOMPARE(lines[1].lineNumber, 3);  // the quoted line break counts
        QCOMPARE(lines[1].fields, std::vector<std::string>{"next"});
    }
};

QTEST_GUILESS_MAIN(TestCsvText)
#include "test_csv_text.moc"
