// The CSV reader: what RFC 4180 allows, and where it reports what it does not.
#include "CsvReader.h"

#include <QTest>

using namespace Qt::StringLiterals;
using Records = QList<QStringList>;

class CsvReaderTest : public QObject {
    Q_OBJECT

    static Records allRecords(const QByteArray& text, QList<qsizetype>* lines = nullptr) {
        CsvReader reader(text);
        Records records;
        while (const auto r = reader.next()) {
            records.push_back(r->fields);
            if (lines)
                lines->push_back(r->line);
        }
        return records;
    }

private slots:
    void records_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<Records>("expected");
        QTest::newRow("plain") << QByteArray("a,b\nc,d\n") << Records{{"a", "b"}, {"c", "d"}};
        QTest::newRow("no final line break")
            << QByteArray("a,b\nc,d") << Records{{"a", "b"}, {"c", "d"}};
        QTest::newRow("CRLF") << QByteArray("a,b\r\nc,d\r\n") << Records{{"a", "b"}, {"c", "d"}};
        QTest::newRow("empty fields") << QByteArray(",x,\n") << Records{{"", "x", ""}};
        QTest::newRow("quoted comma")
            << QByteArray("\"Apfel, roh\",1\n") << Records{{"Apfel, roh", "1"}};
        QTest::newRow("doubled quotes")
            << QByteArray("\"medium\"\" gebraten\"\"\"\n") << Records{{"medium\" gebraten\""}};
        QTest::newRow("only quotes") << QByteArray("\"\"\"\"\"\",\"\"\n") << Records{{"\"\"", ""}};
        QTest::newRow("line break in quotes")
            << QByteArray("\"a\nb\",c\n") << Records{{"a\nb", "c"}};
        QTest::newRow("blank lines skipped")
            << QByteArray("\na\n\n\nb\n\n") << Records{{"a"}, {"b"}};
        QTest::newRow("BOM ignored") << QByteArray("\xEF\xBB\xBFID,x\n") << Records{{"ID", "x"}};
        QTest::newRow("UTF-8") << QByteArray("Älplermagronen,Süssigkeiten\n")
                               << Records{{u"Älplermagronen"_s, u"Süssigkeiten"_s}};
        QTest::newRow("trailing blank kept")
            << QByteArray("Erbse (Konserve) ,x\n") << Records{{"Erbse (Konserve) ", "x"}};
        QTest::newRow("empty text") << QByteArray() << Records{};
    }
    void records() {
        QFETCH(QByteArray, text);
        QFETCH(Records, expected);
        QCOMPARE(allRecords(text), expected);
    }

    // A record's line is where it starts, counting line breaks inside quotes and blank lines.
    void recordLines() {
        QList<qsizetype> lines;
        allRecords("a\n\"b\nc\nd\",e\n\nf\n", &lines);
        QCOMPARE(lines, (QList<qsizetype>{1, 2, 6}));
    }

    void errors_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<qsizetype>("line");
        QTest::addColumn<qsizetype>("column");
        QTest::newRow("quote inside unquoted field")
            << QByteArray("a,b\nc,d\"e\n") << qsizetype(2) << qsizetype(2);
        QTest::newRow("text after closing quote")
            << QByteArray("a,\"b\"c,d\n") << qsizetype(1) << qsizetype(2);
        QTest::newRow("quote never closed")
            << QByteArray("a\nb,\"c\nd\ne\n") << qsizetype(2) << qsizetype(2);
        QTest::newRow("lone carriage return")
            << QByteArray("a,b\rc\n") << qsizetype(1) << qsizetype(0);
        QTest::newRow("invalid UTF-8")
            << QByteArray("a,b\nc,d,\xC3\x28\n") << qsizetype(2) << qsizetype(3);
        QTest::newRow("invalid UTF-8 in quotes")
            << QByteArray("\"\xFF\"\n") << qsizetype(1) << qsizetype(1);
    }
    void errors() {
        QFETCH(QByteArray, text);
        QFETCH(qsizetype, line);
        QFETCH(qsizetype, column);
        try {
            allRecords(text);
            QFAIL("no error reported");
        } catch (const CsvError& e) {
            QCOMPARE(e.line(), line);
            QCOMPARE(e.column(), column);
            QVERIFY(!e.message().isEmpty());
        }
    }
};

QTEST_APPLESS_MAIN(CsvReaderTest)
#include "tst_csvreader.moc"
