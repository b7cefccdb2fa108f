#ifndef SHOWFILTERANALYSISDLG_H
#define SHOWFILTERANALYSISDLG_H

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

// Settings for trying a digital filter on the recorded waves, beside two
// views that the creator passes in (a wave comparison above a spectrum). The
// dialog filters nothing itself: every button and switch is reported as a
// code through controlChanged (4 filter on/off, 5 wave fill, 7 update the
// filter, 8 previous wave, 9 next wave, 10 save the current filtered wave,
// 11 save all), and the fields are read and set through the accessors.
class ShowFilterAnalysisDlg : public QDialog
{
    Q_OBJECT

public:
    ShowFilterAnalysisDlg(QWidget *parent, QWidget *contrastWidget, QWidget *fftWidget);

    int filterType() const;
    void setFilterType(int index);
    int highPassFreq() const;
    void setHighPassFreq(int value);
    int lowPassFreq() const;
    void setLowPassFreq(int value);
    int filterOrder() const;
    void setFilterOrder(int value);
    int waveDataSum() const;
    void setWaveDataSum(int value);
    int currentWaveDataIndex() const;
    void setCurrentWaveDataIndex(int value);
    bool isWaveStyleFill() const;
    void setWaveStyleFill(bool on);
    bool isFilterEnabled() const;
    void setFilterEnabled(bool on);
    bool isFFTResultShown() const;
    void setFFTResultShown(bool on);

signals:
    void controlChanged(int code);

protected:
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void on_checkBoxIsWaveStyleFill_stateChanged(int state);
    void on_checkBoxIsFilter_stateChanged(int state);
    void on_checkBoxIsDispFFTResult_stateChanged(int state);
    void on_btnUpdateFilterParams_clicked();
    void on_btnPreviousWaveData_clicked();
    void on_btnNextWaveData_clicked();
    void on_btnSaveFilterWaveData_clicked();
    void on_btnSaveFilterWaveDataAll_clicked();
    void on_btnHighPassFreqSub_clicked();
    void on_btnHighPassFreqAdd_clicked();
    void on_btnLowPassFreqSub_clicked();
    void on_btnLowPassFreqAdd_clicked();
    void on_btnFilterOrderSub_clicked();
    void on_btnFilterOrderAdd_clicked();

private:
    void setupUi();
    QWidget *setupFilterGroup();
    QWidget *setupWaveGroup();
    // Captions and texts are source texts that follow the language.
    QLineEdit *addStepRow(QGridLayout *grid, int row, const char *name, const char *caption, const QString &value);
    QCheckBox *addCheckBox(QGridLayout *grid, int row, const char *name, const char *text);
    QPushButton *addButton(const char *name, const char *text);
    void fitFFTWidget();

    QWidget *m_pContrastWidget;
    QWidget *m_pFFTWidget;
    QScrollArea *m_pFFTScrollArea;
    QComboBox *m_pCBoxFilterType;
    QLineEdit *m_pLEditHighPassFreq;
    QLineEdit *m_pLEditLowPassFreq;
    QLineEdit *m_pLEditFilterOrder;
    QCheckBox *m_pCheckBoxIsWaveStyleFill;
    QCheckBox *m_pCheckBoxIsFilter;
    QCheckBox *m_pCheckBoxIsDispFFTResult;
    QLabel *m_pLabelWaveDataSum;
    QLabel *m_pLabelCurWaveDataIndex;
};

#endif // SHOWFILTERANALYSISDLG_H
