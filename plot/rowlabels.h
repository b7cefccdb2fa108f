#ifndef ROWLABELS_H
#define ROWLABELS_H

#include <QString>
#include <QVector>

// A text on a row of labels (a scale's values, its unit): the left edge and
// the width of the text in pixels.
struct RowLabel
{
    QString text;
    int left;
    int width;

    int right() const { return left + width; }
};

// Pixels kept free between two labels of a row.
constexpr int RowLabelGap = 3;

// The labels of a row that keep clear of each other: taken in the order
// given, a label that would come within the gap of one kept before it is
// left out. The first labels given (a unit, a scale's start) so always show.
QVector<RowLabel> keptApart(const QVector<RowLabel> &labels);

// Pixels between a line and a label that names it.
constexpr int LineLabelGap = 2;

// The top of a label height pixels high beside a horizontal line at lineY:
// just above the line, or just below it when above is false; on the other
// side where it would meet one of the labels of the same height standing at
// the tops taken; when both sides meet one, on the first side beyond the
// labels it meets. The label then names its line without covering another.
double labelTopBesideLine(double lineY, bool above, int height, const QVector<double> &taken);

#endif // ROWLABELS_H
