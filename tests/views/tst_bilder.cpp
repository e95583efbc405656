// The program's images in the resources: all there, sharp enough, and told apart at 32 pixels.
#include <QImage>
#include <QTest>

#include <cstdlib>

namespace {

// Both lists feed the resource path in laden(), so each entry must match its file name exactly,
// including spaces and capitals. A name added here is picked up by both data functions.
const QStringList gesichter{"smile", "nocrie-nosmile", "crie"};
const QStringList toolbarbilder{"Planmodul", "Drucken",    "LM an Planmodul", "Ansicht2",
                                "Neues LM",  "Papierkorb", "Anpassen",        "SportIcon"};

// A missing resource gives a null image that survives the conversion, so vorhanden() can detect it
// with isNull().
QImage laden(const QString& name) {
    return QImage(QStringLiteral(":/bilder/%1.png").arg(name))
        .convertToFormat(QImage::Format_ARGB32);
}

// Mean difference per channel, 0 (equal) to 255, of two images shrunk to 32 x 32.
double unterschiedBei32(const QImage& a, const QImage& b) {
    // Ignoring the aspect ratio guarantees exactly 32 x 32 pixels, which the fixed loop bounds
    // below rely on.
    const auto klein = [](const QImage& i) {
        return i.scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_ARGB32);
    };
    const QImage ka = klein(a), kb = klein(b);
    double summe = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QRgb p = ka.pixel(x, y), q = kb.pixel(x, y);
            summe += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                     std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
        }
    // Dividing by pixels times four channels gives the mean: opaque black against opaque white is
    // 3 x 255 / 4 = 191.25, since alpha does not differ.
    return summe / (32 * 32 * 4);
}

} // namespace

class Bildertest : public QObject {
    Q_OBJECT

private slots:
    // A skip in initTestCase() skips all the test functions, so a build without the define reports
    // no missing images.
    void initTestCase() {
#ifndef TAFELRAT_MIT_BILDERN
        QSKIP("the image resources are not part of this build");
#endif
    }

    void vorhanden_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("pixel");
        for (const QString& n : gesichter)
            QTest::newRow(qPrintable(n)) << n << 128;
        for (const QString& n : toolbarbilder)
            QTest::newRow(qPrintable(n)) << n << 64;
    }

    void vorhanden() {
        QFETCH(QString, name);
        QFETCH(int, pixel);
        const QImage bild = laden(name);
        QVERIFY(!bild.isNull());
        QCOMPARE(bild.size(), QSize(pixel, pixel));
        QCOMPARE(qAlpha(bild.pixel(0, 0)), 0); // drawn on a transparent ground
        int deckend = 0;
        for (int y = 0; y < pixel; ++y)
            for (int x = 0; x < pixel; ++x)
                deckend += qAlpha(bild.pixel(x, y)) == 255;
        // Integer division sets the floor: at 64 pixels 4096 / 10 = 409, so at least 410 fully
        // opaque pixels are needed, at 128 pixels 1639.
        QVERIFY(deckend > pixel * pixel / 10);
    }

    void unterscheidbar_data() {
        QTest::addColumn<QString>("erstes");
        QTest::addColumn<QString>("zweites");
        // Starting j at i + 1 leaves out self-comparisons and mirrored pairs: 3 faces give 3 rows,
        // 8 toolbar images give 28. Faces are not compared with toolbar images.
        for (const QStringList* gruppe : {&gesichter, &toolbarbilder})
            for (qsizetype i = 0; i < gruppe->size(); ++i)
                for (qsizetype j = i + 1; j < gruppe->size(); ++j)
                    QTest::addRow("%s / %s", qPrintable(gruppe->at(i)), qPrintable(gruppe->at(j)))
                        << gruppe->at(i) << gruppe->at(j);
    }

    void unterscheidbar() {
        QFETCH(QString, erstes);
        QFETCH(QString, zweites);
        const double unterschied = unterschiedBei32(laden(erstes), laden(zweites));
        // The message prints the measured mean, which shows how far a failing pair is from the
        // limit.
        QVERIFY2(unterschied > 20, qPrintable(QString::number(unterschied)));
    }
};

QTEST_MAIN(Bildertest)
#include "tst_bilder.moc"
