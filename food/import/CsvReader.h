#pragma once

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QStringList>

#include <optional>
#include <stdexcept>

class QIODevice;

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
    // A record may be this long; a longer one is refused, so that a text without line ends (or
    // with a quote that is never closed) cannot fill the memory.
    static constexpr qsizetype groessterDatensatz = 16 * 1024 * 1024;

    // The reader keeps a view of text: it must outlive the reader.
    explicit CsvReader(QByteArrayView text);
    // Reads the device a piece at a time as the records are asked for, so that a file of any size
    // takes the memory of a few records. The device must outlive the reader.
    explicit CsvReader(QIODevice& device);

    // The next record, or none at the end of the text. Throws CsvError.
    std::optional<CsvRecord> next();
    // The next record into record, whose strings keep their memory for the next one where no one
    // else holds them; false at the end of the text. Throws CsvError.
    bool next(CsvRecord& record);

    // From the next record on, only the fields of the columns marked here (0-based) are decoded;
    // the others are checked as every field is, then left empty, which saves decoding the text
    // nobody looks at. An empty list decodes every field again.
    void nurSpalten(QList<bool> spalten) { m_spalten = std::move(spalten); }

private:
    [[noreturn]] void fail(qsizetype column, const QString& message) const;
    void fill();
    bool atLineEnd() const;
    void skipLineEnd();
    // nurAscii: whether the bytes are all ASCII, when the caller has seen it.
    void setField(QString& field, QByteArrayView bytes, qsizetype column,
                  std::optional<bool> nurAscii = std::nullopt);
    void decode(QString& field, QByteArrayView bytes, qsizetype column);
    void unquotedField(QString& field, qsizetype column);
    void quotedField(QString& field, qsizetype column);

    QIODevice* m_device = nullptr;
    QByteArray m_buffer;   // what was read from the device and not yet taken
    QByteArrayView m_text; // the text, or the buffer
    bool m_atEnd = true;   // nothing more to read
    qsizetype m_pos = 0;
    qsizetype m_scanned = 0; // how far the end of the current record was looked for
    bool m_scanInQuotes = false;
    qsizetype m_line = 1;
    QByteArray m_unquoted; // a quoted field's bytes without its quotes
    QList<bool> m_spalten; // the columns decoded, or empty for all
    QString m_geprueft;    // the text of a field checked and not kept
    QStringDecoder m_decoder{QStringDecoder::Utf8, QStringDecoder::Flag::Stateless};
};
