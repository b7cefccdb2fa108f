/*
 * Builds a two-column form under a section drawing and keeps it in step with a shared file header.
 * The constructor creates the widgets, then wires the editingFinished slots by object name. A
 * caller hands over a header with setFileHeader and calls updateAllParams to show it. From then on
 * a finished edit goes through storeText, or through the depth slot, which writes the header first
 * and emits the matching signal only after a change.
 */
#include "dkpileinfowidget.h"

#include "datelineedit.h"
#include "detectdepthsteps.h"
#include "dksectionimage.h"
#include "editnumbers.h"
#include "headertextvalidator.h"
#include "nametables.h"
#include "numbervalidator.h"
#include "readonlyfield.h"
#include "textstart.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>

namespace {

struct LabelText
{
    const char *objectName;
    const char *text;
};

// Order matters: entry i lands in grid row i + 1, because row 0 holds the drawing. Labels[3], the
// depth caption, thus sits in row 4 beside the edit added with addRow(4, ...).
const LabelText Labels[9] = {
    {"labelProjectName", QT_TRANSLATE_NOOP("DkPileInfoWidget", "项目名称：")},
    {"labelWorkName", QT_TRANSLATE_NOOP("DkPileInfoWidget", "工地名称：")},
    {"labelPilingNumber", QT_TRANSLATE_NOOP("DkPileInfoWidget", "孔号：")},
    {"labelDepth", QT_TRANSLATE_NOOP("DkPileInfoWidget", "孔深(m)：")},
    {"labelPilingDiameter", QT_TRANSLATE_NOOP("DkPileInfoWidget", "孔径(mm)：")},
    {"labelSampleStep", QT_TRANSLATE_NOOP("DkPileInfoWidget", "移距(mm)：")},
    {"labelDetectUnit", QT_TRANSLATE_NOOP("DkPileInfoWidget", "检测单位：")},
    {"labelDetectName", QT_TRANSLATE_NOOP("DkPileInfoWidget", "检测人员：")},
    {"labelCheckTime", QT_TRANSLATE_NOOP("DkPileInfoWidget", "检测时间：")},
};

// Used for showing, validating and reading the depth alike, so the three agree on two decimals and
// the lower limit 0.
const NumberFormat DepthFormat = NumberFormat::fixed(2).atLeast(0);

// Lock bytes of the header that switch a field off.
enum LockByte { ProjectNameLock = 0, WorkNameLock = 1, DetectUnitLock = 6, DetectNameLock = 7, DetectDateLock = 11 };

} // namespace

DkPileInfoWidget::DkPileInfoWidget(QWidget *parent)
    : QWidget(parent)
{
    buildForm();
    // The fields must exist and carry their object names by now: Qt matches
    // on_lEditDepth_editingFinished to the child named lEditDepth, so renaming just the child or
    // just the slot breaks the connection.
    QMetaObject::connectSlotsByName(this);
}

void DkPileInfoWidget::buildForm()
{
    m_pGridLayout = new QGridLayout(this);
    m_pGridLayout->setContentsMargins(2, 2, 2, 2);
    m_pGridLayout->setHorizontalSpacing(2);
    m_pGridLayout->setVerticalSpacing(6);

    m_pSectionImage = new DkSectionImage(this);
    m_pSectionImage->setObjectName(QStringLiteral("sectionImage"));
    m_pSectionImage->setAlignment(Qt::AlignCenter);
    m_pSectionImage->setMinimumHeight(140);
    m_pGridLayout->addWidget(m_pSectionImage, 0, 0, 1, 2);

    for (int i = 0; i < 9; ++i) {
        m_pLabels[i] = new QLabel(this);
        m_pLabels[i]->setObjectName(QLatin1String(Labels[i].objectName));
        if (i != 3 && i != 4)
            m_pLabels[i]->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        m_pGridLayout->addWidget(m_pLabels[i], i + 1, 0);
    }
    m_pLEditProjectName = addRow(1, new QLineEdit(this), "lEditProjectName");
    m_pLEditWorkName = addRow(2, new QLineEdit(this), "lEditWorkName");
    m_pLEditPilingNumber = addRow(3, new QLineEdit(this), "lEditPilingNumber");
    setFieldReadOnly(m_pLEditPilingNumber, true);
    m_pLEditDepth = addRow(4, new QLineEdit(this), "lEditDepth");
    m_pLEditPilingDiameter = addRow(5, new QLineEdit(this), "lEditPilingDiameter");
    setFieldReadOnly(m_pLEditPilingDiameter, true);

    m_pCBoxSampleStep = new QComboBox(this);
    m_pCBoxSampleStep->setObjectName(QStringLiteral("cBoxSampleStep"));
    m_pCBoxSampleStep->setView(new QListView(m_pCBoxSampleStep));
    // The position in this list is the header's sample step code: updateAllParams uses the code as
    // the index, so code 2 shows 100. A reordered list would show wrong spacings.
    for (const char *step : {"20", "50", "100", "150", "200", "250", "500", "1000"})
        m_pCBoxSampleStep->addItem(tr(step));
    m_pCBoxSampleStep->setEnabled(false);
    m_pGridLayout->addWidget(m_pCBoxSampleStep, 6, 1);

    m_pLEditDetectUnit = addRow(7, new QLineEdit(this), "lEditDetectUnit");
    m_pLEditDetectName = addRow(8, new QLineEdit(this), "lEditDetectName");
    m_pDatelEditCheckTime = new DateLineEdit(this);
    addRow(9, m_pDatelEditCheckTime, "datelEditCheckTime");
    retranslateUi();

    HeaderTextValidator::attach(m_pLEditProjectName, FileHeader::ProjectNameField);
    HeaderTextValidator::attach(m_pLEditWorkName, FileHeader::WorkNameField);
    HeaderTextValidator::attach(m_pLEditDetectUnit, FileHeader::DetectUnitField);
    HeaderTextValidator::attach(m_pLEditDetectName, FileHeader::DetectNameField);
    NumberValidator::attach(m_pLEditDepth, DepthFormat);
}

// Names, disables and places an edit, then hands the same pointer back for assignment. An edit
// stays disabled until updateAllParams switches it on.
QLineEdit *DkPileInfoWidget::addRow(int row, QLineEdit *edit, const char *objectName)
{
    edit->setObjectName(QLatin1String(objectName));
    edit->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    edit->setEnabled(false);
    showTextStart(edit);
    m_pGridLayout->addWidget(edit, row, 1);
    return edit;
}

void DkPileInfoWidget::retranslateUi()
{
    for (int i = 0; i < 9; ++i)
        m_pLabels[i]->setText(tr(Labels[i].text));
}

void DkPileInfoWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

// Only keeps the pointer; the fields show the old values until updateAllParams runs.
void DkPileInfoWidget::setFileHeader(const FileHeaderPtr &fileHeader)
{
    m_pFileHeader = fileHeader;
}

void DkPileInfoWidget::updateAllParams(bool enable)
{
    qDebug("updateAllParams: 更新显示");
    if (!m_pFileHeader)
        return;
    if (enable) {
        for (QLineEdit *edit : {m_pLEditProjectName, m_pLEditWorkName, m_pLEditPilingNumber, m_pLEditDepth,
                                m_pLEditPilingDiameter, m_pLEditDetectUnit, m_pLEditDetectName,
                                static_cast<QLineEdit *>(m_pDatelEditCheckTime)})
            edit->setEnabled(true);
    }
    const FileHeader &header = *m_pFileHeader;
    m_pLEditProjectName->setText(header.projectName());
    qDebug("工程名称 ... %s", header.projectName().toLocal8Bit().constData());
    // Runs after the enable loop and so overrides it: a nonzero lock byte disables the field even
    // when enable is true. Hole number, depth and diameter have no lock here and keep the state
    // from the loop.
    m_pLEditProjectName->setEnabled(header.lockFlags(ProjectNameLock) == 0);
    m_pLEditWorkName->setText(header.workName());
    m_pLEditWorkName->setEnabled(header.lockFlags(WorkNameLock) == 0);
    m_pLEditPilingNumber->setText(header.pileNum());
    m_pLEditDepth->setText(DepthFormat.text(double(header.detectDepth())));
    m_pLEditPilingDiameter->setText(QString::number(quint32(header.pileSize())));
    // A code outside the list selects index -1, which leaves the box without a selection; with the
    // eight entries the valid codes are 0 to 7.
    m_pCBoxSampleStep->setCurrentIndex(header.sampleStep() >= 0 && header.sampleStep() < m_pCBoxSampleStep->count()
                                           ? header.sampleStep()
                                           : -1);
    m_pLEditDetectUnit->setText(header.detectUnit());
    m_pLEditDetectUnit->setEnabled(header.lockFlags(DetectUnitLock) == 0);
    m_pLEditDetectName->setText(header.detectName());
    m_pLEditDetectName->setEnabled(header.lockFlags(DetectNameLock) == 0);
    m_pDatelEditCheckTime->setText(header.detectDate());
    m_pDatelEditCheckTime->setEnabled(header.lockFlags(DetectDateLock) == 0);
    // The role turns around here: role 0 gives probe type 1, any other role type 0.
    // DkSampleInfoDlg shows role 0 as a transmitting lower probe.
    m_pSectionImage->setProbeType(header.lowerProbeRole() != 0 ? 0 : 1);
    m_pSectionImage->setDistances(header.holeDistance(0), header.holeDistance(1));
}

bool DkPileInfoWidget::storeText(const QString &text, FileHeader::TextField field)
{
    // QLineEdit can emit editingFinished on Return and again when the focus leaves, so the
    // comparison keeps an unchanged text from being announced twice. Without a header the edit is
    // dropped.
    if (!m_pFileHeader || text == m_pFileHeader->text(field))
        return false;
    m_pFileHeader->setText(field, text);
    return true;
}

void DkPileInfoWidget::on_lEditProjectName_editingFinished()
{
    qDebug("on_lEditProjectName_editingFinished: 工程名称更改");
    if (storeText(m_pLEditProjectName->text(), FileHeader::ProjectNameField))
        emit projectNameChanged();
}

void DkPileInfoWidget::on_lEditWorkName_editingFinished()
{
    qDebug("on_lEditWorkName_editingFinished: 工地名称更改");
    if (!storeText(m_pLEditWorkName->text(), FileHeader::WorkNameField))
        return;
    qDebug("on_lEditWorkName_editingFinished: 通知父窗口");
    emit workNameChanged();
}

void DkPileInfoWidget::on_lEditPilingNumber_editingFinished()
{
    if (storeText(m_pLEditPilingNumber->text(), FileHeader::PileNumField))
        emit pileNumChanged();
}

void DkPileInfoWidget::on_lEditDetectUnit_editingFinished()
{
    if (storeText(m_pLEditDetectUnit->text(), FileHeader::DetectUnitField))
        emit detectUnitChanged();
}

void DkPileInfoWidget::on_lEditDetectName_editingFinished()
{
    if (storeText(m_pLEditDetectName->text(), FileHeader::DetectNameField))
        emit detectNameChanged();
}

void DkPileInfoWidget::on_datelEditCheckTime_editingFinished()
{
    if (storeText(m_pDatelEditCheckTime->text(), FileHeader::DetectDateField))
        emit detectDataChanged();
}

void DkPileInfoWidget::on_lEditDepth_editingFinished()
{
    if (!m_pFileHeader)
        return;
    const float stored = m_pFileHeader->detectDepth();
    const std::optional<double> typed = takeNumber(m_pLEditDepth, DepthFormat, double(stored));
    if (!typed)
        return;
    // The typed depth is not stored as such: the step is worked out from it, the stored depth and
    // the spacing behind the sample step code, and step.depth is what goes into the header.
    const DetectDepthStep step =
        stepDetectDepth(*typed, stored, sampleStepFromCode(m_pFileHeader->sampleStep()), SpacingRounding::HalfUp);
    // An input that amounts to no whole spacing changes nothing, which keeps the signal's promise
    // that stepCount is never 0.
    if (step.stepCount == 0)
        return;
    // Stored before the signal, so a receiver that reads the header finds the new depth.
    m_pFileHeader->setDetectDepth(step.depth);
    emit detectDepthChanged(step.stepCount);
}
