#ifndef HVRTIMEAMENDDLG_H
#define HVRTIMEAMENDDLG_H

#include "numberformat.h"
#include "tmuformat.h"

#include <QDialog>

class SectionValueEdits;

// Time correction per section in µs. The dialog keeps the corrections it
// accepted since the last resetData and reports only the sections whose
// correction changed.
class HvrTimeAmendDlg : public QDialog
{
    Q_OBJECT

public:
    explicit HvrTimeAmendDlg(QWidget *parent = nullptr);

    // All corrections back to 0; sampleInterval in µs. Rows are enabled for
    // the sections of sectionCount. A correction shifts the waves of
    // sampleCount samples by less than their length.
    void resetData(int sectionCount, float sampleInterval, int sampleCount);
    // The rows are named in the file's tube naming style (FileHeader::pipeNameStyle).
    void setTubeNameStyle(int style);
    // out[i] receives the new correction of each changed section i, a whole
    // multiple of the sampling interval (toward zero); bit i of changedBits
    // marks it. Other elements keep what the caller put there. Without an
    // interval of at least 0.1 µs nothing counts as changed.
    bool getData(int *changedBits, int *ctrlBits, float out[MAX_SECTIONS]);

private slots:
    void on_btnCancel_clicked();

private:
    float m_fTimeAmend[MAX_SECTIONS] = {};
    float m_fSampleInterval = 0.0f;
    NumberFormat m_format = NumberFormat::fixed(1).within(0, 0);
    SectionValueEdits *m_pEdits;
};

#endif // HVRTIMEAMENDDLG_H
