/*
 * Shows the sampling, tube, profile, filter, pulley and instrument values of a file header and
 * lets only the zero calibrations of its profiles be edited. setupUi builds the form and makes
 * every edit read-only; fillFromHeader turns stored codes and scaled numbers into text, and its
 * helper fillSections opens the calibration edits of the profiles in use. Confirm checks the
 * numbers first, then writes changed calibrations into the same header and closes the dialog.
 * Filling and reading back both take their format from zeroCalibrationFormat and have to go on
 * doing so.
 */
#include "hvrsampleinfodlg.h"

#include "dialogbuttons.h"
#include "dialogframe.h"
#include "editnumbers.h"
#include "hvrsectionimage.h"
#include "nametables.h"
#include "numbervalidator.h"
#include "readonlyfield.h"
#include "retranslatedtexts.h"
#include "valuerules.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// Object name endings in section order, the same order as the columns of SectionNames. The first
// three pairs need three tubes; the pairs with tube 4 follow, so a file with fewer tubes uses the
// front of the list.
constexpr const char *SectionSuffixes[MAX_SECTIONS] = {"Ch12", "Ch13", "Ch23", "Ch14", "Ch24", "Ch34"};
// Indexed by the same column number as the captions in setupSectionGroup, so these lists have to
// keep one order.
constexpr const char *ColumnNames[] = {"lEditSection", "lEditHoleDistance", "lEditGain", "lEditDelay",
                                       "lEditCalibZero"};
constexpr int NamingStyles = 3;
// The first index is the header's tube naming style, the second the section: style 1 and section 3
// give A-D.
const char *const SectionNames[NamingStyles][MAX_SECTIONS] = {
    {"1-2", "1-3", "2-3", "1-4", "2-4", "3-4"},
    {"A-B", "A-C", "B-C", "A-D", "B-D", "C-D"},
    {"a-b", "a-c", "b-c", "a-d", "b-d", "c-d"},
};
// Indexed by the header's points code, so code 1 shows 1024. fillFromHeader tests the code against
// 0 to 2 before the lookup.
constexpr int SamplePoints[] = {512, 1024, 2048};
// Step codes 0 to 7 are handed to sampleStepFromCode; others are not converted.
constexpr int SampleStepCodes = 8;

// Keeps trailing zeros, so 12 with one decimal shows as 12.0, which the plain QString::number
// would shorten to 12.
QString fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

} // namespace

HvrSampleInfoDlg::HvrSampleInfoDlg(QWidget *parent)
    : QDialog(parent)
{
    setupUi();
    takeOverButton(this, "btnConfirm");
    // Finds children by object name, so it has to follow setupUi, which makes and names them. It
    // ties on_btnConfirm_clicked to the button named btnConfirm.
    QMetaObject::connectSlotsByName(this);
}

void HvrSampleInfoDlg::setupUi()
{
    setupDialogFrame(this, "HvrSampleInfoDlg", 808, 420, QT_TR_NOOP("采样信息"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    auto *upperRow = new QHBoxLayout;
    auto *lowerRow = new QHBoxLayout;
    layout->addLayout(upperRow);
    layout->addLayout(lowerRow);

    // The variable grid is set anew for each group; the addField and addUnit calls after it fill
    // the group made last.
    QGridLayout *grid = addGroup(upperRow, "groupBoxSampleParam", QT_TR_NOOP("采样参数"));
    m_pLEditSampleInterval = addField(grid, 0, 0, "SampleInterval", QT_TR_NOOP("采样间隔："));
    addUnit(grid, 0, 2, "SampleInterval", QT_TR_NOOP("μs"));
    m_pLEditEmitterPulseW = addField(grid, 1, 0, "EmitterPulseW", QT_TR_NOOP("发射脉宽："));
    addUnit(grid, 1, 2, "EmitterPulseW", QT_TR_NOOP("μs"));
    m_pLEditSamplePoint = addField(grid, 3, 0, "SamplePoint", QT_TR_NOOP("采样点数："));
    m_pLEditEmitterVoltage = addField(grid, 4, 0, "EmitterVoltage", QT_TR_NOOP("发射电压："));
    m_pLEditSampleStep = addField(grid, 5, 0, "SampleStep", QT_TR_NOOP("移距："));
    addUnit(grid, 5, 2, "SampleStep", QT_TR_NOOP("mm"));

    // The fields of this group start at column 3. The tube count and the angle stand in column 6,
    // each caption above its edit, and the drawing in column 7 spans the five rows.
    grid = addGroup(upperRow, "groupBoxPipeInfo", QT_TR_NOOP("声测管信息"));
    m_pLEditHoleDiameter = addField(grid, 0, 3, "HoleDiameter", QT_TR_NOOP("声测管外径："));
    addUnit(grid, 0, 5, "HoleDiameter", QT_TR_NOOP("mm"));
    m_pLEditHoleInDiameter = addField(grid, 1, 3, "HoleInDiameter", QT_TR_NOOP("声测管内径："));
    addUnit(grid, 1, 5, "HoleInDiameter", QT_TR_NOOP("mm"));
    m_pLEditProbeDiameter = addField(grid, 2, 3, "ProbeDiameter", QT_TR_NOOP("探头外径："));
    addUnit(grid, 2, 5, "ProbeDiameter", QT_TR_NOOP("mm"));
    m_pLEditMaterialSpeed = addField(grid, 3, 3, "MaterialSpeed", QT_TR_NOOP("声测管声速："));
    addUnit(grid, 3, 5, "MaterialSpeed", QT_TR_NOOP("m/s"));
    m_pLEditWaterSpeed = addField(grid, 4, 3, "WaterSpeed", QT_TR_NOOP("水中声速："));
    addUnit(grid, 4, 5, "WaterSpeed", QT_TR_NOOP("m/s"));
    RetranslatedTexts *texts = RetranslatedTexts::of(this);
    auto *pipeCountLabel = texts->text(new QLabel(this), QT_TR_NOOP("声测管数："));
    pipeCountLabel->setObjectName(QStringLiteral("labelSoundPipeCount"));
    grid->addWidget(pipeCountLabel, 0, 6);
    m_pLEditSoundPipeCount = new QLineEdit(this);
    m_pLEditSoundPipeCount->setObjectName(QStringLiteral("lEditSoundPipeCount"));
    grid->addWidget(m_pLEditSoundPipeCount, 1, 6);
    auto *angleLabel = texts->text(new QLabel(this), QT_TR_NOOP("偏移角度："));
    angleLabel->setObjectName(QStringLiteral("labelImageAngle"));
    grid->addWidget(angleLabel, 2, 6);
    m_pLEditImageAngle = new QLineEdit(this);
    m_pLEditImageAngle->setObjectName(QStringLiteral("lEditImageAngle"));
    grid->addWidget(m_pLEditImageAngle, 3, 6);
    m_pWidgetShape = new HvrSectionImage(this);
    m_pWidgetShape->setObjectName(QStringLiteral("widgetShape"));
    m_pWidgetShape->setMinimumSize(140, 0);
    grid->addWidget(m_pWidgetShape, 0, 7, 5, 1);

    setupSectionGroup(addGroup(lowerRow, "groupBoxSectionInfo", QT_TR_NOOP("剖面信息：")));

    auto *widgetInfo = new QWidget(this);
    widgetInfo->setObjectName(QStringLiteral("widgetInfo"));
    widgetInfo->setMinimumWidth(250);
    auto *infoLayout = new QVBoxLayout(widgetInfo);
    infoLayout->setSpacing(2);
    infoLayout->setContentsMargins(6, 6, 6, 6);
    lowerRow->addWidget(widgetInfo);
    grid = addGroup(infoLayout, "groupBoxFilterInfo", QT_TR_NOOP("滤波信息"));
    m_pLEditHighPassFreq = addField(grid, 0, 0, "HighPassFreq", QT_TR_NOOP("高通滤波"));
    addUnit(grid, 0, 2, "HighPassFreq", "");
    m_pLEditLowPassFreq = addField(grid, 1, 0, "LowPassFreq", QT_TR_NOOP("低通滤波"));
    addUnit(grid, 1, 2, "LowPassFreq", "");
    grid = addGroup(infoLayout, "groupBoxPulleyInfo", QT_TR_NOOP("滑轮信息"));
    m_pLEditPulleyDiameter = addField(grid, 0, 0, "PulleyDiameter", QT_TR_NOOP("滑轮直径"));
    addUnit(grid, 0, 2, "PulleyDiameter", "");
    m_pLEditCableDiameter = addField(grid, 1, 0, "CableDiameter", QT_TR_NOOP("线缆直径"));
    addUnit(grid, 1, 2, "CableDiameter", "");
    grid = addGroup(infoLayout, "groupBoxMachineInfo", QT_TR_NOOP("采样仪器"));
    m_pLEditMachineName = addField(grid, 0, 0, "MachineName", QT_TR_NOOP("仪器名称"));
    m_pLEditMaker = addField(grid, 1, 0, "Maker", QT_TR_NOOP("制造商"));
    infoLayout->addLayout(createConfirmCancelRow(this));

    // Has to come after the last edit is made, since findChildren sees only existing widgets. It
    // also searches inside the group boxes, so an edit added above becomes read-only without
    // further code. fillSections later lifts this for the calibrations in use.
    for (QLineEdit *edit : findChildren<QLineEdit *>())
        setFieldReadOnly(edit, true);
}

// The returned grid is already part of the box's layout, so widgets added to it become children of
// the group box, although they are created with the dialog as parent.
QGridLayout *HvrSampleInfoDlg::addGroup(QBoxLayout *parentLayout, const char *name, const char *title)
{
    auto *box = RetranslatedTexts::of(this)->text(new QGroupBox(this), title);
    box->setObjectName(QLatin1String(name));
    auto *boxLayout = new QVBoxLayout(box);
    boxLayout->setContentsMargins(6, 6, 6, 6);
    auto *grid = new QGridLayout;
    boxLayout->addLayout(grid);
    parentLayout->addWidget(box);
    return grid;
}

// Name, caption and edit go together: SampleStep gives labelSampleStep and lEditSampleStep. The
// edit takes the column right of the caption, which leaves column + 2 for the caller's addUnit.
QLineEdit *HvrSampleInfoDlg::addField(QGridLayout *grid, int row, int column, const char *name, const char *caption)
{
    auto *label = RetranslatedTexts::of(this)->text(new QLabel(this), caption);
    label->setObjectName(QStringLiteral("label") + QLatin1String(name));
    auto *edit = new QLineEdit(this);
    edit->setObjectName(QStringLiteral("lEdit") + QLatin1String(name));
    grid->addWidget(label, row, column);
    grid->addWidget(edit, row, column + 1);
    return edit;
}

void HvrSampleInfoDlg::addUnit(QGridLayout *grid, int row, int column, const char *name, const char *unit)
{
    auto *label = RetranslatedTexts::of(this)->text(new QLabel(this), unit);
    // The ending keeps the unit's name apart from that of the caption, as in labelSampleStepUnit
    // beside labelSampleStep.
    label->setObjectName(QStringLiteral("label") + QLatin1String(name) + QStringLiteral("Unit"));
    grid->addWidget(label, row, column);
}

void HvrSampleInfoDlg::setupSectionGroup(QGridLayout *grid)
{
    const char *captions[ColumnCount] = {QT_TR_NOOP("剖面："), QT_TR_NOOP("管距："), QT_TR_NOOP("增益："),
                                         QT_TR_NOOP("延时："), QT_TR_NOOP("校零：")};
    const char *captionNames[ColumnCount] = {"labelSection", "labelHoleDistance", "labelGain", "labelDelay",
                                             "labelCalibZero"};
    for (int column = 0; column < ColumnCount; ++column) {
        auto *label = RetranslatedTexts::of(this)->text(new QLabel(this), captions[column]);
        label->setObjectName(QLatin1String(captionNames[column]));
        grid->addWidget(label, 0, column);
    }
    // Rows for all possible sections are made once; fillSections then enables as many as the file
    // has. The captions take grid row 0, so section 2 stands in row 3, and its distance edit is
    // named lEditHoleDistanceCh23.
    for (int section = 0; section < MAX_SECTIONS; ++section) {
        for (int column = 0; column < ColumnCount; ++column) {
            auto *edit = new QLineEdit(this);
            edit->setObjectName(QLatin1String(ColumnNames[column]) + QLatin1String(SectionSuffixes[section]));
            grid->addWidget(edit, section + 1, column);
            m_pSectionEdits[section][column] = edit;
        }
        // A format for the time without a header; fillSections attaches the one that belongs to
        // the file and section.
        NumberValidator::attach(m_pSectionEdits[section][CalibZeroColumn], NumberFormat::whole());
    }
}

// The pointer is kept because Confirm writes the calibrations into this same header, where its
// other holders see them.
void HvrSampleInfoDlg::setFileHeader(const FileHeaderPtr &header)
{
    m_pFileHeader = header;
    fillFromHeader();
}

void HvrSampleInfoDlg::fillFromHeader()
{
    if (!m_pFileHeader)
        return;
    const FileHeader &header = *m_pFileHeader;
    // Stored in tenths of a microsecond: 5 shows as 0.5.
    m_pLEditSampleInterval->setText(fixed(header.sampleInterval() * 0.1, 1));
    m_pLEditEmitterPulseW->setText(QString::number(header.emitPulseWidth()));
    const int pointsCode = header.samplePointsCode();
    if (pointsCode >= 0 && pointsCode < 3)
        m_pLEditSamplePoint->setText(QString::number(SamplePoints[pointsCode]));
    // Only 0 means low voltage; any other value shows as high.
    m_pLEditEmitterVoltage->setText(header.emitVoltage() == 0 ? tr("低压") : tr("高压"));
    if (header.sampleStep() >= 0 && header.sampleStep() < SampleStepCodes)
        m_pLEditSampleStep->setText(QString::number(sampleStepFromCode(header.sampleStep())));
    m_pLEditHoleDiameter->setText(QString::number(header.holeDiameter()));
    m_pLEditHoleInDiameter->setText(QString::number(header.holeInDiameter()));
    m_pLEditProbeDiameter->setText(QString::number(header.probeDiameter()));
    m_pLEditMaterialSpeed->setText(QString::number(header.materialSpeed()));
    m_pLEditWaterSpeed->setText(QString::number(header.waterSpeed()));
    // The header stores the number of tubes less two, so 0 shows as 2 and 2 shows as 4. The sum is
    // made in 64 bits so that it cannot overflow a narrower type.
    m_pLEditSoundPipeCount->setText(QString::number(qint64(header.soundPipeCount()) + 2));
    m_pLEditImageAngle->setText(fixed(double(header.imageAngle()), 1));
    fillSections(header);
    // The stored frequencies are divided by 1000 for display: 5000 shows as 5.00.
    m_pLEditHighPassFreq->setText(fixed(header.filterHighPass() / 1000.0, 2));
    m_pLEditLowPassFreq->setText(fixed(header.filterLowPass() / 1000.0, 2));
    m_pLEditPulleyDiameter->setText(QString::number(header.pulleyDiameter()));
    m_pLEditCableDiameter->setText(QString::number(header.cableDiameter()));
    // Only the three- and six-profile models are known by their count; any
    // other count names none rather than the model of the file shown before.
    if (header.sectionCount() == 3)
        m_pLEditMachineName->setText(tr("HX-R3003(A)"));
    else if (header.sectionCount() == 6)
        m_pLEditMachineName->setText(tr("HX-R3006(B)"));
    else
        m_pLEditMachineName->clear();
    m_pLEditMaker->setText(tr("QUARVELD"));

    // The drawing takes its shape, count, naming and angle from the same header as the texts, so
    // it has to be set again whenever the form is filled.
    m_pWidgetShape->setSectionShape(header.sectionShape());
    m_pWidgetShape->setSectionCount(header.sectionCount());
    m_pWidgetShape->setPipeNameStyle(header.pipeNameStyle());
    m_pWidgetShape->setCurrentSection(NO_VALUE);
    m_pWidgetShape->setNorthAngle(double(header.imageAngle()));
}

void HvrSampleInfoDlg::fillSections(const FileHeader &header)
{
    // Every row is emptied and disabled first. Otherwise three rows of a six-profile file would
    // remain after opening one with three profiles.
    for (auto &row : m_pSectionEdits) {
        for (QLineEdit *edit : row) {
            edit->setEnabled(false);
            edit->clear();
        }
    }
    const int style = header.pipeNameStyle();
    const int shown = header.usableSectionCount();
    for (int s = 0; s < shown; ++s) {
        QLineEdit *const *row = m_pSectionEdits[s];
        for (int column = 0; column < ColumnCount; ++column)
            row[column]->setEnabled(true);
        // Lifts the read-only state from setupUi for this column alone. Rows opened for an
        // earlier, larger file are out of reach because they are disabled.
        setFieldReadOnly(row[CalibZeroColumn], false);
        // A style of 3 or more has no names in the table; the cell then stays empty from the
        // clearing above.
        if (style < NamingStyles)
            row[NameColumn]->setText(tr(SectionNames[style][s]));
        row[GainColumn]->setText(QString::number(gainFromCode(header.gain(s))) + tr(" x"));
        row[DistanceColumn]->setText(QString::number(header.holeDistance(s)));
        // Stored in tenths like the sample interval: 15 shows as 1.5.
        row[DelayColumn]->setText(fixed(header.delay(s) * 0.1, 1));
        // The format depends on the header and the section, so it is worked out and attached anew
        // at each filling. Confirm asks for it in the same way, which keeps the shown text and the
        // number read back in one scale.
        const NumberFormat calibZero = zeroCalibrationFormat(header, s);
        NumberValidator::attach(row[CalibZeroColumn], calibZero);
        row[CalibZeroColumn]->setText(calibZero.text(header.calibZero(s)));
    }
}

// Only the calibrations of the file's profiles are shown and read; the edits
// of the other sections are empty.
void HvrSampleInfoDlg::on_btnConfirm_clicked()
{
    // All edits are checked before the first write, so an entry that is not taken leaves the
    // header untouched and the dialog open.
    if (!everyNumberTaken(this))
        return;
    // Without a header there is nothing to write, and Confirm just closes the dialog.
    if (m_pFileHeader) {
        for (int s = 0; s < m_pFileHeader->usableSectionCount(); ++s) {
            const qint32 stored = m_pFileHeader->calibZero(s);
            const std::optional<double> typed =
                takeNumber(m_pSectionEdits[s][CalibZeroColumn], zeroCalibrationFormat(*m_pFileHeader, s), stored);
            // No number leaves the stored calibration alone. The typed one is cast to the header's
            // integer type before the comparison, so confirming an unchanged value does not call
            // the setter.
            if (typed && qint32(*typed) != stored)
                m_pFileHeader->setCalibZero(s, qint32(*typed));
        }
    }
    // Comes after the writes, so code that runs on accepted reads the new calibrations from the
    // header.
    accept();
}
