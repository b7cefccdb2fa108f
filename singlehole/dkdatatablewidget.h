#ifndef DKDATATABLEWIDGET_H
#define DKDATATABLEWIDGET_H

#include "showdkwavewidgetbase.h"

#include <QStringList>
#include <QVector>

class DataTableWidget;
class QVBoxLayout;

// Page 2 of the single-hole view stack: one table row per point with its
// depth, both channels' spacings and sound times, their difference and the
// speed between the receivers. Selecting a row reports the point as the new
// focus; a focus from elsewhere selects its row. The cells cannot be edited.
class DkDataTableWidget : public ShowDkWaveWidgetBase
{
    Q_OBJECT

public:
    explicit DkDataTableWidget(QWidget *parent = nullptr);

    // Refills the table from the records; with reset (or without focus)
    // point 0 is focused first. An empty list keeps what the table shows.
    void updateWaveWidget(bool reset);
    // Stores any value: a new point selects its row, new channel bits refill.
    void setFocusWaveIndex(qint64 dwWaveIndex) override;
    void clearData();
    QStringList headerLabels() const;
    // The first selected row range; the table then clears that selection and
    // makes the bottom row current.
    void selectedRange(int *top, int *bottom);
    DataTableWidget *table() const { return m_pDataTableWidget; }

signals:
    void focusWaveIndexChanged(int channel, int dwWaveIndex);

public slots:
    void onSelectedChanged(int selectedIndex);

protected:
    void changeEvent(QEvent *event) override;

private:
    QVBoxLayout *m_pLayout;
    DataTableWidget *m_pDataTableWidget;
    QVector<QStringList> m_rows;
    QVector<uint> m_markedCells;
};

#endif // DKDATATABLEWIDGET_H
