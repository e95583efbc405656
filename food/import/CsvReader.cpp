#include "CsvReader.h"

#include "Lokalisierung.h"

CsvError::CsvError(qsizetype line, qsizetype column, const QString& message)
    : std::runtime_error(message.toStdString()), m_line(line), m_column(column),
      m_message(message) {}

CsvReader::CsvReader(QByteArrayView text) : m_text(text) {
    if (m_text.startsWith("\xEF\xBB\xBF"))
        m_pos = 3;
}

void CsvReader::fail(qsizetype column, const QString& message) const {
    throw CsvError(m_line, column, message);
}

bool CsvReader::atLineEnd() const {
    return m_pos == m_text.size() || m_text[m_pos] == '\n' || m_text[m_pos] == '\r';
}

void CsvReader::skipLineEnd() {
    if (m_pos == m_text.size())
        return;
    if (m_text[m_pos] == '\r') {
        if (m_pos + 1 == m_text.size() || m_text[m_pos + 1] != '\n')
            fail(0, lokalisiert(QStringLiteral("Wagenrücklauf ohne Zeilenvorschub")));
        ++m_pos;
    }
    ++m_pos;
    ++m_line;
}

QString CsvReader::decoded(QByteArrayView bytes, qsizetype column) {
    if (bytes.isEmpty())
        return QString();
    QString text = m_decoder.decode(bytes);
    if (m_decoder.hasError())
        fail(column, lokalisiert(QStringLiteral("Der Text ist kein gültiges UTF-8")));
    return text;
}

QString CsvReader::unquotedField(qsizetype column) {
    const qsizetype start = m_pos;
    const char* const data = m_text.data();
    qsizetype end = start;
    while (end < m_text.size() && data[end] != ',' && data[end] != '\n' && data[end] != '\r') {
        if (data[end] == '"') {
            m_pos = end;
            fail(column, lokalisiert(QStringLiteral(
                             "Anführungszeichen mitten in einem Feld ohne Anführungszeichen")));
        }
        ++end;
    }
    m_pos = end;
    return decoded(m_text.sliced(start, end - start), column);
}

QString CsvReader::quotedField(qsizetype column) {
    const qsizetype startLine = m_line;
    ++m_pos; // opening quote
    QByteArray bytes;
    for (;;) {
        const qsizetype quote = m_text.indexOf('"', m_pos);
        if (quote < 0)
            throw CsvError(startLine, column,
                           lokalisiert(QStringLiteral("Anführungszeichen wird nicht geschlossen")));
        const QByteArrayView part = m_text.sliced(m_pos, quote - m_pos);
        m_line += part.count('\n');
        bytes += part;
        m_pos = quote + 1;
        if (m_pos == m_text.size() || m_text[m_pos] != '"')
            break;
        bytes += '"';
        ++m_pos;
    }
    if (!atLineEnd() && m_text[m_pos] != ',')
        fail(column,
             lokalisiert(QStringLiteral("Zeichen nach dem schliessenden Anführungszeichen")));
    return decoded(bytes, column);
}

std::optional<CsvRecord> CsvReader::next() {
    while (m_pos < m_text.size() && atLineEnd())
        skipLineEnd();
    if (m_pos == m_text.size())
        return std::nullopt;
    CsvRecord record;
    record.line = m_line;
    record.fields.reserve(m_lastFieldCount);
    for (;;) {
        const qsizetype column = record.fields.size() + 1;
        const bool quoted = m_pos < m_text.size() && m_text[m_pos] == '"';
        record.fields.push_back(quoted ? quotedField(column) : unquotedField(column));
        if (atLineEnd())
            break;
        ++m_pos; // comma
    }
    skipLineEnd();
    m_lastFieldCount = record.fields.size();
    return record;
}
