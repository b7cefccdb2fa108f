/*
 * Builds a dialog of captioned fields once and then moves values between a file header and those
 * fields. fillFromHeader shows the header; isContentChanged takes the editable texts back into it.
 * Both walk m_textFields, the list that ties an edit to its header text and its change bit.
 * Confirming only closes the dialog, so the caller has to call isContentChanged afterwards for the
 * edits to reach the header, while rejecting refills the fields first. Captions are kept as source
 * texts in m_captions, apart from the values, so that a language change can set them again.
 */
#include "cqsampleinfodlg.h"

#include "datelineedit.h"
#include "headertextvalidator.h"
#include "nametables.h"
#include "readonlyfield.h"
#include "strengthnames.h"
#include "strengthtables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <utility>

namespace {

// Channels count from 1 in the grid rows and object names, but from 0 in the edit lists and in the
// header.
constexpr int ChannelCount = 3;

// Fixed notation keeps trailing zeros and avoids exponents: 2.5 with 3 decimals gives 2.500.
QString fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

// The parent comes from the grid, so the grid has to be installed on its box before a label is
// added; createBox sees to that.
QLabel *addLabel(QGridLayout *grid, int row, int column, const QString &objectName, const QString &text)
{
    auto *label = new QLabel(text, grid->parentWidget());
    label->setObjectName(objectName);
    grid->addWidget(label, row, column);
    return label;
}

// A new edit starts read-only. addRow can open it for typing; the channel edits stay as made here.
QLineEdit *addEdit(QGridLayout *grid, int row, int column, const QString &objectName)
{
    auto *edit = new QLineEdit(grid->parentWidget());
    edit->setObjectName(objectName);
    setFieldReadOnly(edit, true);
    grid->addWidget(edit, row, column);
    return edit;
}

// A value field never gets narrower than its value, however long the
// captions beside it are in the current language.
void showWhole(QLineEdit *edit)
{
    constexpr int frameAndMargins = 12;
    const int needed = edit->fontMetrics().horizontalAdvance(edit->text()) + frameAndMargins;
    // The minimum only grows: a text 60 pixels wide asks for 72, and a field already set to 200
    // keeps its 200. A shorter value later does not narrow the field again.
    edit->setMinimumWidth(qMax(edit->minimumWidth(), needed));
}

// The combo has one item and is disabled, so it shows a constant text that the fill methods do not
// touch.
QComboBox *addFixedCombo(QGridLayout *grid, int row, int column, const QString &objectName, const QString &item)
{
    auto *combo = new QComboBox(grid->parentWidget());
    combo->setObjectName(objectName);
    combo->addItem(item);
    combo->setEnabled(false);
    grid->addWidget(combo, row, column);
    return combo;
}

} // namespace

// m_captions gets the class name, which is also the context under which lupdate files the
// QT_TR_NOOP texts of this class; the two have to agree. QT_TR_NOOP only marks a text and leaves
// it untranslated.
CqSampleInfoDlg::CqSampleInfoDlg(QWidget *parent)
    : QDialog(parent)
    , m_captions("CqSampleInfoDlg")
{
    setObjectName(QStringLiteral("HvrStrengthMainWidget"));
    resize(850, 450);
    m_captions.add(this, QT_TR_NOOP("测强检测参数信息"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(6, 16, 6, 16);
    grid->setVerticalSpacing(4);
    grid->addWidget(createProjectBox(), 0, 0);
    grid->addWidget(createSystemBox(), 0, 1);
    grid->addWidget(createMeasureBox(), 0, 2);
    grid->addWidget(createChannelBox(), 1, 0, 1, 3);
    grid->addLayout(createButtonRow(), 3, 0, 1, 3);
    // Column 0, the project box with the editable texts, takes the spare width; the other two
    // boxes keep to the width they need.
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(0, 1);
    grid->setRowStretch(1, 0);
    // Connects on_btnConfirm_clicked and on_btnCancel_clicked through the object names of the
    // buttons. It has to come after the buttons are created and named, and renaming a button or a
    // slot breaks the link without a compile error.
    QMetaObject::connectSlotsByName(this);
}

// Returns the outer holder for the caller to place, and hands out through grid the layout inside
// the box. The box owns that layout, so the caller must not delete it.
QWidget *CqSampleInfoDlg::createBox(const char *objectName, const char *title, QGridLayout **grid)
{
    auto *holder = new QWidget(this);
    auto *layout = new QVBoxLayout(holder);
    auto *box = new QGroupBox(holder);
    m_captions.add(box, title);
    box->setObjectName(QLatin1String(objectName));
    layout->addWidget(box);
    *grid = new QGridLayout(box);
    (*grid)->setContentsMargins(6, 12, 6, 6);
    return holder;
}

QLabel *CqSampleInfoDlg::addCaption(QGridLayout *grid, int row, int column, const char *labelName,
                                    const char *caption)
{
    // The label starts empty because its text belongs to m_captions, which sets it again on a
    // language change.
    QLabel *label = addLabel(grid, row, column, QLatin1String(labelName), QString());
    m_captions.add(label, caption);
    return label;
}

QLineEdit *CqSampleInfoDlg::addRow(QGridLayout *grid, int row, const char *labelName, const char *label,
                                   const char *editName, bool readOnly)
{
    addCaption(grid, row, 0, labelName, label);
    QLineEdit *edit = addEdit(grid, row, 1, QLatin1String(editName));
    // addEdit has already made the edit read-only, so this call matters for rows that pass false.
    setFieldReadOnly(edit, readOnly);
    return edit;
}

QWidget *CqSampleInfoDlg::createProjectBox()
{
    QGridLayout *grid = nullptr;
    QWidget *holder = createBox("groupBoxNewProject", QT_TR_NOOP("工程信息"), &grid);
    QLineEdit *project = addRow(grid, 0, "labelProjectName", QT_TR_NOOP("项目名称："), "lEditProjectName", false);
    project->setMinimumWidth(200);
    QLineEdit *component =
        addRow(grid, 1, "labelComponentName", QT_TR_NOOP("构件名称："), "lEditComponentName", false);
    QLineEdit *unit = addRow(grid, 2, "labelDetectUnit", QT_TR_NOOP("检测单位："), "lEditDetectUnit", false);
    QLineEdit *person = addRow(grid, 3, "labelDetectName", QT_TR_NOOP("检测人员："), "lEditDetectName", false);
    addCaption(grid, 4, 0, "labelCheckStandard", QT_TR_NOOP("规范："));
    m_pBoxCheckStandard = new QComboBox(grid->parentWidget());
    m_pBoxCheckStandard->setObjectName(QStringLiteral("cBoxCheckStandard"));
    // The order counts: fillFromHeader picks index 1 for the 2020 rules and index 0 otherwise.
    m_pBoxCheckStandard->addItems({QStringLiteral("CECS02-2005"), QStringLiteral("CECS02-2020")});
    m_pBoxCheckStandard->setEnabled(false);
    grid->addWidget(m_pBoxCheckStandard, 4, 1);
    addCaption(grid, 5, 0, "labelCheckTime", QT_TR_NOOP("检测时间："));
    m_pDateEdit = new DateLineEdit(grid->parentWidget());
    m_pDateEdit->setObjectName(QStringLiteral("datelEditCheckTime"));
    grid->addWidget(m_pDateEdit, 5, 1);
    // A further editable text needs an entry here with a bit of its own; filling, comparing and
    // writing back then follow from the list. The edits are owned by their box, not by the list.
    m_textFields = {{ProjectNameBit, project, FileHeader::ProjectNameField},
                    {ComponentNameBit, component, FileHeader::WorkNameField},
                    {DetectUnitBit, unit, FileHeader::DetectUnitField},
                    {DetectNameBit, person, FileHeader::DetectNameField},
                    {CheckTimeBit, m_pDateEdit, FileHeader::DetectDateField}};
    // The date is chosen, not typed.
    for (const TextField &field : qAsConst(m_textFields)) {
        if (field.edit != m_pDateEdit)
            HeaderTextValidator::attach(field.edit, field.field);
    }
    return holder;
}

QWidget *CqSampleInfoDlg::createSystemBox()
{
    QGridLayout *grid = nullptr;
    QWidget *holder = createBox("groupBoxSysConfig", QT_TR_NOOP("系统配置"), &grid);
    m_pEditEncodeSpace = addRow(grid, 0, "labelEncodeSpace", QT_TR_NOOP("编码器间距(mm)："), "lEditEncodeSpace");
    m_pEditSamplePeriod =
        addRow(grid, 1, "labelSamplePeriodName", QT_TR_NOOP("采样间隔(μs)："), "lEditSamplePeriod");
    m_pEditEmitVoltage = addRow(grid, 2, "labelEmitVoltageName", QT_TR_NOOP("发射电压："), "lEditEmitVoltage");
    m_pEditSamplePoints = addRow(grid, 3, "labelSamplePointsName", QT_TR_NOOP("采样点数:"), "lEditSamplePoints");
    m_pEditEmitPulseWidth =
        addRow(grid, 4, "labelEmitPulseWidth", QT_TR_NOOP("发射脉宽(μs)："), "lEditEmitPulseWidth");
    m_pCheckBoxFilter = new QCheckBox(grid->parentWidget());
    m_captions.add(m_pCheckBoxFilter, QT_TR_NOOP("数字滤波"));
    m_pCheckBoxFilter->setObjectName(QStringLiteral("checkBoxFilter"));
    m_pCheckBoxFilter->setEnabled(false);
    grid->addWidget(m_pCheckBoxFilter, 5, 1);
    return holder;
}

QWidget *CqSampleInfoDlg::createMeasureBox()
{
    QGridLayout *grid = nullptr;
    QWidget *holder = createBox("groupBoxMeasureInfo", QT_TR_NOOP("测量信息"), &grid);
    m_pEditMeasureDis = addRow(grid, 0, "labelMeasureDis", QT_TR_NOOP("测距(mm)："), "lEditMeasureDis");
    m_pEditMeasureDis->hide();
    // The caption sits at row 0, column 0, where addRow put it, and is hidden along with its edit.
    // The position must hold an item, since the result is used without a test. The hidden edit is
    // still filled, and the channel rows show the same distance.
    grid->itemAtPosition(0, 0)->widget()->hide();
    m_pEditTestMethod = addRow(grid, 1, "labelTestMethod", QT_TR_NOOP("测量方式："), "cBoxTestMethod");
    m_pEditTestSite = addRow(grid, 2, "labelTestSite", QT_TR_NOOP("测试面："), "lEditTestSite");
    m_pEditTestAngle = addRow(grid, 3, "labelTestAngle", QT_TR_NOOP("测试角度："), "lEditTestAngle");
    m_pEditAngleL1 = addRow(grid, 4, "labelAngleL1", QT_TR_NOOP("角测L1(mm)："), "lEditAngleL1");
    m_pEditAngleL2 = addRow(grid, 5, "labelAngleL2", QT_TR_NOOP("角测L2(mm)："), "lEditAngleL2");
    m_pEditSiteCoeff = addRow(grid, 6, "labelSiteCoeff", QT_TR_NOOP("测面声速修正系数β："), "lEditSiteCoeff");
    m_pEditSonicSpeedCoeff =
        addRow(grid, 7, "labelSonicSpeedCoeff", QT_TR_NOOP("平测声速修正系数λ："), "lEditSonicSpeedCoeff");
    return holder;
}

QWidget *CqSampleInfoDlg::createChannelBox()
{
    QGridLayout *grid = nullptr;
    QWidget *holder = createBox("groupBoxSectionInfo", QT_TR_NOOP("通道信息"), &grid);
    grid->setContentsMargins(6, 15, 6, 6);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(10);
    addCaption(grid, 0, 0, "labelChannelName", QT_TR_NOOP("通道"));
    addCaption(grid, 0, 1, "labelDistanceName", QT_TR_NOOP("测距(mm)"));
    addCaption(grid, 0, 2, "labelGainName", QT_TR_NOOP("增益"));
    addCaption(grid, 0, 3, "labelDelayName", QT_TR_NOOP("延时(μs)"));
    addCaption(grid, 0, 4, "labelFilterHName", QT_TR_NOOP("高通"));
    addCaption(grid, 0, 5, "labelFilterLName", QT_TR_NOOP("低通"));
    addCaption(grid, 0, 6, "labelZeroName", QT_TR_NOOP("校零(μs)"));
    // Row 0 holds the captions, so channel 2 stands in grid row 2 and its edits are at index 1 of
    // the lists. The appends have to run in channel order for fillChannelRows to find them.
    for (int channel = 1; channel <= ChannelCount; ++channel) {
        addLabel(grid, channel, 0, QStringLiteral("labelCh%1").arg(channel), QStringLiteral("CH%1").arg(channel));
        m_distanceEdits.append(addEdit(grid, channel, 1, QStringLiteral("lEditDistanceCh%1").arg(channel)));
        m_gainEdits.append(addEdit(grid, channel, 2, QStringLiteral("lEditGainCh%1").arg(channel)));
        m_delayEdits.append(addEdit(grid, channel, 3, QStringLiteral("lEditDelayCh%1").arg(channel)));
        addFixedCombo(grid, channel, 4, QStringLiteral("cBoxFilterHCh%1").arg(channel), QStringLiteral("60KHz"));
        addFixedCombo(grid, channel, 5, QStringLiteral("cBoxFilterLCh%1").arg(channel), QStringLiteral("10KHz"));
        m_zeroEdits.append(addEdit(grid, channel, 6, QStringLiteral("lEditZeroCh%1").arg(channel)));
    }
    return holder;
}

// The layout has no parent until the constructor adds it to the grid, so the buttons are given the
// dialog as parent directly.
QLayout *CqSampleInfoDlg::createButtonRow()
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(6, 2, 6, 2);
    row->setSpacing(6);
    // The expanding spacer takes the free width and pushes the buttons to the right.
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // Object name first, caption second. The names are what the on_..._clicked slots are matched
    // by.
    const std::pair<const char *, const char *> buttons[] = {{"btnConfirm", QT_TR_NOOP("确定")},
                                                             {"btnCancel", QT_TR_NOOP("取消")}};
    for (const auto &button : buttons) {
        auto *pushButton = new QPushButton(this);
        m_captions.add(pushButton, button.second);
        pushButton->setObjectName(QLatin1String(button.first));
        pushButton->setMinimumSize(120, 40);
        row->addWidget(pushButton);
    }
    return row;
}

void CqSampleInfoDlg::setDialogRunner(DialogRunner *dialogs)
{
    m_pDateEdit->setDialogRunner(dialogs);
}

// Anything typed for the former header is lost, because the fields are refilled at once. A null
// header leaves the fields showing what they did.
void CqSampleInfoDlg::setFileHeader(const FileHeaderPtr &header)
{
    m_pFileHeader = header;
    fillFromHeader();
}

void CqSampleInfoDlg::fillFromHeader()
{
    // The three fill methods below use the header without a test of their own, so they must only
    // be reached past this one.
    if (!m_pFileHeader)
        return;
    for (const TextField &field : qAsConst(m_textFields))
        field.edit->setText(m_pFileHeader->text(field.field));
    m_pBoxCheckStandard->setCurrentIndex(usesCecs2020Rules(m_pFileHeader->checkStandard()) ? 1 : 0);
    fillSystemBox();
    fillMeasureBox();
    fillChannelRows();
    // Widths are measured from the texts, so this has to follow all the filling. findChildren also
    // searches the nested boxes; editable fields are passed over, since their text may be of any
    // length.
    for (QLineEdit *edit : findChildren<QLineEdit *>()) {
        if (edit->isReadOnly())
            showWhole(edit);
    }
}

void CqSampleInfoDlg::fillSystemBox()
{
    const FileHeader &header = *m_pFileHeader;
    m_pEditEncodeSpace->setText(fixed(double(header.encoderSpacing()), 3));
    // The header counts the interval in tenths: 4 is shown as 0.4.
    m_pEditSamplePeriod->setText(fixed(header.sampleInterval() * 0.1, 1));
    m_pEditEmitVoltage->setText(header.emitVoltage() == 0 ? tr("低压") : tr("高压"));
    static const int samplePoints[] = {512, 1024, 2048};
    const int code = header.samplePointsCode();
    // Code 0 gives 512 and code 2 gives 2048. Another code sets no text, and the field keeps what
    // it showed.
    if (code >= 0 && code < 3)
        m_pEditSamplePoints->setText(QString::number(samplePoints[code]));
    m_pEditEmitPulseWidth->setText(QString::number(header.emitPulseWidth()));
    m_pCheckBoxFilter->setChecked(header.digitalFilter() != 0);
}

void CqSampleInfoDlg::fillMeasureBox()
{
    const FileHeader &header = *m_pFileHeader;
    m_pEditMeasureDis->setText(fixed(double(header.measureDistance()), 1));
    // Method, face and angle are stored as codes and shown as words, looked up at each fill.
    m_pEditTestMethod->setText(testMethodName(header.testMethod()));
    m_pEditTestSite->setText(testSideName(header.testSide()));
    m_pEditTestAngle->setText(testAngleName(header.testAngle()));
    m_pEditAngleL1->setText(fixed(double(header.angleL1()), 1));
    m_pEditAngleL2->setText(fixed(double(header.angleL2()), 1));
    m_pEditSiteCoeff->setText(fixed(double(header.siteCoeff()), 3));
    m_pEditSonicSpeedCoeff->setText(fixed(double(header.sonicSpeedCoeff()), 3));
}

void CqSampleInfoDlg::fillChannelRows()
{
    const FileHeader &header = *m_pFileHeader;
    for (int channel = 0; channel < ChannelCount; ++channel) {
        // The header has one distance for the whole file, so the channel rows all show the same
        // value.
        m_distanceEdits.at(channel)->setText(fixed(double(header.measureDistance()), 1));
        // The header holds a gain code, which is turned into the factor shown before the x.
        m_gainEdits.at(channel)->setText(QString::number(gainFromCode(header.gain(channel))) + tr(" x"));
        // Delays are stored in tenths as well: 25 is shown as 2.5.
        m_delayEdits.at(channel)->setText(fixed(header.delay(channel) * 0.1, 1));
        m_zeroEdits.at(channel)->setText(QString::number(header.calibZero(channel)));
    }
}

// Both pointers must be valid, as they are cleared before anything else, even without a header. A
// changed project name and date give 0x01 | 0x10 = 0x11. Because the changed texts are stored on
// the way, a second call finds no difference once the header holds them as typed.
bool CqSampleInfoDlg::isContentChanged(int *paramBits, int *ctrlBits)
{
    *paramBits = 0;
    *ctrlBits = 0;
    if (!m_pFileHeader)
        return false;
    for (const TextField &field : qAsConst(m_textFields)) {
        const QString text = field.edit->text();
        if (m_pFileHeader->text(field.field) == text)
            continue;
        m_pFileHeader->setText(field.field, text);
        *paramBits |= field.bit;
    }
    return *paramBits != 0 || *ctrlBits != 0;
}

void CqSampleInfoDlg::on_btnConfirm_clicked()
{
    // The header is not touched here; the edits stay in the fields until isContentChanged is
    // called.
    accept();
}

void CqSampleInfoDlg::on_btnCancel_clicked()
{
    reject();
}

void CqSampleInfoDlg::reject()
{
    // Refilled before the base call, so that whoever is told of the rejection already finds the
    // header's texts in the fields.
    fillFromHeader();
    QDialog::reject();
}

// The words among the values (voltage, method, face, angle) follow the
// language at the next fill.
void CqSampleInfoDlg::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_captions.retranslate();
    QDialog::changeEvent(event);
}
