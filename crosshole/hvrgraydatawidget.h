#ifndef HVRGRAYDATAWIDGET_H
#define HVRGRAYDATAWIDGET_H

#include "fileheader.h"
#include "waveanalyzeinfo.h"

#include <QList>
#include <QWidget>

class HvrGrayDataHelperWidget;
class HvrWaveListRulertWidget;
class QScrollArea;
class QVBoxLayout;

// The gray image page: the image of the focused section in a scroll area with
// the time ruler below it. It hands the tree-wide operations to the image,
// stretches it vertically and passes its focus changes on.
class HvrGrayDataWidget : public QWidget
{
    Q_OBJECT

public:
    explicit HvrGrayDataWidget(QWidget *parent = nullptr);

    void setFileHeader(const FileHeaderPtr &fileHeader);
    void setWaveData(const QList<WaveAnalyzeInfoPtr> &waveDataList);
    void prependWaveData(const WaveAnalyzeInfoPtr &point);
    void clearData();
    void setFocusWaveIndex(qint64 dwWaveIndex);
    void setWaveAmpScale(float level);
    // Resizes the image by 2^(level - current level) in height.
    void setWaveSpaceScale(float level);

    float waveAmpScale() const;
    float waveSpaceScale() const;
    bool isEmpty() const;
    int waveCount() const;
    const WaveAnalyzeInfoPtr &waveDataAt(int index) const;
    QList<WaveAnalyzeInfoPtr> *waveData();

    // Repaints after the records changed; reset (or no focus yet) selects
    // point 0 of section 0 and fits the image to the scroll area.
    void updateWaveWidget(bool reset);
    void updateRuler();

    HvrGrayDataHelperWidget *grayImageWidget() const { return m_pGrayDataWidget; }
    HvrWaveListRulertWidget *rulerWidget() const { return m_pRulerWidget; }

signals:
    void focusWaveIndexChanged(qlonglong dwWaveIndex);
    void stretchScaleReset(bool blHStretch, bool blVStretch);

public slots:
    void onFocusWaveIndexChanged(qlonglong dwWaveIndex);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitImageToScrollArea();

    QVBoxLayout *m_pLayout;
    QScrollArea *m_pScrollArea;
    HvrGrayDataHelperWidget *m_pGrayDataWidget;
    HvrWaveListRulertWidget *m_pRulerWidget;
};

#endif // HVRGRAYDATAWIDGET_H
