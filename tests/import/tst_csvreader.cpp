// The CSV reader: what RFC 4180 allows, and where it reports what it does not.
#include "CsvReader.h"

#include <QIODevice>
#include <QTest>

#include <cstring>

using namespace Qt::StringLiterals;
using Records = QList<QStringList>;

namespace {

// Hands out its text a few bytes at a time, as a pipe may.
class Stueckweise : public QIODevice {
public:
    // The device opens itself, so a reader can be given it straight after construction. It keeps
    // its own copy of the text because readData goes on copying from it over many calls.
    Stueckweise(QByteArray text, qint64 stueck) : m_text(std::move(text)), m_stueck(stueck) {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 max) override {
        // The smallest of the request, the piece size and what is left decides. Eight bytes in
        // pieces of 5 come as 5, then 3, then 0; the 0 is the only sign that the text is used up.
        const qint64 n = std::min({max, m_stueck, qint64(m_text.size()) - m_pos});
        std::memcpy(data, m_text.constData() + m_pos, size_t(n));
        m_pos += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_text;
    qint64 m_stueck;
    // Never passes the size of the text, so the remainder worked out in readData cannot become
    // negative.
    qint64 m_pos = 0;
};

} // namespace

class CsvReaderTest : public QObject {
    Q_OBJECT

    // From the text itself, or streamed from a device in pieces of that many bytes into one
    // record whose strings are used again while the records read before keep theirs.
    static Records allRecords(const QByteArray& text, QList<qsizetype>* lines = nullptr,
                              qint64 stueck = 0) {
        Records records;
        // A piece size of 0 stands for the reader over text in memory and its next() that returns
        // a new record. Any other size takes the device path below. Errors of either reader pass
        // through to the caller, and the records read so far are lost with them.
        if (stueck == 0) {
            CsvReader reader(text);
            while (const auto r = reader.next()) {
                records.push_back(r->fields);
                if (lines)
                    lines->push_back(r->line);
            }
            return records;
        }
        Stueckweise device(text, stueck);
        CsvReader reader(device);
        CsvRecord r;
        while (reader.next(r)) {
            // The copied list shares its strings with r until one side changes them. The next
            // refill of r must therefore leave this copy alone, or records compared later would
            // show the text of a following line.
            records.push_back(r.fields);
            if (lines)
                lines->push_back(r.line);
        }
        return records;
    }
    // Size 1 makes readData part a CRLF, a doubled quote, the BOM and every multi-byte character.
    // 2 and 5 move the cuts elsewhere, and 1 << 20 is larger than any text here, so the piece size
    // then limits nothing.
    static constexpr qint64 stuecke[] = {0, 1, 2, 5, 1 << 20};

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
        // The outer quotes enclose the field and each pair inside stands for one quote. Of the
        // three at the end, two give the last character and the third closes the field.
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
        for (const qint64 stueck : stuecke)
            QCOMPARE(allRecords(text, nullptr, stueck), expected);
    }

    // A record's line is where it starts, counting line breaks inside quotes and blank lines.
    void recordLines() {
        for (const qint64 stueck : stuecke) {
            QList<qsizetype> lines;
            allRecords("a\n\"b\nc\nd\",e\n\nf\n", &lines, stueck);
            QCOMPARE(lines, (QList<qsizetype>{1, 2, 6}));
        }
    }

    void errors_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<qsizetype>("line");
        // Columns count fields from 1, not characters. The lone carriage return is reported with
        // column 0, without a field.
        QTest::addColumn<qsizetype>("column");
        QTest::newRow("quote inside unquoted field")
            << QByteArray("a,b\nc,d\"e\n") << qsizetype(2) << qsizetype(2);
        QTest::newRow("text after closing quote")
            << QByteArray("a,\"b\"c,d\n") << qsizetype(1) << qsizetype(2);
        QTest::newRow("quote never closed")
            << QByteArray("a\nb,\"c\nd\ne\n") << qsizetype(2) << qsizetype(2);
        QTest::newRow("lone carriage return")
            << QByteArray("a,b\rc\n") << qsizetype(1) << qsizetype(0);
        // \xC3 begins a two-byte character and \x28 cannot continue it. In pieces of one byte the
        // two come from separate calls of readData, yet the reported place must be the same.
        QTest::newRow("invalid UTF-8")
            << QByteArray("a,b\nc,d,\xC3\x28\n") << qsizetype(2) << qsizetype(3);
        QTest::newRow("invalid UTF-8 in quotes")
            << QByteArray("\"\xFF\"\n") << qsizetype(1) << qsizetype(1);
    }
    void errors() {
        QFETCH(QByteArray, text);
        QFETCH(qsizetype, line);
        QFETCH(qsizetype, column);
        for (const qint64 stueck : stuecke) {
            try {
                allRecords(text, nullptr, stueck);
                QFAIL("no error reported");
            } catch (const CsvError& e) {
                QCOMPARE(e.line(), line);
                QCOMPARE(e.column(), column);
                QVERIFY(!e.message().isEmpty());
            }
        }
    }
};

QTEST_APPLESS_MAIN(CsvReaderTest)
#include "tst_csvreader.moc"
