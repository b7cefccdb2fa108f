#ifndef HVRFLAWSETUPDLG_H
#define HVRFLAWSETUPDLG_H

#include <QDialog>

class QButtonGroup;

// Flaw type (ids 0..6) and begin/end mark (0 none, 1 begin, 2 end) of a point.
class HvrFlawSetupDlg : public QDialog
{
    Q_OBJECT

public:
    explicit HvrFlawSetupDlg(QWidget *parent = nullptr);

    // Ids outside 0..6 are taken as the nearer end.
    void setFlawType(int id);
    // -1 while no type is checked.
    int flawType() const;
    // Ids other than 0, 1 and 2 change nothing.
    void setFlawBeginEnd(int id);
    // -1 while no mark is checked.
    int flawBeginEnd() const;

private:
    QButtonGroup *m_pBtnGroup;
    QButtonGroup *m_pBtnGroupBE;
};

#endif // HVRFLAWSETUPDLG_H
