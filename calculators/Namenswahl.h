#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QComboBox;

// Return in an editable box takes the name as the user typed it when that names an entry, not the
// longer name the box's completion put after it: "Rotwein" stays "Rotwein" although "Rotwein
// trocken leicht" comes first in the list. A typed text that names nothing is left to the box.
class Namenswahl : public QObject {
    Q_OBJECT
public:
    Namenswahl(QComboBox* box, std::function<bool(const QString&)> bekannt);

signals:
    // Return was pressed on a typed name that is known; the box shows it.
    void gewaehlt(const QString& name);

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    QComboBox* m_box;
    std::function<bool(const QString&)> m_bekannt;
};
