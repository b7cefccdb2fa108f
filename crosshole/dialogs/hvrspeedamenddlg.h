#ifndef HVRSPEEDAMENDDLG_H
#define HVRSPEEDAMENDDLG_H

#include "tmuformat.h"

#include <QDialog>

class SectionValueEdits;

// Corrected mean speed per section in km/s.
class HvrSpeedAmendDlg : public QDialog
{
    Q_OBJECT

public:
    explicit HvrSpeedAmendDlg(QWidget *parent = nullptr);

    // The mean speeds of the sections 1-2, 1-3, 2-3, 1-4, 2-4, 3-4.
    void setData(int sectionCount, float speed12, float speed13, float speed23, float speed14, float speed24,
                 float speed34);
    // out[i] receives each changed speed; bit i of changedBits marks it.
    bool getData(int *changedBits, int *ctrlBits, float out[MAX_SECTIONS]);

private:
    float m_fSpeed[MAX_SECTIONS] = {};
    SectionValueEdits *m_pEdits;
};

#endif // HVRSPEEDAMENDDLG_H
