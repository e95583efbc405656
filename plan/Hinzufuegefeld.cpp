/*
 * Turns typed text into a row of the plan. A change of the name text refills the hit list, a
 * change of the current row refreshes the star button and the amount placeholder, and Return in
 * either field or activating a hit adds the chosen food. The choice is held nowhere else than in
 * the list's current item, so emptying the list also drops it. The name index and the copy of the
 * favourites are shared state: both are brought up to date by a refill, before rows are built from
 * them.
 */
#include "Hinzufuegefeld.h"

#include "Bestandsindex.h"
#include "Lebensmittelbestand.h"
#include "Meldung.h"
#include "Portionen.h"
#include "Tagebuch.h"
#include "Tagesplan.h"
#include "Vorschlaege.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <QToolButton>

namespace {

// How far back the diary is read for a food's last amount.
constexpr int tageZurueck = 90;

// Converts the diary's portions of a food into the type that Portionen reads amounts with and
// words its messages from.
QList<Portionen::Portion> portionenVon(const Tagebuch& tagebuch, const QString& schluessel) {
    QList<Portionen::Portion> portionen;
    for (const Tagebuch::Portion& p : tagebuch.portionen(schluessel))
        portionen.append({p.name, p.gramm});
    return portionen;
}

QString stern(bool favorit) {
    return favorit ? QStringLiteral("★") : QStringLiteral("☆");
}

} // namespace

// The two line edits and the button get their parent from the layout. The list never joins the
// layout, so it needs one here; listeAnordnen places it by hand.
Hinzufuegefeld::Hinzufuegefeld(Lebensmittelbestand& bestand, Tagesplan& plan, Tagebuch& tagebuch,
                               QWidget* parent)
    : QWidget(parent), m_bestand(bestand), m_plan(plan), m_tagebuch(tagebuch),
      m_name(new QLineEdit), m_menge(new QLineEdit), m_favorit(new QToolButton),
      m_treffer(new QListWidget(this)) {
    setObjectName(QStringLiteral("hinzufuegen"));
    m_name->setObjectName(QStringLiteral("hinzufuegefeld"));
    m_name->setPlaceholderText(
        QCoreApplication::translate("Tafelrat", "Lebensmittel hinzufügen: Namen tippen"));
    m_name->setClearButtonEnabled(true);
    m_menge->setObjectName(QStringLiteral("hinzufuegemenge"));
    m_menge->setToolTip(QCoreApplication::translate(
        "Tafelrat", "Menge in Gramm oder in Portionen, zum Beispiel 250 oder 2 Scheiben; leer "
                    "für die zuletzt verwendete Menge"));
    // Capped at a four-digit portion entry in the current font plus 16 pixels; the name field,
    // which alone has a stretch, takes the remaining width.
    m_menge->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000 Scheiben")) + 16);
    m_favorit->setObjectName(QStringLiteral("favorit"));
    m_favorit->setCheckable(true);
    m_favorit->setText(stern(false));
    m_favorit->setToolTip(QCoreApplication::translate("Tafelrat", "Favorit"));
    // Nothing is chosen yet; auswahlGeaendert enables the button once a hit is current.
    m_favorit->setEnabled(false);
    m_treffer->setObjectName(QStringLiteral("hinzufuegetreffer"));
    // The name field keeps the focus while the list is open.
    m_treffer->setFocusPolicy(Qt::NoFocus);
    // The view may measure one row for all, as listeAnordnen does with row 0.
    m_treffer->setUniformItemSizes(true);
    // Without an explicit hide the list would appear together with its parent.
    m_treffer->hide();

    auto* beschriftung = new QLabel(QCoreApplication::translate("Tafelrat", "&Hinzufügen:"), this);
    beschriftung->setBuddy(m_name);
    auto* mengenbeschriftung = new QLabel(QCoreApplication::translate("Tafelrat", "&Menge:"), this);
    mengenbeschriftung->setBuddy(m_menge);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(beschriftung);
    layout->addWidget(m_name, 1);
    layout->addWidget(mengenbeschriftung);
    layout->addWidget(m_menge);
    layout->addWidget(m_favorit);
    setTabOrder(m_name, m_menge);
    setTabOrder(m_menge, m_favorit);

    // The filter sees Return, the arrows and Escape before the line edits handle them.
    m_name->installEventFilter(this);
    m_menge->installEventFilter(this);
    connect(m_name, &QLineEdit::textChanged, this, &Hinzufuegefeld::trefferZeigen);
    connect(m_treffer, &QListWidget::currentRowChanged, this, &Hinzufuegefeld::auswahlGeaendert);
    connect(m_treffer, &QListWidget::itemActivated, this, &Hinzufuegefeld::hinzufuegen);
    // clicked comes from the user and not from setChecked, so auswahlGeaendert can set the button
    // without changing a favourite.
    connect(m_favorit, &QToolButton::clicked, this, &Hinzufuegefeld::favoritUmschalten);
    connect(&m_bestand, &Lebensmittelbestand::eigenesGeaendert, this,
            [this](const QString&, bool hinzugefuegt) { m_indexVeraltet |= hinzugefuegt; });
    connect(&m_bestand, &Lebensmittelbestand::eigenesEntfernt, this,
            [this] { m_indexVeraltet = true; });
    connect(&m_tagebuch, &Tagebuch::favoritenGeaendert, this, [this] {
        if (m_treffer && m_treffer->isVisible())
            trefferZeigen(m_name->text());
    });
    // The list closes when the focus goes anywhere but the field's own controls.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* jetzt) {
        // A null new focus, as when another application becomes active, leaves the list open.
        if (jetzt && jetzt != m_name && jetzt != m_menge && jetzt != m_favorit)
            listeVerbergen();
    });
}

// Rebuilds on demand, so many changes of the stock between two calls cost one rebuild. The result
// refers to m_index, which the next rebuild overwrites: neither the reference nor positions in it
// may be kept.
const Namenssuche::Namensindex& Hinzufuegefeld::index() {
    if (m_indexVeraltet) {
        m_index = Namenssuche::bestandsindex(m_bestand);
        m_indexVeraltet = false;
    }
    return m_index;
}

// Gathers index positions from one of two sources, then makes both the rows and the returned keys
// from them, so the two agree in order. Text of blanks only counts as empty.
QStringList Hinzufuegefeld::trefferZeigen(const QString& text) {
    const Namenssuche::Namensindex& i = index();
    // Copied before the rows are built: the stars in the rows and, through auswahlGeaendert, the
    // button are judged by this copy.
    m_favoriten = m_tagebuch.favoriten();
    std::vector<qsizetype> stellen;
    if (text.trimmed().isEmpty()) {
        QStringList zuletzt;
        for (const Tagebuch::Benutzung& b : m_tagebuch.zuletztBenutzt(10))
            zuletzt << b.lebensmittel;
        for (const Namenssuche::Vorschlag& v : Namenssuche::ohneText(i, zuletzt, m_favoriten))
            stellen.push_back(v.stelle);
    } else {
        for (const Namenssuche::Treffer& t : i.suchen(text, hoechstens))
            stellen.push_back(t.stelle);
    }
    QStringList schluessel;
    // Painting pauses so that clearing and refilling show as one step.
    m_treffer->setUpdatesEnabled(false);
    m_treffer->clear();
    for (const qsizetype stelle : stellen) {
        const Namenssuche::Eintrag& e = i.eintrag(stelle);
        schluessel << e.schluessel;
        const bool favorit = m_favoriten.contains(e.schluessel);
        auto* zeile = new QListWidgetItem(favorit ? stern(true) + u' ' + e.angezeigt : e.angezeigt);
        // The shown text may start with a star, so the key travels separately; gewaehlt reads it
        // back from here.
        zeile->setData(Qt::UserRole, e.schluessel);
        zeile->setToolTip(e.angezeigt);
        m_treffer->addItem(zeile);
    }
    m_treffer->setUpdatesEnabled(true);
    // The first hit is preselected, so Return works without an arrow key. With no hits no row
    // becomes current, and the button and placeholder are reset directly.
    if (m_treffer->count() > 0)
        m_treffer->setCurrentRow(0);
    else
        auswahlGeaendert();
    listeAnordnen();
    return schluessel;
}

// The selection lets the next typed letter replace old text. The focus reason matters: eventFilter
// opens the list for a mouse click only, so this leaves it closed.
void Hinzufuegefeld::bereit() {
    m_name->setFocus(Qt::OtherFocusReason);
    m_name->selectAll();
}

// An empty key means that nothing is chosen. Hiding the list keeps its current item, so Return
// after Escape still adds that food.
QString Hinzufuegefeld::gewaehlt() const {
    const QListWidgetItem* zeile = m_treffer->currentItem();
    return zeile ? zeile->data(Qt::UserRole).toString() : QString();
}

// The plan comes before the diary: with 150 g in the plan and 200 g in yesterday's diary the
// result is 150.
float Hinzufuegefeld::letzteMenge(const QString& schluessel) const {
    const qsizetype zeile = m_plan.zeileVon(schluessel);
    if (zeile >= 0)
        return m_plan.eintraege()[zeile].menge;
    const QDate heute = QDate::currentDate();
    const QList<Tagebucheintrag> eintraege =
        m_tagebuch.eintraege(heute.addDays(-tageZurueck), heute);
    // Backwards, so the last matching entry of the range wins.
    for (auto e = eintraege.crbegin(); e != eintraege.crend(); ++e)
        if (e->lebensmittel == schluessel)
            return e->menge;
    return Tagesplan::standardmenge;
}

void Hinzufuegefeld::auswahlGeaendert() {
    const QString schluessel = gewaehlt();
    m_favorit->setEnabled(!schluessel.isEmpty());
    const bool favorit = m_favoriten.contains(schluessel);
    m_favorit->setChecked(favorit);
    m_favorit->setText(stern(favorit));
    const float menge = schluessel.isEmpty() ? Tagesplan::standardmenge : letzteMenge(schluessel);
    // hinzufuegen asks letzteMenge as well, so an empty field adds the amount shown here.
    m_menge->setPlaceholderText(Portionen::anzeigen({menge, std::nullopt, 0, {}}));
}

// Key and amount are settled before the plan is touched, and each early return leaves the typed
// name in place. With no hit and a blank name, Return does nothing.
void Hinzufuegefeld::hinzufuegen() {
    const QString schluessel = gewaehlt();
    if (schluessel.isEmpty()) {
        if (!m_name->text().trimmed().isEmpty())
            spaeterMelden(QCoreApplication::translate("Tafelrat", "Kein Lebensmittel heißt wie "
                                                                  "„%1“.")
                              .arg(m_name->text().trimmed()),
                          QCoreApplication::translate(
                              "Tafelrat", "Bitte einen Teil des Namens tippen und einen Treffer "
                                          "aus der Liste wählen."));
        return;
    }
    float gramm = letzteMenge(schluessel);
    if (!m_menge->text().trimmed().isEmpty()) {
        const QList<Portionen::Portion> portionen = portionenVon(m_tagebuch, schluessel);
        const auto gelesen = Portionen::lesen(m_menge->text(), portionen);
        if (const auto* fehler = std::get_if<Portionen::Ungueltig>(&gelesen)) {
            spaeterMelden(QCoreApplication::translate("Tafelrat",
                                                      "Das Lebensmittel wurde nicht hinzugefügt."),
                          Portionen::meldung(*fehler, portionen));
            // The rejected amount is selected, so typing replaces it while the chosen food stays.
            m_menge->setFocus(Qt::OtherFocusReason);
            m_menge->selectAll();
            return;
        }
        gramm = std::get<Portionen::Menge>(gelesen).gramm;
    }
    const std::optional<int> zeile = m_plan.hinzufuegen(schluessel, gramm);
    if (!zeile)
        return;
    // Clearing the name fires textChanged, which can fill and open the list with recent foods;
    // hence the list is emptied and hidden afterwards. If the name was already empty no signal
    // comes, and the explicit clear still drops the old choice, so a second Return adds nothing.
    m_name->clear();
    m_menge->clear();
    m_treffer->clear();
    listeVerbergen();
    bereit();
    emit hinzugefuegt(*zeile);
}

void Hinzufuegefeld::favoritUmschalten(bool favorit) {
    const QString schluessel = gewaehlt();
    if (schluessel.isEmpty())
        return;
    if (const auto fehler = m_tagebuch.favoritSetzen(schluessel, favorit))
        spaeterMelden(QCoreApplication::translate("Tafelrat", "Der Favorit wurde nicht gesichert."),
                      *fehler);
    // The click has already toggled the button; after a failed save this sets it back from
    // m_favoriten.
    auswahlGeaendert();
}

// Returning true swallows the key. The arrow and page keys act from the name field only; in the
// amount field they keep their usual effect.
bool Hinzufuegefeld::eventFilter(QObject* objekt, QEvent* ereignis) {
    if ((objekt == m_name || objekt == m_menge) && ereignis->type() == QEvent::KeyPress) {
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        switch (taste->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            hinzufuegen();
            return true;
        case Qt::Key_Down:
        case Qt::Key_Up:
        case Qt::Key_PageDown:
        case Qt::Key_PageUp:
            if (objekt != m_name)
                break;
            // The first arrow press only opens the list, with row 0 chosen; the next one moves.
            if (m_treffer->isHidden()) {
                trefferZeigen(m_name->text());
            } else {
                const int schritt = taste->key() == Qt::Key_Down       ? 1
                                    : taste->key() == Qt::Key_Up       ? -1
                                    : taste->key() == Qt::Key_PageDown ? 10
                                                                       : -10;
                // With 12 hits and row 5 current, page down ends at 11 and page up at 0. An open
                // list has at least one row, because listeAnordnen hides an empty one, so the
                // upper bound is never below 0.
                const int zeile =
                    std::clamp(m_treffer->currentRow() + schritt, 0, m_treffer->count() - 1);
                m_treffer->setCurrentRow(zeile);
            }
            return true;
        case Qt::Key_Escape:
            // With the list closed, Escape goes on to whoever else handles it.
            if (m_treffer->isVisible()) {
                listeVerbergen();
                return true;
            }
            break;
        default:
            break;
        }
    }
    if (objekt == m_name && ereignis->type() == QEvent::FocusIn && m_name->text().isEmpty() &&
        static_cast<QFocusEvent*>(ereignis)->reason() == Qt::MouseFocusReason)
        trefferZeigen({});
    return QWidget::eventFilter(objekt, ereignis);
}

void Hinzufuegefeld::listeAnordnen() {
    if (m_treffer->count() == 0) {
        listeVerbergen();
        return;
    }
    QWidget* fenster = window();
    // The window can differ from the one at construction, so it is checked at each showing.
    // setParent hides the widget; show below brings it back.
    if (m_treffer->parentWidget() != fenster)
        m_treffer->setParent(fenster);
    const QPoint links = m_name->mapTo(fenster, QPoint(0, m_name->height()));
    const int breite = std::max(m_name->width() + m_menge->width(), 320);
    const int zeilenhoehe = std::max(m_treffer->sizeHintForRow(0), 1);
    const int platz = fenster->height() - links.y() - 8;
    // Room for up to twelve rows, cut to the space below but not under three rows. With rows of
    // 20, a frame of 1 and 30 hits it wants 242; a platz of 100 gives 100, one of 30 gives 60.
    const int hoehe =
        std::min(int(std::min(m_treffer->count(), 12)) * zeilenhoehe + 2 * m_treffer->frameWidth(),
                 std::max(platz, zeilenhoehe * 3));
    m_treffer->setGeometry(links.x(), links.y(), std::min(breite, fenster->width() - links.x()),
                           hoehe);
    m_treffer->show();
    m_treffer->raise();
    if (const QListWidgetItem* zeile = m_treffer->currentItem())
        m_treffer->scrollToItem(zeile);
}

void Hinzufuegefeld::listeVerbergen() {
    // Once the window owns the list, it can be destroyed before this widget; the pointer is then
    // null.
    if (m_treffer)
        m_treffer->hide();
}

// Waits until the current event is handled, so the message does not open inside the key filter and
// the focus set after this call is already in place. With this as context, the timer's call is
// dropped if the widget is gone.
void Hinzufuegefeld::spaeterMelden(const QString& text, const QString& einzelheiten) {
    QTimer::singleShot(0, this, [this, text, einzelheiten] {
        Meldung::zeigen(window(), {QMessageBox::Warning, text, einzelheiten, {}});
    });
}
