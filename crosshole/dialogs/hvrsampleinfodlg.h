#ifndef HVRSAMPLEINFODLG_H
#define HVRSAMPLEINFODLG_H

#include "fileheader.h"

#include <QDialog>

class HvrSectionImage;
class QGridLayout;
class QBoxLayout;
class QLineEdit;

// How the instrument recorded a cross-hole file: sampling, tubes with the
// section drawing, the values of every section, filter, pulley and
// instrument. Only the zero calibrations of the shown sections can be
// edited; confirming writes each whole number that differs into the header.
class HvrSampleInfoDlg : public QDialog
{
    Q_OBJECT

public:
    explicit HvrSampleInfoDlg(QWidget *parent = nullptr);

    // Keeps the header and fills the form from it.
    void setFileHeader(const FileHeaderPtr &header);
    void fillFromHeader();

private slots:
    void on_btnConfirm_clicked();

private:
    enum SectionColumn { NameColumn, DistanceColumn, GainColumn, DelayColumn, CalibZeroColumn, ColumnCount };

    void setupUi();
    // Titles, captions and units are source texts that follow the language.
    QGridLayout *addGroup(QBoxLayout *parentLayout, const char *name, const char *title);
    QLineEdit *addField(QGridLayout *grid, int row, int column, const char *name, const char *caption);
    void addUnit(QGridLayout *grid, int row, int column, const char *name, const char *unit);
    void setupSectionGroup(QGridLayout *grid);
    void fillSections(const FileHeader &header);

    QLineEdit *m_pLEditSampleInterval;
    QLineEdit *m_pLEditEmitterPulseW;
    QLineEdit *m_pLEditSamplePoint;
    QLineEdit *m_pLEditEmitterVoltage;
    QLineEdit *m_pLEditSampleStep;
    QLineEdit *m_pLEditHoleDiameter;
    QLineEdit *m_pLEditHoleInDiameter;
    QLineEdit *m_pLEditProbeDiameter;
    QLineEdit *m_pLEditMaterialSpeed;
    QLineEdit *m_pLEditWaterSpeed;
    QLineEdit *m_pLEditSoundPipeCount;
    QLineEdit *m_pLEditImageAngle;
    HvrSectionImage *m_pWidgetShape;
    QLineEdit *m_pSectionEdits[MAX_SECTIONS][ColumnCount];
    QLineEdit *m_pLEditHighPassFreq;
    QLineEdit *m_pLEditLowPassFreq;
    QLineEdit *m_pLEditPulleyDiameter;
    QLineEdit *m_pLEditCableDiameter;
    QLineEdit *m_pLEditMachineName;
    QLineEdit *m_pLEditMaker;
    FileHeaderPtr m_pFileHeader;
};

#endif // HVRSAMPLEINFODLG_H
