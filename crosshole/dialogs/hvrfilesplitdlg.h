#ifndef HVRFILESPLITDLG_H
#define HVRFILESPLITDLG_H

#include <QDialog>

class QLabel;

// The file split and merge tool; it chooses and writes its files itself.
class HvrFileSplitDlg : public QDialog
{
    Q_OBJECT

public:
    explicit HvrFileSplitDlg(QWidget *parent = nullptr);

    // Empties the dialog before a use.
    void reset();

private:
    QLabel *m_pLabelSelectedFile;
};

#endif // HVRFILESPLITDLG_H
