/*
 * Tests the text's first and last byte at sixteen starting positions at once and compares the
 * middle only where both fit. The plain loop takes the positions left over, or all of them without
 * SSE2.
 */
#include "Muster.h"

#include <algorithm>
#include <bit>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

qsizetype Muster::finden(QByteArrayView in, qsizetype ab) const {
    const qsizetype n = m_text.size();
    // A single byte has no middle: the range m + 1 to m + n - 1 below would run backwards.
    if (n == 1)
        return in.indexOf(m_text[0], ab);
    const char* const z = in.data();
    const char* const m = m_text.data();
    const qsizetype letzterAnfang = in.size() - n;
    qsizetype i = ab;
#ifdef __SSE2__
    const __m128i erstes = _mm_set1_epi8(m[0]);
    const __m128i letztes = _mm_set1_epi8(m[n - 1]);
    // The last byte loaded is i + n + 14, which this bound keeps at or below in.size() - 1.
    for (; i + 15 <= letzterAnfang; i += 16) {
        const __m128i vorn = _mm_loadu_si128(reinterpret_cast<const __m128i*>(z + i));
        const __m128i hinten = _mm_loadu_si128(reinterpret_cast<const __m128i*>(z + i + n - 1));
        // A bit for each position that fits.
        unsigned passend = unsigned(_mm_movemask_epi8(
            _mm_and_si128(_mm_cmpeq_epi8(vorn, erstes), _mm_cmpeq_epi8(hinten, letztes))));
        while (passend) {
            const int bit = std::countr_zero(passend);
            const qsizetype stelle = i + bit;
            if (std::equal(m + 1, m + n - 1, z + stelle + 1))
                return stelle;
            // Clears the lowest set bit, so candidates are tried in ascending order.
            passend &= passend - 1;
        }
    }
#endif
    for (; i <= letzterAnfang; ++i)
        if (z[i] == m[0] && z[i + n - 1] == m[n - 1] && std::equal(m + 1, m + n - 1, z + i + 1))
            return i;
    return -1;
}
