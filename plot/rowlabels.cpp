#include "rowlabels.h"

#include <algorithm>

QVector<RowLabel> keptApart(const QVector<RowLabel> &labels)
{
    QVector<RowLabel> kept;
    for (const RowLabel &label : labels) {
        const bool clear = std::all_of(kept.cbegin(), kept.cend(), [&label](const RowLabel &other) {
            return label.right() + RowLabelGap <= other.left || other.right() + RowLabelGap <= label.left;
        });
        if (clear)
            kept.append(label);
    }
    return kept;
}
