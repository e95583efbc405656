/*
 * Filters the key presses of a combo box's line edit and settles Return itself when the typed text
 * is known; otherwise the key goes on to the box.
 */
#include "Namenswahl.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

// The box must already be editable, since lineEdit() is null otherwise. As the box's child, the
// filter is deleted with it.
Namenswahl::Namenswahl(QComboBox* box, std::function<bool(const QString&)> bekannt)
    : QObject(box), m_box(box), m_bekannt(std::move(bekannt)) {
    box->lineEdit()->installEventFilter(this);
}

bool Namenswahl::eventFilter(QObject* objekt, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(objekt, event);
    const int taste = static_cast<QKeyEvent*>(event)->key();
    if (taste != Qt::Key_Return && taste != Qt::Key_Enter)
        return false;
    const QLineEdit* zeile = m_box->lineEdit();
    // With "Rot" typed and "wein" completed, the selection starts at 3 and 3 + 4 is the full
    // length 7, so "Rot" remains.
    QString getippt = zeile->text();
    // An inline completion is the selected rest after what was typed.
    if (zeile->hasSelectedText() &&
        zeile->selectionStart() + zeile->selectedText().size() == getippt.size())
        getippt.truncate(zeile->selectionStart());
    if (!m_bekannt(getippt))
        return false;
    const int zeilennummer = m_box->findText(getippt, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (zeilennummer >= 0)
        m_box->setCurrentIndex(zeilennummer);
    // Set after the index, which would overwrite the text; a known name without an entry in the
    // list is shown this way too.
    m_box->setEditText(getippt);
    emit gewaehlt(getippt);
    // Swallows the key, so the line edit does not act on Return as well.
    return true;
}
