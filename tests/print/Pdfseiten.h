#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include <cstdio>

// The text of each page of a PDF as pdftotext reads it, with runs of blanks made one and
// ligatures ("ﬂ") spelt out; nothing when it cannot be read.
inline QStringList pdfSeiten(const QString& datei) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), datei, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    QStringList s = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    s.removeLast(); // after the last page's form feed
    for (QString& t : s)
        t = t.normalized(QString::NormalizationForm_KC).simplified();
    return s;
}

// Without pdftotext a print test reports itself skipped (77), so that a build without it stays
// green; where it must run (TAFELRAT_TOOLS_REQUIRED=1, as in CI) it fails instead (1). 0 when
// pdftotext is there.
inline int ohnePdftotext() {
    if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        return 0;
    if (qEnvironmentVariableIntValue("TAFELRAT_TOOLS_REQUIRED") == 1) {
        std::fprintf(stderr, "FAIL: pdftotext (Debian: poppler-utils) is not installed; "
                             "TAFELRAT_TOOLS_REQUIRED=1 requires this test to run\n");
        return 1;
    }
    std::fprintf(stderr, "SKIP: pdftotext (Debian: poppler-utils) is not installed\n");
    return 77;
}
