#pragma once

#include <QStringView>

#include <array>
#include <cstring>

// A 64-bit check value over bytes, the same on every run and machine (Qt's qHash is seeded per
// process). Four lanes of eight bytes are mixed apart, so that a large file goes at the speed of
// memory; bytes given in pieces give the value of the same bytes given at once.
class Streuwert {
public:
    void hinzu(const void* daten, size_t laenge) {
        const auto* bytes = static_cast<const unsigned char*>(daten);
        m_laenge += laenge;
        if (m_rest > 0) {
            const size_t n = std::min(laenge, sizeof m_puffer - m_rest);
            std::memcpy(m_puffer + m_rest, bytes, n);
            m_rest += n;
            bytes += n;
            laenge -= n;
            if (m_rest < sizeof m_puffer)
                return;
            block(m_puffer);
            m_rest = 0;
        }
        for (; laenge >= sizeof m_puffer; bytes += sizeof m_puffer, laenge -= sizeof m_puffer)
            block(bytes);
        std::memcpy(m_puffer, bytes, laenge);
        m_rest = laenge;
    }
    void hinzu(QStringView text) { hinzu(text.data(), size_t(text.size()) * sizeof(QChar)); }

    quint64 wert() const {
        std::array<quint64, 4> spur = m_spur;
        unsigned char rest[sizeof m_puffer] = {};
        std::memcpy(rest, m_puffer, m_rest);
        for (size_t i = 0; i < spur.size(); ++i)
            spur[i] = mischen(spur[i], wort(rest + 8 * i));
        quint64 w = quint64(m_laenge) * 0x9E3779B97F4A7C15ull;
        for (const quint64 s : spur)
            w = mischen(w, s);
        return w ^ (w >> 29);
    }

private:
    static quint64 wort(const unsigned char* p) {
        quint64 w;
        std::memcpy(&w, p, 8);
        return w;
    }
    static quint64 mischen(quint64 wert, quint64 wort) {
        wert = (wert ^ wort) * 0x9E3779B97F4A7C15ull;
        return wert ^ (wert >> 32);
    }
    void block(const unsigned char* p) {
        for (size_t i = 0; i < m_spur.size(); ++i)
            m_spur[i] = mischen(m_spur[i], wort(p + 8 * i));
    }

    std::array<quint64, 4> m_spur{0xCBF29CE484222325ull, 0x84222325CBF29CE4ull,
                                  0x9E3779B97F4A7C15ull, 0xC2B2AE3D27D4EB4Full};
    unsigned char m_puffer[32] = {};
    size_t m_rest = 0;
    quint64 m_laenge = 0;
};
