#ifndef CURRENTCELLDELEGATE_H
#define CURRENTCELLDELEGATE_H

#include <QStyledItemDelegate>

// The cells of a DataTableWidget. Its rows are selected whole, and the
// current cell, where the next key or typed number goes, would vanish in its
// row's highlight: it is drawn as a spreadsheet draws its active cell, on its
// own background inside a frame of the highlight's colour.
class CurrentCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

#endif // CURRENTCELLDELEGATE_H
