/*
 * Declares a dialog made of four labels and a vertical layout, with its texts set apart from its
 * building.
 */
#ifndef SHOWABOUTDIALOG_H
#define SHOWABOUTDIALOG_H

#include <QDialog>

class QLabel;
class QVBoxLayout;

// The program's about box; closed with the title bar.
class ShowAboutDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ShowAboutDialog(QWidget *parent = nullptr);

protected:
    // Qt also reports a change of the application's language through this event.
    void changeEvent(QEvent *event) override;

private:
    QLabel *addCentredLabel(const QString &objectName);
    void retranslateUi();

    QVBoxLayout *m_pVerticalLayout;
    QLabel *m_pLabelSoftwareName;
    QLabel *m_pLabelSoftwareVersion;
    QLabel *m_pLabelWebsite;
    QLabel *m_pLabelCompanyName;
};

#endif // SHOWABOUTDIALOG_H
