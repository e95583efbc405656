// The plan window's day and meal: the day shown and moving through the days, the meal new
// entries go to, each meal's sums, and copies and moves of entries to another day or meal.
#include "Lebensmittelbestand.h"
#include "Planbewertung.h"
#include "Planfenster.h"
#include "Planmodul.h"
#include "Tagesplan.h"
#include "Zielwahl.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

// Controls and plan follow each other in both directions: a control asks the plan, and the plan's
// signal sets the control. The circle ends because setMahlzeit ignores the meal it already has and
// tagAnzeigen silences the date field.
void Planmodul::tageVerbinden() {
    Planfenster& f = *m_fenster;
    connect(f.tagZurueck, &QToolButton::clicked, this,
            [this] { m_plan.tagZeigen(m_plan.tag().addDays(-1)); });
    connect(f.tagVor, &QToolButton::clicked, this,
            [this] { m_plan.tagZeigen(m_plan.tag().addDays(1)); });
    connect(f.heute, &QPushButton::clicked, this,
            [this] { m_plan.tagZeigen(QDate::currentDate()); });
    // The field shows the new date before the plan has agreed. A refused day sends no
    // tagGewechselt, so the field is put back here to the plan's day. The buttons above need no
    // such step, as they leave the field alone.
    connect(f.tagDatum, &QDateEdit::dateChanged, this, [this](QDate tag) {
        if (!m_plan.tagZeigen(tag))
            tagAnzeigen();
    });
    connect(&m_plan, &Tagesplan::tagGewechselt, this, &Planmodul::tagAnzeigen);
    connect(f.mahlzeitwahl, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (const auto mahlzeit = mahlzeitAusZahl(m_fenster->mahlzeitwahl->itemData(index).toInt()))
            m_plan.setMahlzeit(*mahlzeit);
    });
    connect(&m_plan, &Tagesplan::mahlzeitGewechselt, this, [this](Mahlzeit mahlzeit) {
        m_fenster->mahlzeitwahl->setCurrentIndex(m_fenster->mahlzeitwahl->findData(int(mahlzeit)));
    });
    // The box starts with the plan's meal. Should this trigger the handler above, setMahlzeit gets
    // the meal it already has and does nothing.
    f.mahlzeitwahl->setCurrentIndex(f.mahlzeitwahl->findData(int(m_plan.mahlzeit())));
    connect(f.mahlzeitKopierenAktion, &QAction::triggered, this,
            [this] { kopieren(Kopie::Mahlzeit); });
    connect(f.tagKopierenAktion, &QAction::triggered, this, [this] { kopieren(Kopie::Tag); });
    connect(f.auswahlKopierenAktion, &QAction::triggered, this,
            [this] { kopieren(Kopie::Auswahl); });
    connect(f.auswahlVerschiebenAktion, &QAction::triggered, this,
            [this] { kopieren(Kopie::AuswahlVerschieben); });
    // The plan may have changed its day before these connections existed, so the first display is
    // made by hand.
    tagAnzeigen();
}

void Planmodul::tagAnzeigen() {
    if (!m_fenster)
        return;
    // Unblocked, setDate would send dateChanged, and its handler would call tagZeigen again: the
    // diary read and the plan saved a second time for one change of day.
    const QSignalBlocker still(m_fenster->tagDatum);
    m_fenster->tagDatum->setDate(m_plan.tag());
    m_fenster->setWindowTitle(QCoreApplication::translate("Tafelrat", "Tagesplan – %1")
                                  .arg(QLocale().toString(m_plan.tag(), QLocale::LongFormat)));
}

void Planmodul::summenZeigen() {
    // The sums come as one item per meal, indexed by the meal's number. The function passed in
    // looks each food up by its key in the foods the table uses too.
    const auto summen =
        Planbewertung::mahlzeitsummen(m_plan.eintraege(), [this](const QString& schluessel) {
            return m_bestand.lebensmittel(schluessel);
        });
    const QLocale zahlen;
    const auto zahl = [&zahlen](float wert) { return zahlen.toString(double(wert), 'f', 1); };
    QStringList zeilen;
    for (int m = 0; m < anzahlMahlzeiten; ++m) {
        // A meal without entries gets no line, so entries in two meals give two lines and an empty
        // plan clears the label.
        const Planbewertung::Mahlzeitsumme& s = summen[size_t(m)];
        if (s.eintraege == 0)
            continue;
        zeilen << QCoreApplication::translate(
                      "Tafelrat", "%1: %2 kcal · Eiweiß %3 g · Fett %4 g · Kohlenhydrate %5 g")
                      .arg(mahlzeitName(Mahlzeit(m)), zahl(s.kal), zahl(s.protein), zahl(s.fett),
                           zahl(s.kh));
    }
    m_fenster->mahlzeitsummen->setText(zeilen.join(QLatin1Char('\n')));
}

QList<int> Planmodul::ausgewaehlteZeilen() const {
    QList<int> zeilen;
    if (m_fenster)
        for (const QModelIndex& i : m_fenster->PlanTabelle->selectionModel()->selectedRows())
            zeilen << i.row();
    // The selection model promises no order by row. kopieren takes the front of this list as the
    // topmost entry selected, and the rows go to the plan in table order.
    std::sort(zeilen.begin(), zeilen.end());
    return zeilen;
}

// Checks the selection, asks for the target in a modal dialog, then hands the work to the plan.
// The plan returns the reason for a failure, and nothing if the copy succeeded. Nothing is changed
// before the dialog has been accepted.
void Planmodul::kopieren(Kopie art) {
    const QList<int> zeilen = ausgewaehlteZeilen();
    // Only the two kinds that work on the selection need one. A meal or a day can be copied with
    // nothing selected.
    if ((art == Kopie::Auswahl || art == Kopie::AuswahlVerschieben) && zeilen.isEmpty()) {
        spaeterMelden({QMessageBox::Information,
                       QCoreApplication::translate("Tafelrat", "Es ist kein Eintrag ausgewählt."),
                       {},
                       {}});
        return;
    }
    // The meal of the first entry selected, else the one chosen.
    const Mahlzeit mahlzeit =
        zeilen.isEmpty() ? m_plan.mahlzeit() : m_plan.eintraege()[zeilen.front()].mahlzeit;
    QString titel;
    switch (art) {
    case Kopie::Mahlzeit:
        titel = QCoreApplication::translate("Tafelrat", "Mahlzeit kopieren nach");
        break;
    case Kopie::Tag:
        titel = QCoreApplication::translate("Tafelrat", "Tag kopieren nach");
        break;
    case Kopie::Auswahl:
        titel = QCoreApplication::translate("Tafelrat", "Auswahl kopieren nach");
        break;
    case Kopie::AuswahlVerschieben:
        titel = QCoreApplication::translate("Tafelrat", "Auswahl verschieben nach");
        break;
    }
    // The day after the one shown is suggested. For a whole day the dialog gets no meal, because
    // tagKopieren takes only a date; the other kinds start from the meal found above.
    Zielwahl wahl(titel, m_plan.tag().addDays(1),
                  art == Kopie::Tag ? std::nullopt : std::optional(mahlzeit), m_fenster);
    if (wahl.exec() != QDialog::Accepted)
        return;
    std::optional<QString> fehler;
    switch (art) {
    // The selection only names the meal here: with a single row selected, all entries of its meal
    // are copied. The rows are gathered and given to auswahlKopieren because mahlzeitKopieren
    // keeps the meal, while the dialog may have chosen another.
    case Kopie::Mahlzeit: {
        QList<int> mahlzeitzeilen;
        for (int zeile = 0; zeile < m_plan.eintraege().size(); ++zeile)
            if (m_plan.eintraege()[zeile].mahlzeit == mahlzeit)
                mahlzeitzeilen << zeile;
        fehler = m_plan.auswahlKopieren(mahlzeitzeilen, wahl.tag(), wahl.mahlzeit());
        break;
    }
    case Kopie::Tag:
        fehler = m_plan.tagKopieren(wahl.tag());
        break;
    case Kopie::Auswahl:
        fehler = m_plan.auswahlKopieren(zeilen, wahl.tag(), wahl.mahlzeit());
        break;
    case Kopie::AuswahlVerschieben:
        fehler = m_plan.auswahlVerschieben(zeilen, wahl.tag(), wahl.mahlzeit());
        break;
    }
    // Both messages here go through spaeterMelden, with the plan's reason as the second text.
    if (fehler)
        spaeterMelden({QMessageBox::Warning,
                       QCoreApplication::translate("Tafelrat", "Es wurde nichts kopiert oder "
                                                               "verschoben."),
                       *fehler,
                       {}});
}
