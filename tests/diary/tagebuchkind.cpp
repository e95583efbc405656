// Makes the changes of Abbruchfolge from the one given on, in the diary of its data home, and
// prints the number of each once it is done, until it is killed.
#include "Abbruchfolge.h"
#include "Tagebuch.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    Tagebuch tagebuch;
    if (tagebuch.oeffnen())
        return 3;
    for (int n = QByteArray(argv[1]).toInt();; ++n) {
        const Abbruchfolge::Schritt s = Abbruchfolge::schritt(n);
        std::optional<QString> fehler;
        if (s.verschieben) {
            const QList<Tagebucheintrag> tag = tagebuch.eintraege(s.datum);
            const auto erster = std::find_if(
                tag.begin(), tag.end(), [&](const auto& e) { return e.mahlzeit == s.mahlzeit; });
            if (erster != tag.end())
                fehler = tagebuch.verschieben(erster->id, Abbruchfolge::ziel.first,
                                              Abbruchfolge::ziel.second, 0);
        } else {
            const QList<Tagebucheintrag> tag = tagebuch.eintraege(s.datum);
            const int anzahl = int(std::count_if(
                tag.begin(), tag.end(), [&](const auto& e) { return e.mahlzeit == s.mahlzeit; }));
            fehler = tagebuch
                         .einfuegen(s.datum, s.mahlzeit, Abbruchfolge::position(n, anzahl),
                                    s.lebensmittel, s.menge)
                         .fehler;
        }
        if (fehler) {
            std::fprintf(stderr, "%s\n", qPrintable(*fehler));
            return 1;
        }
        std::printf("%d\n", n);
        std::fflush(stdout);
    }
}
