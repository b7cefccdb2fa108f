#ifndef FOCUSEDWAVEPANE_H
#define FOCUSEDWAVEPANE_H

#include <QWidget>

class QGridLayout;
class QScrollArea;

// What the panes of the focused point share on every page: a grid of
// frameless scroll areas, each holding a single-wave plot, and the plot's
// threshold and display requests passed up under the same names. The pick
// signal carries the kind's own arguments, so it is the kind's.
class FocusedWavePane : public QWidget
{
    Q_OBJECT

signals:
    void firstLimenChanged();
    void menuSingleWaveTriggered();
    void menuSingleFreqTriggered();

public slots:
    void onFirstLimenChanged();
    void onMenuSingleWaveTriggered();
    void onMenuSingleFreqTriggered();

protected:
    explicit FocusedWavePane(QWidget *parent);

    // A scroll area at row, column of the grid that fits its plot to its
    // height; with horizontalBar a 20-pixel bar scrolls a wider plot.
    QScrollArea *addPlotArea(int row, int column, bool horizontalBar);
    // Passes the plot's threshold and display requests up.
    template <typename Plot>
    void connectPlot(Plot *plot)
    {
        connect(plot, &Plot::firstLimenChanged, this, &FocusedWavePane::firstLimenChanged);
        connect(plot, &Plot::menuSingleWaveTriggered, this, &FocusedWavePane::menuSingleWaveTriggered);
        connect(plot, &Plot::menuSingleFreqTriggered, this, &FocusedWavePane::menuSingleFreqTriggered);
    }

private:
    QGridLayout *m_pGridLayout;
};

#endif // FOCUSEDWAVEPANE_H
