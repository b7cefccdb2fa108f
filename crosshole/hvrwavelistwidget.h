#ifndef HVRWAVELISTWIDGET_H
#define HVRWAVELISTWIDGET_H

#include "fileheader.h"
#include "waveanalyzeinfo.h"

#include <QList>
#include <QWidget>

class HvrWaveListAssistantWidget;
class HvrWaveListRulertWidget;
class QScrollArea;
class QVBoxLayout;

// The wave list page: the list image in a scroll area over the time ruler.
// It stretches the image vertically, moves the focus with the Up and Down
// keys and passes the image's notifications on under the same names.
class HvrWaveListWidget : public QWidget
{
    Q_OBJECT

public:
    explicit HvrWaveListWidget(QWidget *parent = nullptr);

    void setFileHeader(const FileHeaderPtr &fileHeader);
    FileHeaderPtr *fileHeader();
    void setWaveData(const QList<WaveAnalyzeInfoPtr> &waveDataList);
    void prependWaveData(const WaveAnalyzeInfoPtr &point);
    void clearData();
    bool isEmpty() const;
    int waveCount() const;
    const WaveAnalyzeInfoPtr &waveDataAt(int index) const;
    QList<WaveAnalyzeInfoPtr> *waveData();

    void setFocusWaveIndex(qint64 dwWaveIndex);
    float waveAmpScale() const;
    void setWaveAmpScale(float level);
    float waveSpaceScale() const;
    // Stretches the image by 2^(level - current level) in height.
    void setWaveSpaceScale(float level);
    void setManualAssistLineVisible(bool visible);

    // Repaints; with reset (or while nothing is focused) point 0 of section 0
    // is focused and the image fitted to the scroll area first.
    void updateWaveWidget(bool reset);
    // The ruler's time window follows the focused section.
    void updateRuler();

signals:
    // The assist line is about to change the records of points first..last.
    void pointsAboutToChange(int first, int last);
    void focusWaveIndexChanged(qlonglong dwWaveIndex);
    void stretchScaleReset(bool blHStretch, bool blVStretch);
    void manualAssistChanged();

public slots:
    void onFocusWaveIndexChanged(qlonglong dwWaveIndex);
    void onSliderMoved(int value);
    void onManualAssistChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void moveFocus(int step);
    bool isVerticalBarVisible() const;
    int verticalBarWidth() const;

    QVBoxLayout *m_pVerticalLayout;
    QScrollArea *m_pScrollArea;
    HvrWaveListAssistantWidget *m_pWaveListWidget;
    HvrWaveListRulertWidget *m_pWaveRulerWidget;
};

#endif // HVRWAVELISTWIDGET_H
