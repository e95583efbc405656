// Files written by our writer, the food files and the plan store, read the same with an
// independent typedstream reader.
#include "Datenordner.h"
#include "Lebensmittelarchiv.h"
#include "Tagebuch.h"
#include "Tagesplan.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <bit>
#include <cstdio>

namespace {

QString node() {
    return QStandardPaths::findExecutable(QStringLiteral("node"));
}

// Why the independent reader cannot run here, or empty when it can.
QString readerMissing() {
    if (node().isEmpty())
        return QStringLiteral("node is not installed");
    if (!QFile::exists(QStringLiteral(TAFELRAT_INTEROP_MODULES "/node-typedstream/package.json")))
        return QStringLiteral("node-typedstream is not in %1 (the build fetches it with npm, "
                              "which needs npm and access to the npm registry)")
            .arg(QStringLiteral(TAFELRAT_INTEROP_MODULES));
    return {};
}

QString bits(float wert) {
    return QStringLiteral("%1").arg(std::bit_cast<quint32>(wert), 8, 16, QLatin1Char('0'));
}

} // namespace

class Fremdleser : public QObject {
    Q_OBJECT

    // One line per entry as the independent reader sees the file.
    QStringList fremdGelesen(const QString& path) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("NODE_PATH"), QStringLiteral(TAFELRAT_INTEROP_MODULES));
        p.setProcessEnvironment(env);
        p.start(node(), {QStringLiteral(TAFELRAT_INTEROP_SCRIPT), path});
        if (!p.waitForFinished(30000) || p.exitCode() != 0)
            qWarning() << p.readAllStandardError();
        return QString::fromUtf8(p.readAllStandardOutput())
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private slots:
    void independentReaderSeesTheSame() {
        Datenmodul a;
        a.setName(QStringLiteral("Äpfel, getrocknet"));
        const float werte[] = {
            243,    1.4f,       0.3f,   57, 10.7f, 0,    5,
            450,    14,         -0.0f,  16, 1.4f,  0.1f, std::bit_cast<float>(1u),
            1e-30f, 123456.78f, 3.4e38f};
        for (int i = 0; i < Datenmodul::AnzahlFelder; ++i)
            a.setWert(Datenmodul::Feld(i), werte[i]);
        a.setuebergewicht(QStringLiteral("+"));
        a.setdiabetes(QStringLiteral("0"));
        a.setgicht(QString());
        Datenmodul ohneName;
        ohneName.setkal(12.5f);
        const Lebensmittelverzeichnis daten{{*a.name(), a},
                                            {QStringLiteral("ohne Name"), ohneName}};

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("eigene.daten"));
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(Lebensmittelarchiv::schreiben(daten));
        out.close();

        QStringList expected;
        for (auto it = daten.cbegin(); it != daten.cend(); ++it) {
            const Datenmodul& d = it.value();
            QStringList cells{it.key(), QStringLiteral("Datenmodul"),
                              d.name().value_or(QStringLiteral("<nil>"))};
            for (int i = 0; i < Datenmodul::AnzahlFelder; ++i)
                cells << bits(d.wert(Datenmodul::Feld(i)));
            for (int k = 0; k < Datenmodul::AnzahlKennzeichen; ++k)
                cells
                    << d.kennzeichen(Datenmodul::Kennzeichen(k)).value_or(QStringLiteral("<nil>"));
            expected << cells.join(QLatin1Char('\t'));
        }
        QCOMPARE(fremdGelesen(path), expected);
    }

    // The plan store as the plan writes it: each entry's amount in the energy slot, every other
    // value 0 and no marks.
    void planStoreReadsTheSame() {
        QTemporaryDir home;
        qputenv("XDG_DATA_HOME", home.path().toUtf8());
        Tagebuch tagebuch;
        Tagesplan plan(tagebuch);
        plan.anhaengen(QStringLiteral("Äpfel, getrocknet"));
        plan.anhaengen(QStringLiteral("brot"));
        QVERIFY(plan.mengeSetzen(1, 12.5f));

        QStringList expected; // in the order of the keys' code points, as written
        for (const auto& [name, menge] :
             {std::pair{"brot", 12.5f}, {"Äpfel, getrocknet", 100.0f}}) {
            QStringList cells{QString::fromUtf8(name), QStringLiteral("Datenmodul"),
                              QString::fromUtf8(name), bits(menge)};
            for (int i = 1; i < Datenmodul::AnzahlFelder; ++i)
                cells << bits(0);
            for (int k = 0; k < Datenmodul::AnzahlKennzeichen; ++k)
                cells << QStringLiteral("<nil>");
            expected << cells.join(QLatin1Char('\t'));
        }
        QCOMPARE(fremdGelesen(*Datenordner::pathForDataFile(QStringLiteral("plandaten"))),
                 expected);
    }
};

// Without the reader the test reports itself skipped (exit 77), so that an offline build stays
// green; where it must run (TAFELRAT_TOOLS_REQUIRED=1, as in CI) it fails instead.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (const QString missing = readerMissing(); !missing.isEmpty()) {
        if (qEnvironmentVariableIntValue("TAFELRAT_TOOLS_REQUIRED") == 1) {
            std::fprintf(stderr, "FAIL: %s; TAFELRAT_TOOLS_REQUIRED=1 requires this test to run\n",
                         qPrintable(missing));
            return 1;
        }
        std::fprintf(stderr, "SKIP: interoperability test not run: %s\n", qPrintable(missing));
        return 77;
    }
    Fremdleser test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_fremdleser.moc"
