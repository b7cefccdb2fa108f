#ifndef SHOWHVRWAVEWIDGET_H
#define SHOWHVRWAVEWIDGET_H

#include "modaldialogrunner.h"
#include "wavepaneswidget.h"

#include <QSize>

class HvrCurveWidget;
class HvrFlawSetupDlg;
class HvrWaveWidget;

// The right-hand side of the cross-hole page: the wave area beside the curve
// columns. Switches between the single-section views and the curves of all
// sections, stores the flaw marks and tube-inclination range that the
// curves' menu asks for, and passes the children's signals up unchanged.
class ShowHvrWaveWidget : public WavePanesWidget
{
    Q_OBJECT

public:
    explicit ShowHvrWaveWidget(QWidget *parent = nullptr);
    ~ShowHvrWaveWidget() override;

    // 0 wave list, 1 gray image, 2 data table, 3 curves of all sections,
    // 4 3D view; other values, taken as unsigned 16-bit, are ignored.
    void setViewType(short type) override;
    // Runs the flaw dialog; modally by default. Not owned.
    void setDialogRunner(DialogRunner *dialogs);

signals:
    void customFirstPoint(int timePoint, int ampPoint);
    void menuPasteTriggered();
    void measurePointDataChanged(int index, int dataType, float fValue);

private slots:
    void onWidgetSizeChanged(QSize size);
    // From the wave area, whose views already follow.
    void onFocusWaveIndexChanged(qlonglong dwWaveIndex);
    void onFlawTypeTriggered(int section, int waveIndex);
    void onPileLeanBeginTriggered(int section, int waveIndex);
    void onPileLeanEndTriggered(int section, int waveIndex);

private:
    ShowHvrWaveWidget(HvrWaveWidget *waveWidget, HvrCurveWidget *curveWidget, QWidget *parent);
    void connectChildren();
    // Only a point of the list in one of the six sections carries a mark.
    bool isMarkablePoint(int section, int waveIndex) const;
    // A changed begin (or end) of the tube-inclination range is stored,
    // shown and announced; the header's change mark is the receiver's.
    void storePileLeanIndex(int section, int waveIndex, bool begin);

    HvrWaveWidget *m_pWaveWidget;
    HvrCurveWidget *m_pCurveWidget;
    HvrFlawSetupDlg *m_pFlawSetupDlg;
    DialogRunner *m_dialogs = ModalDialogRunner::shared();
};

#endif // SHOWHVRWAVEWIDGET_H
