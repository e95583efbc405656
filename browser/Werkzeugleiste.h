#pragma once

#include <QStringList>
#include <QToolBar>

#include <optional>

class QObject;

// The main window's toolbar "mainToolbar": its items by identifier, the default and allowed
// arrangements, and the arrangement the user chose, kept in the preferences under the toolbar's
// identifier. An item reports its command by identifier; the controller carries it out.
class Werkzeugleiste : public QToolBar {
    Q_OBJECT
public:
    static const QString space;
    static const QString flexibleSpace;

    static QStringList toolbarAllowedItemIdentifiers();
    static QStringList toolbarDefaultItemIdentifiers();
    // The arrangement saved by the user, if any.
    static std::optional<QStringList> gespeicherteAnordnung();
    static void anordnungSpeichern(const QStringList& kennungen);

    // How an item is listed in the customisation dialog.
    static QString palettenlabel(const QString& kennung);
    static QIcon bild(const QString& kennung);

    explicit Werkzeugleiste(QWidget* parent = nullptr);

    // Shows the items in this order, in place of the ones shown.
    void anordnen(const QStringList& kennungen);
    const QStringList& anordnung() const { return m_anordnung; }

signals:
    void befehl(const QString& kennung);

private:
    QAction* toolbarItem(const QString& kennung, QObject* besitzer);

    QStringList m_anordnung;
    QObject* m_items = nullptr; // owns the items of the arrangement shown
};
