#ifndef HVRHISTOGRAMWIDGET_H
#define HVRHISTOGRAMWIDGET_H

#include "showhvrwavewidgetbase.h"

class Hvr3DViewerWidget;
class PipeIndicatorWidget;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

// The 3D page of the view stack: the pile viewer beside a panel with the
// low-speed threshold, its +-100 m/s buttons, refresh, screenshot and the
// tube legend. The four painting steps of the base stay empty. The
// screenshot tells where it went as a status tip, which the main window
// shows in its status line.
class HvrHistogramWidget : public ShowHvrWaveWidgetBase
{
    Q_OBJECT

public:
    explicit HvrHistogramWidget(QWidget *parent = nullptr);

    void clearData();
    // Rebuilds the scene from the list and header; the flag is not used.
    void refresh3D(bool reset = false);
    // The view stack's page update.
    void updateWaveWidget(bool reset);
    // The 3D page does not follow the focus.
    void setFocusWaveIndex(qint64 dwWaveIndex) override;

    Hvr3DViewerWidget *viewer() const { return m_pViewer; }
    PipeIndicatorWidget *pipeIndicator() const { return m_pPipeIndicator; }
    QLineEdit *speedThresholdEdit() const { return m_pSpeedThresholdEdit; }

public slots:
    void onFocusWaveIndexChanged(qlonglong dwWaveIndex);
    void on_btnAddSpeed_clicked();
    void on_btnMinusSpeed_clicked();
    void on_btnRefresh_clicked();
    void on_btnScreenShot_clicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    void setupUi();
    void retranslate();
    QWidget *createSidePanel();
    QPushButton *createButton(const QString &objectName);
    void changeSpeedThreshold(int delta);

    QHBoxLayout *m_pLayout = nullptr;
    QLabel *m_pThresholdLabel = nullptr;
    QLineEdit *m_pSpeedThresholdEdit = nullptr;
    QPushButton *m_pBtnAddSpeed = nullptr;
    QPushButton *m_pBtnMinusSpeed = nullptr;
    QPushButton *m_pBtnRefresh = nullptr;
    QPushButton *m_pBtnScreenShot = nullptr;
    PipeIndicatorWidget *m_pPipeIndicator = nullptr;
    Hvr3DViewerWidget *m_pViewer = nullptr;
};

#endif // HVRHISTOGRAMWIDGET_H
