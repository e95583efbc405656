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
    QString text = m_decoder.decode(bytes);
    if (m_decoder.hasError())
        fail(column, lokalisiert(QStringLiteral("Der Text ist kein gültiges UTF-8")));
    return text;
}

QString CsvReader::unquotedField(qsizetype column) {
    const qsizetype start = m_pos;
    while (!atLineEnd() && m_text[m_pos] != ',') {
        if (m_text[m_pos] == '"')
            fail(column, lokalisiert(QStringLiteral(
                             "Anführungszeichen mitten in einem Feld ohne Anführungszeichen")));
        ++m_pos;
    }
    return decoded(m_text.sliced(start, m_pos - start), column);
}

QString CsvReader::quotedField(qsizetype column) {
    const qsizetype startLine = m_line;
    ++m_pos; // opening quote
    QByteArray bytes;
    for (;;) {
        if (m_pos == m_text.size())
            throw CsvError(startLine, column,
                           lokalisiert(QStringLiteral("Anführungszeichen wird nicht geschlossen")));
        const char c = m_text[m_pos++];
        if (c == '"') {
            if (m_pos < m_text.size() && m_text[m_pos] == '"') {
                bytes += '"';
                ++m_pos;
                continue;
            }
            break;
        }
        if (c == '\n')
            ++m_line;
        bytes += c;
    }
    if (!atLineEnd() && m_text[m_pos] != ',')
        fail(column, lokalisiert(QStringLiteral("Zeichen nach dem schliessenden Anführungszeichen")));
    return decoded(bytes, column);
}

std::optional<CsvRecord> CsvReader::next() {
    while (m_pos < m_text.size() && atLineEnd())
        skipLineEnd();
    if (m_pos == m_text.size())
        return std::nullopt;
    CsvRecord record;
    record.line = m_line;
    for (;;) {
        const qsizetype column = record.fields.size() + 1;
        const bool quoted = m_pos < m_text.size() && m_text[m_pos] == '"';
        record.fields.push_back(quoted ? quotedField(column) : unquotedField(column));
        if (atLineEnd())
            break;
        ++m_pos; // comma
    }
    skipLineEnd();
    return record;
}
