/*
 * Turns a type string into a list of TypeNode trees by recursive descent. The parser calls one()
 * until the string is used up; each call consumes one type at the shared cursor m_i and recurses
 * for array elements and struct fields. Any error throws with the caller's position, so no partial
 * list is returned.
 */
#include "TypeString.h"

#include "Archive.h"

namespace typedstream {
namespace {

constexpr qint64 largestArray = qint64(1) << 31;

class TypeParser {
public:
    TypeParser(const QByteArray& s, qint64 at) : m_s(s), m_at(at) {}

    std::vector<TypeNode> all() {
        if (m_s.isEmpty())
            fail(QStringLiteral("leere Typangabe"));
        std::vector<TypeNode> types;
        while (m_i < m_s.size())
            types.push_back(one(0));
        return types;
    }

private:
    [[noreturn]] void fail(const QString& why) const { throw ArchiveError(m_at, why); }
    [[noreturn]] void malformed() const {
        fail(QStringLiteral("fehlerhafte Typangabe \"%1\"").arg(QString::fromLatin1(m_s)));
    }
    bool at(char c) const { return m_i < m_s.size() && m_s[m_i] == c; }

    TypeNode one(int depth) {
        // Bounds the recursion, so that a long run of '[' ends in an error rather than exhausting
        // the stack.
        if (depth > 32)
            fail(QStringLiteral("Typangabe zu tief verschachtelt"));
        if (m_i >= m_s.size())
            malformed();
        TypeNode node;
        node.code = m_s[m_i++];
        if (node.code == '[') {
            qsizetype digits = 0;
            while (m_i < m_s.size() && m_s[m_i] >= '0' && m_s[m_i] <= '9') {
                node.count = node.count * 10 + (m_s[m_i++] - '0');
                // Checked after each digit: count is at most 2^31 before the next multiplication,
                // so qint64 cannot overflow.
                if (node.count > largestArray)
                    fail(QStringLiteral("Feldgröße zu groß"));
                ++digits;
            }
            // "[12]" fails here, as a count needs an element type after it.
            if (digits == 0 || m_i >= m_s.size() || at(']'))
                malformed();
            node.fields.push_back(one(depth + 1));
            if (!at(']'))
                malformed();
            ++m_i;
        } else if (node.code == '{') {
            // The name is skipped, not kept: "{ab=if}" gives fields i and f, "{ab}" none.
            while (m_i < m_s.size() && !at('=') && !at('}'))
                ++m_i;
            if (at('='))
                ++m_i;
            while (m_i < m_s.size() && !at('}'))
                node.fields.push_back(one(depth + 1));
            if (!at('}'))
                malformed();
            ++m_i;
        } else if (!QByteArrayView("cCBsilqSILQfd+*%:#@!").contains(node.code)) {
            fail(QStringLiteral("unbekannter Typ '%1'").arg(QLatin1Char(node.code)));
        }
        return node;
    }

    // Held by reference, so the string must outlive the parser.
    const QByteArray& m_s;
    qint64 m_at;
    qsizetype m_i = 0;
};

} // namespace

std::vector<TypeNode> parseTypeString(const QByteArray& types, qint64 at) {
    return TypeParser(types, at).all();
}

} // namespace typedstream
