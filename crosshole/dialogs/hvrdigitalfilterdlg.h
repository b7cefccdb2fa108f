#ifndef HVRDIGITALFILTERDLG_H
#define HVRDIGITALFILTERDLG_H

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;

// Band edges (shown in kHz) and order of the FIR filter.
class HvrDigitalFilterDlg : public QDialog
{
    Q_OBJECT

public:
    explicit HvrDigitalFilterDlg(QWidget *parent = nullptr);

    // Frequencies in Hz. The edit of an unchecked box is disabled.
    void setData(int highPassHz, int lowPassHz, int order);
    bool isHighPassChecked() const;
    bool isLowPassChecked() const;
    // The edited frequencies in Hz, rounded half up; an edit that holds no
    // number gives the value of setData and shows it again.
    int highPassFreq() const;
    int lowPassFreq() const;
    // Always even, 2 to 2000.
    int filterOrder() const;

private slots:
    void on_checkBoxHighPass_stateChanged(int state);
    void on_checkBoxLowPass_stateChanged(int state);

private:
    // text: a source text that follows the language.
    QLabel *label(const char *objectName, const char *text);
    static int typedHertz(QLineEdit *edit, int stored);

    QCheckBox *m_pCheckBoxHighPass;
    QLineEdit *m_pLEditHighPass;
    QCheckBox *m_pCheckBoxLowPass;
    QLineEdit *m_pLEditLowPass;
    QLineEdit *m_pLEditOrder;
    int m_highPassHz = 0;
    int m_lowPassHz = 0;
    int m_order = 0;
};

#endif // HVRDIGITALFILTERDLG_H
