#pragma once

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QStringList>

#include <optional>
#include <stdexcept>

// Comma-separated text as RFC 4180 describes it: a field may be enclosed in double quotes, and
// then holds commas, line breaks and doubled quotes ("" for one "). Records end with LF or CRLF;
// the last one may lack it. Blank lines are skipped. Text is UTF-8; a leading BOM is ignored.
class CsvError : public std::runtime_error {
public:
    CsvError(qsizetype line, qsizetype column, const QString& message);
    // 1-based line of the text and field of the record.
    qsizetype line() const { return m_line; }
    qsizetype column() const { return m_column; }
    const QString& message() const { return m_message; }

private:
    qsizetype m_line;
    qsizetype m_column;
    QString m_message;
};

struct CsvRecord {
    qsizetype line = 0; // where the record starts
    QStringList fields;
};

class CsvReader {
public:
    // The reader keeps a view of text: it must outlive the reader.
    explicit CsvReader(QByteArrayView text);

    // The next record, or none at the end of the text. Throws CsvError.
    std::optional<CsvRecord> next();

private:
    [[noreturn]] void fail(qsizetype column, const QString& message) const;
    bool atLineEnd() const;
    void skipLineEnd();
    QString decoded(QByteArrayView bytes, qsizetype column);
    QString unquotedField(qsizetype column);
    QString quotedField(qsizetype column);

    QByteArrayView m_text;
    qsizetype m_pos = 0;
    qsizetype m_line = 1;
    qsizetype m_lastFieldCount = 0; // records usually have as many fields as the one before
    QStringDecoder m_decoder{QStringDecoder::Utf8, QStringDecoder::Flag::Stateless};
};
