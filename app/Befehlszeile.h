#pragma once

#include <QCommandLineParser>

#include <optional>

// A program's command line: -h/--help and -v/--version besides the program's own options and
// arguments, with every text in the user's language. Wrong arguments get a message that says
// what is wrong and where help is, and exit status 2.
class Befehlszeile {
public:
    // beschreibung: what the program does, one line at the top of the help.
    explicit Befehlszeile(const QString& beschreibung);

    // The parser, for the program's own options and arguments before auswerten().
    QCommandLineParser& parser() { return m_parser; }

    // Reads the arguments (the first one is the program). Returns the exit status when the
    // program is to end here: 0 after --help or --version, written to standard output; 2 after a
    // wrong argument, written to standard error. nullopt: the program goes on.
    // With fehlerMelden false a wrong argument also means going on (for a first reading, before
    // an application object that takes away its own options is there).
    std::optional<int> auswerten(const QStringList& argumente, bool fehlerMelden = true);

    // Tells the user that the arguments are wrong and why; returns the exit status 2.
    int falsch(const QString& grund) const;

private:
    QCommandLineParser m_parser;
    QCommandLineOption m_hilfe;
    QCommandLineOption m_version;
};
