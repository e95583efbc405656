#pragma once

#include <QMap>
#include <QString>

#include <array>
#include <optional>

// One food: its name, energy and sixteen nutrients per 100 g, and four disease marks.
// A plain value: the setters store what they are given, unchecked.
class Datenmodul {
public:
    // The seventeen stored numbers, in their archive order.
    enum Feld {
        Kal,
        Protein,
        Fett,
        Kh,
        Bs,
        Chol,
        Na,
        Ka,
        Ca,
        Ph,
        Ma,
        Fe,
        Vita,
        B1,
        B2,
        B6,
        Vitc,
        AnzahlFelder
    };
    enum Kennzeichen { Uebergewicht, Diabetes, Gicht, Hkk, AnzahlKennzeichen };

    using Text = std::optional<QString>;

    const Text& name() const { return m_name; }
    void setName(Text name) { m_name = std::move(name); }

    float wert(Feld f) const { return m_werte[f]; }
    void setWert(Feld f, float v) { m_werte[f] = v; }
    const Text& kennzeichen(Kennzeichen k) const { return m_kennzeichen[k]; }
    void setKennzeichen(Kennzeichen k, Text v) { m_kennzeichen[k] = std::move(v); }

#define TAFELRAT_FELD(feld, index)                                                                 \
    float feld() const {                                                                           \
        return m_werte[index];                                                                     \
    }                                                                                              \
    void set##feld(float v) {                                                                      \
        m_werte[index] = v;                                                                        \
    }
    TAFELRAT_FELD(kal, Kal)
    TAFELRAT_FELD(protein, Protein)
    TAFELRAT_FELD(fett, Fett)
    TAFELRAT_FELD(kh, Kh)
    TAFELRAT_FELD(bs, Bs)
    TAFELRAT_FELD(chol, Chol)
    TAFELRAT_FELD(na, Na)
    TAFELRAT_FELD(ka, Ka)
    TAFELRAT_FELD(ca, Ca)
    TAFELRAT_FELD(ph, Ph)
    TAFELRAT_FELD(ma, Ma)
    TAFELRAT_FELD(fe, Fe)
    TAFELRAT_FELD(vita, Vita)
    TAFELRAT_FELD(b1, B1)
    TAFELRAT_FELD(b2, B2)
    TAFELRAT_FELD(b6, B6)
    TAFELRAT_FELD(vitc, Vitc)
#undef TAFELRAT_FELD

#define TAFELRAT_KENNZEICHEN(feld, index)                                                          \
    const Text& feld() const {                                                                     \
        return m_kennzeichen[index];                                                               \
    }                                                                                              \
    void set##feld(Text v) {                                                                       \
        m_kennzeichen[index] = std::move(v);                                                       \
    }
    TAFELRAT_KENNZEICHEN(uebergewicht, Uebergewicht)
    TAFELRAT_KENNZEICHEN(diabetes, Diabetes)
    TAFELRAT_KENNZEICHEN(gicht, Gicht)
    TAFELRAT_KENNZEICHEN(hkk, Hkk)
#undef TAFELRAT_KENNZEICHEN

    // Energy in kJ is always derived from kal for display; this field is never archived.
    float joule = 0;

private:
    Text m_name;
    std::array<float, AnzahlFelder> m_werte{};
    std::array<Text, AnzahlKennzeichen> m_kennzeichen;
};

// A food dictionary: food key to record. Ordered by key so that files are written
// deterministically.
using Lebensmittelverzeichnis = QMap<QString, Datenmodul>;
