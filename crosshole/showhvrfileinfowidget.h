#ifndef SHOWHVRFILEINFOWIDGET_H
#define SHOWHVRFILEINFOWIDGET_H

#include "fileheader.h"

#include <QVector>
#include <QWidget>

class HvrPileInfoWidget;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QScrollArea;
class QVBoxLayout;

// The information of the opened cross-hole file: the pile panel above four
// project fields of the header that can be edited in place. Edits are written
// straight into the header the pile panel holds and announced by a signal;
// marking the header changed is left to the receivers.
class ShowHvrFileInfoWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ShowHvrFileInfoWidget(QWidget *parent = nullptr);

    // Empties and disables the project fields; the pile panel keeps showing.
    void clearData();
    void setSection(int section);
    void setFileHeader(const FileHeaderPtr &fileHeader);
    // Reloads pile and project fields from the header; reset enables the
    // editors first. A project field accepts input exactly when its lock flag
    // is clear.
    void updateInfo(bool reset);

signals:
    void projectNameChanged();
    void detectUnitChanged();
    void detectNameChanged();
    void detectDataChanged();
    void sectionChanged(int sectionIndex);
    void stdTypeChanged();
    void pileNameChanged();
    void pileNumChanged();
    void pileLengthChanged();
    void detectDepthChanged(int stepCount);
    void holeDistanceChanged();
    void pileDiameterChanged();
    void sectionShapeChanged();
    void integrityChanged();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_lEditWorkName_editingFinished();
    void on_lEditDetectUnit_editingFinished();
    void on_lEditDetectName_editingFinished();
    void on_lEditDetectData_editingFinished();

private:
    // One project field: its edit, its text in the header, its lock flag and
    // the signal that announces a change.
    struct ProjectField
    {
        QLineEdit *edit;
        FileHeader::TextField field;
        int lockIndex;
        void (ShowHvrFileInfoWidget::*changed)();
    };

    void createPileGroup();
    void connectPileInfo();
    void createProjectGroup();
    QLineEdit *addProjectField(int row, const char *editName, QLabel **label);
    void retranslateUi();
    void finishEdit(const ProjectField &field);

    QVBoxLayout *m_pMainLayout;
    QGroupBox *m_pGroupBoxPileInfo;
    QVBoxLayout *m_pPileGroupLayout;
    QScrollArea *m_pScrollArea;
    HvrPileInfoWidget *m_pPileInfoWidget;
    QGroupBox *m_pGroupBoxProjectInfo;
    QGridLayout *m_pProjectLayout;
    QLabel *m_pLabelWorkName;
    QLineEdit *m_pLEditWorkName;
    QLabel *m_pLabelDetectUnit;
    QLineEdit *m_pLEditDetectUnit;
    QLabel *m_pLabelDetectName;
    QLineEdit *m_pLEditDetectName;
    QLabel *m_pLabelDetectData;
    QLineEdit *m_pLEditDetectData;
    QVector<ProjectField> m_projectFields;
};

#endif // SHOWHVRFILEINFOWIDGET_H
