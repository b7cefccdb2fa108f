#ifndef SHOWHVRWAVEWIDGETBASE_H
#define SHOWHVRWAVEWIDGETBASE_H

#include "pointviewbase.h"

// Common base of the painted views of a cross-hole file: the focus holds the
// section in bits 16..31, and a click or key in the view that chooses another
// point is reported by focusWaveIndexChanged.
class ShowHvrWaveWidgetBase : public PointViewBase
{
    Q_OBJECT

public:
    explicit ShowHvrWaveWidgetBase(QWidget *parent = nullptr);

signals:
    // A click or key in the view chose another point.
    void focusWaveIndexChanged(qlonglong dwWaveIndex);

protected:
    // The row layout with the depth tick step from the last depth; also
    // stores the focused section's time range.
    RowGeometry calcRowGeometry(QPainter *painter);
    void focusChosen(qint64 dwWaveIndex) override;
};

#endif // SHOWHVRWAVEWIDGETBASE_H
