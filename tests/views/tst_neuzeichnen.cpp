// Which setters of the indicator views ask for a redraw: owners rely on the last call of a
// sequence showing the values set before it.
#include "CustomProgressIndicator.h"
#include "FaceView.h"
#include "GewichtsverlaufView.h"
#include "NahrstoffraumView.h"
#include "WertungView.h"

#include <QTest>

#include <functional>
#include <memory>

namespace {

// Finds out which setters make a visible view repaint by counting the paint events that reach it
// after one call. Each row of the table pairs a function that builds a view with one that calls a
// single setter, both stripped of the concrete view type so that one test body serves them all.
// The body shows the view, lets its first paints pass, installs this counter as an event filter
// and then calls the setter. The filter returns false, so the view still gets its events and
// paints as usual.
class Malzaehler : public QObject {
public:
    int anzahl = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++anzahl;
        return false;
    }
};

using Setzer = std::function<void(QWidget*)>;
using Bauer = std::function<QWidget*()>;

// The view has no parent, so the caller has to take ownership of it.
template <typename View> Bauer bauer() {
    return [] { return new View; };
}

// The cast is unchecked: a row has to give bauer and setzer the same view type, which the
// one-letter aliases in the table help to keep.
template <typename View> Setzer setzer(std::function<void(View&)> f) {
    return [f](QWidget* w) { f(*static_cast<View*>(w)); };
}

} // namespace

// Makes both function types known to Qt's meta-type system, through which test columns store their
// values. The macro belongs at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Setzer)
Q_DECLARE_METATYPE(Bauer)

class Neuzeichnentest : public QObject {
    Q_OBJECT

private slots:
    void neuzeichnen_data() {
        QTest::addColumn<Bauer>("bauen");
        QTest::addColumn<Setzer>("setzen");
        QTest::addColumn<bool>("zeichnetNeu");

        using W = WertungView;
        QTest::newRow("drawaRect") << bauer<W>() << setzer<W>([](W& v) { v.drawaRect(3); }) << true;
        QTest::newRow("drawaRect 0")
            << bauer<W>() << setzer<W>([](W& v) { v.drawaRect(0); }) << true;
        QTest::newRow("drawabalken")
            << bauer<W>() << setzer<W>([](W& v) { v.drawabalken(40); }) << true;

        using F = FaceView;
        // Captured by value below, since the setters run after this function has returned.
        const QPixmap bild(8, 8);
        QTest::newRow("setImage") << bauer<F>() << setzer<F>([bild](F& v) { v.setImage(bild); })
                                  << false;
        QTest::newRow("setImage3")
            << bauer<F>() << setzer<F>([bild](F& v) { v.setImage3(bild); }) << false;
        QTest::newRow("entscheidung")
            << bauer<F>() << setzer<F>([](F& v) { v.entscheidung(2); }) << true;

        using N = NahrstoffraumView;
        QTest::newRow("Kreis wert1") << bauer<N>() << setzer<N>([](N& v) { v.wert1(20); }) << false;
        QTest::newRow("Kreis wert2") << bauer<N>() << setzer<N>([](N& v) { v.wert2(20); }) << false;
        // The silent wert1 and wert2 go before wert3, which brings all three values to the screen.
        QTest::newRow("Kreis wert3") << bauer<N>() << setzer<N>([](N& v) { v.wert3(20); }) << true;
        QTest::newRow("grammkreis")
            << bauer<N>() << setzer<N>([](N& v) { v.grammkreisMitProtein(1, 2, 3); }) << true;

        using C = CustomProgressIndicator;
        QTest::newRow("setDoubleValue")
            << bauer<C>() << setzer<C>([](C& v) { v.setDoubleValue(30); }) << true;
        // The limits do not repaint by themselves, so a new range shows with the next
        // setDoubleValue.
        QTest::newRow("setMaxValue")
            << bauer<C>() << setzer<C>([](C& v) { v.setMaxValue(50); }) << false;
        QTest::newRow("setMinValue")
            << bauer<C>() << setzer<C>([](C& v) { v.setMinValue(5); }) << false;

        using G = GewichtsverlaufView;
        QTest::newRow("Verlauf wert1")
            << bauer<G>() << setzer<G>([](G& v) { v.wert1(80); }) << false;
        QTest::newRow("Verlauf wert2")
            << bauer<G>() << setzer<G>([](G& v) { v.wert2(2500); }) << false;
        QTest::newRow("Verlauf wert3")
            << bauer<G>() << setzer<G>([](G& v) { v.wert3(1500); }) << true;
        QTest::newRow("Verlauf wert4")
            << bauer<G>() << setzer<G>([](G& v) { v.wert4(1.8f); }) << true;
    }

    void neuzeichnen() {
        QFETCH(Bauer, bauen);
        QFETCH(Setzer, setzen);
        QFETCH(bool, zeichnetNeu);

        std::unique_ptr<QWidget> view(bauen());
        view->resize(view->sizeHint());
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        // Paints from showing the window must be over before counting starts, or a silent setter
        // would seem to repaint.
        QTest::qWait(20);
        Malzaehler zaehler;
        view->installEventFilter(&zaehler);

        setzen(view.get());
        if (zeichnetNeu) {
            // A requested repaint arrives later through the event loop and several requests may
            // merge into one, so this waits for at least one paint rather than an exact number.
            QTRY_VERIFY(zaehler.anzahl > 0);
        } else {
            // That no paint comes can only be judged after a fixed wait.
            QTest::qWait(100);
            QCOMPARE(zaehler.anzahl, 0);
        }
    }
};

QTEST_MAIN(Neuzeichnentest)
#include "tst_neuzeichnen.moc"
