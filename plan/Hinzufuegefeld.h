#pragma once

#include "Namensindex.h"

#include <QListWidget>
#include <QPointer>
#include <QWidget>

class Lebensmittelbestand;
class Tagebuch;
class Tagesplan;
class QLineEdit;
class QToolButton;

// The plan window's add field: a name is typed, the foods whose shown names hold it drop down
// ranked (Namenssuche), the arrows choose one, and Return adds it with the amount of the field
// beside it (grams or one of the food's portions; empty for the food's last amount, else the
// standard amount). While the name is empty the foods used last and the favourites are offered.
// The foods are folded once and again after an own food came or went.
class Hinzufuegefeld : public QWidget {
    Q_OBJECT
public:
    // How many hits the list shows at most.
    static constexpr qsizetype hoechstens = 50;

    Hinzufuegefeld(Lebensmittelbestand& bestand, Tagesplan& plan, Tagebuch& tagebuch,
                   QWidget* parent = nullptr);

    QLineEdit* namensfeld() const { return m_name; }
    QLineEdit* mengenfeld() const { return m_menge; }
    QListWidget* trefferliste() const { return m_treffer.data(); }
    QToolButton* favoritknopf() const { return m_favorit; }

    // The keys the list offers for a text, in their order; the list shows them as well.
    QStringList trefferZeigen(const QString& text);
    // The name field takes the focus, ready for the next food.
    void bereit();

signals:
    // A food was added to the plan at that row.
    void hinzugefuegt(int zeile);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    const Namenssuche::Namensindex& index();
    void hinzufuegen();
    // The chosen hit's key, or none.
    QString gewaehlt() const;
    // The amount an empty amount field stands for: the food's last amount, else the standard.
    float letzteMenge(const QString& schluessel) const;
    void auswahlGeaendert();
    void favoritUmschalten(bool favorit);
    void listeAnordnen();
    void listeVerbergen();
    void spaeterMelden(const QString& text, const QString& einzelheiten);

    Lebensmittelbestand& m_bestand;
    Tagesplan& m_plan;
    Tagebuch& m_tagebuch;
    QLineEdit* m_name;
    QLineEdit* m_menge;
    QToolButton* m_favorit;
    // A child of the window once shown, so that it drops down over what lies below the field.
    QPointer<QListWidget> m_treffer;
    Namenssuche::Namensindex m_index;
    bool m_indexVeraltet = true;
    QStringList m_favoriten;
};
