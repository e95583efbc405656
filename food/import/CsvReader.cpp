/*
 * Cuts comma-separated UTF-8 text into records, read from a view of a whole text or piece by piece
 * from a device. For each record next() has fill() look for its end, so that the field parsers
 * work on text that is all there. unquotedField() and quotedField() find a field's bytes, and
 * setField() turns them into a string or only checks them. They share m_pos, the next byte to
 * parse, and m_scanned, how far the search for the record's end has come; both are offsets into
 * m_text and must move together when the buffer shifts. Errors leave as CsvError.
 */
#include "CsvReader.h"

#include "Lokalisierung.h"

#include <QCoreApplication>
#include <QIODevice>

#include <bit>
#include <cstring>

namespace {

constexpr qint64 leseStueck = 1024 * 1024;
const QByteArray bom = "\xEF\xBB\xBF";

// Eight bytes at a time, as one word: where a byte has a given value, and whether any byte is
// beyond ASCII. The lowest marked byte of a word is always right.
constexpr quint64 einsen = 0x0101010101010101ULL;
constexpr quint64 hohe = 0x8080808080808080ULL;

// memcpy lets p be unaligned. The first byte must become the lowest of the word, as on
// little-endian machines, because unquotedField() counts positions from the low end.
quint64 wort(const uchar* p) {
    quint64 w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

// The XOR makes a matching byte 0, and subtracting 1 then sets its top bit. The borrow can also
// mark a 1 just above it: searching ",-" for a comma gives 00 01 and marks both bytes, so only the
// lowest mark counts.
quint64 gleich(quint64 w, uchar c) {
    const quint64 x = w ^ (einsen * c);
    return (x - einsen) & ~x & hohe;
}

// Bytes that end an unquoted field or are out of place in it.
bool besonders(uchar c) {
    return c == ',' || c == '\n' || c == '\r' || c == '"';
}

bool nurAscii(const uchar* p, qsizetype n) {
    quint64 oder = 0;
    qsizetype i = 0;
    for (; i + 8 <= n; i += 8)
        oder |= wort(p + i);
    for (; i < n; ++i)
        oder |= p[i];
    return (oder & hohe) == 0;
}

} // namespace

CsvError::CsvError(qsizetype line, qsizetype column, const QString& message)
    : std::runtime_error(message.toStdString()), m_line(line), m_column(column),
      m_message(message) {}

CsvReader::CsvReader(QByteArrayView text) : m_text(text) {
    if (m_text.startsWith(bom))
        m_pos = m_scanned = 3;
}

CsvReader::CsvReader(QIODevice& device) : m_device(&device), m_atEnd(false) {
    // fill() reads on until a line end or the end of the device, so a BOM is not missed when the
    // first read returns only part of it.
    fill();
    if (m_text.startsWith(bom))
        m_pos = m_scanned = 3;
}

void CsvReader::fail(qsizetype column, const QString& message) const {
    throw CsvError(m_line, column, message);
}

// Makes sure the text from m_pos holds the whole record that starts there, up to the line end
// outside quotes, or everything that is left. Only that far is the record parsed, so the
// parsing never needs to know whether more is to come.
void CsvReader::fill() {
    // Each round resumes at m_scanned in the state m_scanInQuotes, so a record spread over several
    // pieces is not searched from its start again. A doubled quote closes and reopens the quotes,
    // which leaves the state right without a special case.
    for (;;) {
        const char* const anfang = m_text.data();
        const char* p = anfang + m_scanned;
        const char* const ende = anfang + m_text.size();
        while (p < ende) {
            if (m_scanInQuotes) {
                const void* q = std::memchr(p, '"', size_t(ende - p));
                if (!q) {
                    p = ende;
                    break;
                }
                p = static_cast<const char*>(q) + 1;
                m_scanInQuotes = false;
                continue;
            }
            const void* n = std::memchr(p, '\n', size_t(ende - p));
            const char* const zeilenende = n ? static_cast<const char*>(n) : ende;
            // The quote is looked for only up to the line end; a search to the end of the buffer
            // would be repeated for every line of a text with few quotes.
            const void* q = std::memchr(p, '"', size_t(zeilenende - p));
            if (q) {
                p = static_cast<const char*>(q) + 1;
                m_scanInQuotes = true;
                continue;
            }
            p = zeilenende;
            if (n) {
                m_scanned = p - anfang;
                return;
            }
        }
        m_scanned = p - anfang;
        if (m_atEnd)
            return;
        // Tested just before more is read, so the buffer holds at most the limit and one more
        // piece, 17 MB.
        if (m_scanned - m_pos > groessterDatensatz)
            fail(0, QCoreApplication::translate("Tafelrat", "Ein Datensatz ist länger als %1 MB")
                        .arg(groessterDatensatz / (1024 * 1024)));
        // Drop what was taken, then read the next piece behind what is left.
        m_buffer.remove(0, m_pos);
        m_scanned -= m_pos;
        m_pos = 0;
        const qsizetype vorher = m_buffer.size();
        m_buffer.resize(vorher + leseStueck);
        const qint64 n = m_device->read(m_buffer.data() + vorher, leseStueck);
        m_buffer.resize(vorher + std::max<qint64>(n, 0));
        // Resizing may have moved the buffer, so the view has to be taken anew before anything
        // reads through it.
        m_text = m_buffer;
        if (n < 0)
            fail(0, QCoreApplication::translate("Tafelrat", "Die Datei lässt sich nicht lesen: %1")
                        .arg(m_device->errorString()));
        // A read of 0 bytes counts as the end. The loop then runs once more and returns with
        // whatever is left as the last record.
        if (n == 0)
            m_atEnd = true;
    }
}

// The end of the text counts as a line end. A carriage return does too, even a lone one, which
// skipLineEnd() then refuses.
bool CsvReader::atLineEnd() const {
    return m_pos == m_text.size() || m_text[m_pos] == '\n' || m_text[m_pos] == '\r';
}

void CsvReader::skipLineEnd() {
    if (m_pos == m_text.size())
        return;
    if (m_text[m_pos] == '\r') {
        if (m_pos + 1 == m_text.size() || m_text[m_pos + 1] != '\n')
            fail(0, QCoreApplication::translate("Tafelrat", "Wagenrücklauf ohne Zeilenvorschub"));
        ++m_pos;
    }
    ++m_pos;
    ++m_line;
}

void CsvReader::setField(QString& field, QByteArrayView bytes, qsizetype column,
                         std::optional<bool> nurAsciiBytes) {
    // A string someone else still holds (a name kept from the last record) is let go rather
    // than copied.
    if (!field.isDetached())
        field = QString();
    const uchar* const quelle = reinterpret_cast<const uchar*>(bytes.data());
    const bool ascii = nurAsciiBytes ? *nurAsciiBytes : nurAscii(quelle, bytes.size());
    // value() gives false beyond the list's end, so with two columns marked the third is skipped.
    // Skipped text beyond ASCII is still decoded, into m_geprueft, so that invalid UTF-8 fails
    // there as well.
    if (!m_spalten.isEmpty() && !m_spalten.value(column - 1)) {
        field.resize(0);
        if (!ascii)
            decode(m_geprueft, bytes, column);
        return;
    }
    if (!ascii) {
        decode(field, bytes, column);
        return;
    }
    field.resize(bytes.size());
    QChar* const ziel = field.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        ziel[i] = QChar(char16_t(quelle[i]));
}

void CsvReader::decode(QString& field, QByteArrayView bytes, qsizetype column) {
    // One unit per byte is enough room: "ä" takes 2 bytes and 1 unit, a character outside the BMP
    // 4 bytes and 2 units. The surplus is cut off below.
    field.resize(bytes.size());
    QChar* const ziel = field.data();
    const QChar* const ende = m_decoder.appendToBuffer(ziel, bytes);
    if (m_decoder.hasError())
        fail(column, QCoreApplication::translate("Tafelrat", "Der Text ist kein gültiges UTF-8"));
    field.truncate(ende - ziel);
}

void CsvReader::unquotedField(QString& field, qsizetype column) {
    const qsizetype start = m_pos;
    const uchar* const data = reinterpret_cast<const uchar*>(m_text.data());
    const qsizetype size = m_text.size();
    qsizetype end = start;
    // Whether a byte is beyond ASCII is seen on the way, so that the field is read once.
    quint64 oder = 0;
    for (; end + 8 <= size; end += 8) {
        const quint64 w = wort(data + end);
        if (const quint64 t = gleich(w, ',') | gleich(w, '\n') | gleich(w, '\r') | gleich(w, '"')) {
            // A mark is the top bit of its byte. For "abc,defg" the lowest is bit 31, so davor is
            // 3 and the mask keeps the 24 bits of "abc"; the bytes after the comma must not count
            // towards this field's ASCII test.
            const int davor = std::countr_zero(t) / 8;
            oder |= w & ((quint64(1) << (8 * davor)) - 1);
            end += davor;
            break;
        }
        oder |= w;
    }
    // Takes the last bytes, fewer than eight; after a hit above it stops at once.
    while (end < size && !besonders(data[end]))
        oder |= data[end++];
    if (end < size && data[end] == '"') {
        m_pos = end;
        fail(column,
             QCoreApplication::translate(
                 "Tafelrat", "Anführungszeichen mitten in einem Feld ohne Anführungszeichen"));
    }
    m_pos = end;
    setField(field, m_text.sliced(start, end - start), column, (oder & hohe) == 0);
}

void CsvReader::quotedField(QString& field, qsizetype column) {
    // m_line moves on over line breaks inside the quotes, so an unclosed quote is reported at the
    // line where it opened.
    const qsizetype startLine = m_line;
    ++m_pos; // opening quote
    m_unquoted.resize(0);
    for (;;) {
        const qsizetype quote = m_text.indexOf('"', m_pos);
        if (quote < 0)
            throw CsvError(startLine, column,
                           QCoreApplication::translate("Tafelrat",
                                                       "Anführungszeichen wird nicht geschlossen"));
        const QByteArrayView part = m_text.sliced(m_pos, quote - m_pos);
        m_line += part.count('\n');
        m_unquoted += part;
        m_pos = quote + 1;
        // A second quote directly behind the first stands for one quote and the field goes on:
        // "a""b" is collected as a, then a quote, then b.
        if (m_pos == m_text.size() || m_text[m_pos] != '"')
            break;
        m_unquoted += '"';
        ++m_pos;
    }
    if (!atLineEnd() && m_text[m_pos] != ',')
        fail(column, QCoreApplication::translate(
                         "Tafelrat", "Zeichen nach dem schliessenden Anführungszeichen"));
    setField(field, m_unquoted, column);
}

std::optional<CsvRecord> CsvReader::next() {
    CsvRecord record;
    if (!next(record))
        return std::nullopt;
    return record;
}

bool CsvReader::next(CsvRecord& record) {
    for (;;) {
        fill();
        if (m_pos == m_text.size())
            return false;
        if (!atLineEnd())
            break;
        skipLineEnd(); // a blank line
        // fill() stopped at this line's end. If m_scanned stayed there, the next fill() would find
        // the same end again and the following record might not be complete.
        m_scanned = m_pos;
    }
    // Taken before the fields are parsed, since quoted line breaks advance m_line.
    record.line = m_line;
    qsizetype anzahl = 0;
    for (;;) {
        const qsizetype column = anzahl + 1;
        if (anzahl == record.fields.size())
            record.fields.emplace_back();
        QString& field = record.fields[anzahl++];
        if (m_pos < m_text.size() && m_text[m_pos] == '"')
            quotedField(field, column);
        else
            unquotedField(field, column);
        if (atLineEnd())
            break;
        // A comma right before the line end leads to one more round, which adds an empty field:
        // "a," has two fields.
        ++m_pos; // comma
    }
    // Drops fields left over from a longer record before.
    record.fields.resize(anzahl);
    skipLineEnd();
    m_scanned = m_pos;
    m_scanInQuotes = false;
    return true;
}
