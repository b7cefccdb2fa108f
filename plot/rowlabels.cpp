/*
 * Places labels so that they do not cover each other, by testing each candidate against those
 * already placed, which are not moved.
 */
#include "rowlabels.h"

#include <algorithm>

QVector<RowLabel> keptApart(const QVector<RowLabel> &labels)
{
    QVector<RowLabel> kept;
    for (const RowLabel &label : labels) {
        const bool clear = std::all_of(kept.cbegin(), kept.cend(), [&label](const RowLabel &other) {
            // The gap itself is enough: after a label ending at 20, one starting at 23 is kept and
            // one at 22 is dropped.
            return label.right() + RowLabelGap <= other.left || other.right() + RowLabelGap <= label.left;
        });
        if (clear)
            kept.append(label);
    }
    return kept;
}

namespace {

// The top of a label taken that one at top would meet, if any.
const double *metLabel(double top, int height, const QVector<double> &taken)
{
    const auto met = std::find_if(taken.cbegin(), taken.cend(), [top, height](double other) {
        // Strict comparisons let labels touch: tops exactly height apart do not meet.
        return top < other + height && other < top + height;
    });
    return met == taken.cend() ? nullptr : &*met;
}

} // namespace

double labelTopBesideLine(double lineY, bool above, int height, const QVector<double> &taken)
{
    const double over = lineY - LineLabelGap - height;
    const double under = lineY + LineLabelGap;
    // With above set, lineY 100, height 10 and labels at 88 and 102, both sides are taken and the
    // search climbs from 88 to 78.
    double top = above ? over : under;
    if (!metLabel(top, height, taken))
        return top;
    if (!metLabel(above ? under : over, height, taken))
        return above ? under : over;
    // Each step moves past one label, so the search ends.
    while (const double *met = metLabel(top, height, taken))
        top = above ? *met - height : *met + height;
    return top;
}
