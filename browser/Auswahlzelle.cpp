/*
 * Draws table cells without the selection highlight and gives one cell a frame and a large
 * coloured first letter. For each cell painted, the callback passed to the constructor says which
 * cell that is, so the delegate keeps no copy that could go stale. Other cells take the standard
 * painting path.
 */
#include "Auswahlzelle.h"

#include <QApplication>
#include <QPainter>

Auswahlzelle::Auswahlzelle(Quelle quelle, QObject* parent)
    : QStyledItemDelegate(parent), m_quelle(std::move(quelle)) {}

void Auswahlzelle::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    // The base class's paint() also calls this virtual method, so ordinary cells lose the
    // highlight too.
    option->state &= ~QStyle::State_Selected;
}

void Auswahlzelle::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
    const std::optional<Hervorhebung> h = m_quelle();
    if (!h || h->spalte != index.column() || h->zeile != index.row()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem hintergrund = option;
    initStyleOption(&hintergrund, index);
    // With the text emptied, the style draws just the cell's background; the text follows by hand
    // in two fonts.
    hintergrund.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &hintergrund, painter, widget);

    painter->save();
    painter->setPen(option.palette.color(QPalette::Text));
    // A one-pixel pen draws one pixel past the rectangle's width and height, hence the -1.
    painter->drawRect(option.rect.adjusted(0, 0, -1, -1));

    // The first character, whole even when it is a surrogate pair.
    const qsizetype laenge = !h->text.isEmpty() && h->text[0].isHighSurrogate() ? 2 : 1;
    const QString erstes = h->text.left(laenge);
    const QString rest = h->text.mid(laenge);
    QFont gross = QApplication::font();
    gross.setPointSize(14);
    const QFontMetrics mGross(gross);
    const QFontMetrics mRest(option.font);
    const QRect feld = option.rect.adjusted(4, 0, -4, 0);
    const int oberlaenge = std::max(mGross.ascent(), mRest.ascent());
    const int unterlaenge = std::max(mGross.descent(), mRest.descent());
    // Both fonts share this baseline: height 30, ascent 14 and descent 4 put it (30 - 18) / 2 + 14
    // = 20 below the top.
    const int grundlinie = feld.top() + (feld.height() - oberlaenge - unterlaenge) / 2 + oberlaenge;

    painter->setClipRect(feld);
    painter->setFont(gross);
    painter->setPen(h->farbe);
    painter->drawText(QPoint(feld.left(), grundlinie), erstes);
    const int x = feld.left() + mGross.horizontalAdvance(erstes);
    painter->setFont(option.font);
    painter->setPen(option.palette.color(QPalette::Text));
    painter->drawText(QPoint(x, grundlinie),
                      mRest.elidedText(rest, Qt::ElideRight, std::max(0, feld.right() - x)));
    painter->restore();
}
