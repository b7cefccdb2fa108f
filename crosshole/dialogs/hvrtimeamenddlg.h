#ifndef HVRTIMEAMENDDLG_H
#define HVRTIMEAMENDDLG_H

#include "tmuformat.h"

#include <QDialog>

class SectionValueEdits;

// Time correction per section in µs.
class HvrTimeAmendDlg : public QDialog
{
    Q_OBJECT

public:
    explicit HvrTimeAmendDlg(QWidget *parent = nullptr);

    // All corrections back to 0; sampleInterval in µs.
    void resetData(int sectionCount, float sampleInterval);
    // out[i] receives the new correction of each changed section i, a whole
    // multiple of the sampling interval (toward zero); bit i of changedBits
    // marks it. Other elements keep what the caller put there.
    bool getData(int *changedBits, int *ctrlBits, float out[MAX_SECTIONS]);

private:
    float m_fTimeAmend[MAX_SECTIONS] = {};
    float m_fSampleInterval = 0.0f;
    SectionValueEdits *m_pEdits;
};

#endif // HVRTIMEAMENDDLG_H
