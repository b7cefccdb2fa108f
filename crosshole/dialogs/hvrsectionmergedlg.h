#ifndef HVRSECTIONMERGEDLG_H
#define HVRSECTIONMERGEDLG_H

#include <QDialog>

// An empty dialog for merging sections; it has no form yet.
class HvrSectionMergeDlg : public QDialog
{
    Q_OBJECT

public:
    explicit HvrSectionMergeDlg(QWidget *parent = nullptr);
};

#endif // HVRSECTIONMERGEDLG_H
