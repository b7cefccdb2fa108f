/*
 * Builds the dialog's widgets in code and hands them out through the form's members. setupUi
 * creates the outer grid, lets five helpers fill it, sets the texts and connects the slots by
 * name, in that order, since the later steps use what the earlier ones created. Row 0 of the grid
 * holds three group boxes, row 1 the channel table across all three columns and row 2 the buttons.
 * The header's values are filled in by DkSampleInfoDlg.
 */
#include "dksampleinfoform.h"

#include "readonlyfield.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

constexpr int margin = 6;

// The context is a fixed string with a small d, not the class name DkSampleInfoDlg; translations
// are looked up under exactly this spelling.
QString formText(const char *text)
{
    return QCoreApplication::translate("dkSampleInfoDlg", text);
}

// A widget of the form's grid holding one group box with a grid layout.
QGridLayout *addGroup(QWidget *host, QVBoxLayout *&hostLayout, QGroupBox *&group, const char *groupName,
                      const char *gridName, int rightMargin)
{
    // hostLayout and group are references to the form's members, so they are set here, while the
    // grid is returned. A rightMargin of 0, as the project and pile groups pass, drops the margin
    // on that side only.
    hostLayout = new QVBoxLayout(host);
    hostLayout->setContentsMargins(margin, margin, rightMargin, margin);
    group = new QGroupBox(host);
    group->setObjectName(QString::fromLatin1(groupName));
    hostLayout->addWidget(group);
    auto *grid = new QGridLayout(group);
    grid->setObjectName(QString::fromLatin1(gridName));
    grid->setContentsMargins(margin, margin, margin, margin);
    return grid;
}

QWidget *namedWidget(QWidget *parent, const char *name)
{
    auto *widget = new QWidget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// T must be constructible from a parent alone, as QLabel, QFrame and QRadioButton are.
template<typename T>
T *named(QWidget *parent, const char *name)
{
    auto *widget = new T(parent);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QLineEdit *edit(QWidget *parent, const char *name, bool readOnly)
{
    auto *lineEdit = named<QLineEdit>(parent, name);
    setFieldReadOnly(lineEdit, readOnly);
    return lineEdit;
}

// A caption in column 0 and its field in column 1.
template<typename T>
void addRow(QGridLayout *grid, int row, QLabel *&label, const char *labelName, T *&field, T *created)
{
    // The grid was made with the group box as its parent, so parentWidget() yields that box and
    // the caption becomes its child. created has to be the exact type of the member, because T is
    // deduced from both.
    label = named<QLabel>(grid->parentWidget(), labelName);
    field = created;
    grid->addWidget(label, row, 0);
    grid->addWidget(field, row, 1);
}

} // namespace

void DkSampleInfoForm::setupUi(QDialog *dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("dkSampleInfoDlg"));
    dialog->resize(800, 450);
    gridLayout = new QGridLayout(dialog);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setVerticalSpacing(6);
    gridLayout->setContentsMargins(margin, margin, margin, margin);
    setupProjectGroup(dialog);
    setupSysConfigGroup(dialog);
    setupPileGroup(dialog);
    setupSectionGroup(dialog);
    setupButtonRow(dialog);
    // Columns 1 and 2 keep stretch 0, so extra width goes to the project group with its long
    // texts.
    gridLayout->setColumnStretch(0, 1);

    retranslateUi(dialog);
    // Finds the buttons by object name: btnConfirm goes with on_btnConfirm_clicked and btnCancel
    // with on_btnCancel_clicked of the dialog. DkSampleInfoDlg calls setupUi in the body of its
    // constructor, where metaObject() already describes that class and its slots.
    QMetaObject::connectSlotsByName(dialog);
}

// The five edits made here are the ones DkSampleInfoDlg::textRows lists; they are editable, which
// is what the false in each call means.
void DkSampleInfoForm::setupProjectGroup(QDialog *dialog)
{
    widgetNewProject = namedWidget(dialog, "widgetNewProject");
    gridLayout_2 = addGroup(widgetNewProject, verticalLayout, groupBoxNewProject, "groupBoxNewProject", "gridLayout_2", 0);
    gridLayout_2->setVerticalSpacing(6);
    QWidget *group = groupBoxNewProject;
    addRow(gridLayout_2, 0, labelProjectName, "labelProjectName", lEditProjectName,
           edit(group, "lEditProjectName", false));
    addRow(gridLayout_2, 1, labelWorkName, "labelWorkName", lEditWorkName, edit(group, "lEditWorkName", false));
    addRow(gridLayout_2, 2, labelPilingNumber, "labelPilingNumber", lEditPilingNumber,
           edit(group, "lEditPilingNumber", false));
    addRow(gridLayout_2, 3, labelDetectUnit, "labelDetectUnit", lEditDetectUnit, edit(group, "lEditDetectUnit", false));
    addRow(gridLayout_2, 4, labelDetectName, "labelDetectName", lEditDetectName, edit(group, "lEditDetectName", false));
    // The texts are the longest fields of the form: keep them readable when
    // the channel table widens the dialog.
    for (QLineEdit *text : {lEditProjectName, lEditWorkName, lEditPilingNumber, lEditDetectUnit, lEditDetectName})
        text->setMinimumWidth(160);
    gridLayout->addWidget(widgetNewProject, 0, 0);
}

// The fields here are for display and get their values from DkSampleInfoDlg::fillSampling.
void DkSampleInfoForm::setupSysConfigGroup(QDialog *dialog)
{
    widgetSysConfig = namedWidget(dialog, "widgetSysConfig");
    gridLayout_3 = addGroup(widgetSysConfig, verticalLayout_2, groupBoxSysConfig, "groupBoxSysConfig", "gridLayout_3",
                            margin);
    QWidget *group = groupBoxSysConfig;
    addRow(gridLayout_3, 0, labelEncodeSpace, "labelEncodeSpace", lEditEncodeSpace, edit(group, "lEditEncodeSpace", true));
    addRow(gridLayout_3, 1, labelSamplePeriodName, "labelSamplePeriodName", lEditSamplePeriod,
           edit(group, "lEditSamplePeriod", true));
    addRow(gridLayout_3, 2, labelEmitVoltageName, "labelEmitVoltageName", lEditEmitVoltage,
           edit(group, "lEditEmitVoltage", true));
    addRow(gridLayout_3, 3, labelSamplePointsName, "labelSamplePointsName", lEditSamplePoints,
           edit(group, "lEditSamplePoints", true));
    addRow(gridLayout_3, 4, labelEmitPulseWidth, "labelEmitPulseWidth", editEmitPulseWidth,
           edit(group, "editEmitPulseWidth", true));
    checkBoxIsFilter = named<QCheckBox>(group, "checkBoxIsFilter");
    // A check box has no read-only mode, so it is disabled instead. It also carries its own text,
    // which is why column 0 stays empty in this row.
    checkBoxIsFilter->setEnabled(false);
    gridLayout_3->addWidget(checkBoxIsFilter, 5, 1);
    gridLayout->addWidget(widgetSysConfig, 0, 1);
}

void DkSampleInfoForm::setupPileGroup(QDialog *dialog)
{
    widgetPileInfo = namedWidget(dialog, "widgetPileInfo");
    gridLayout_4 = addGroup(widgetPileInfo, verticalLayout_3, groupBoxPileInfo, "groupBoxPileInfo", "gridLayout_4", 0);
    QWidget *group = groupBoxPileInfo;
    addRow(gridLayout_4, 0, labelSampleStep, "labelSampleStep", lEditSampleStep, edit(group, "lEditSampleStep", true));
    addRow(gridLayout_4, 1, labelDepth, "labelDepth", lEditDepth, edit(group, "lEditDepth", false));
    addRow(gridLayout_4, 2, labelPilingDiameter, "labelPilingDiameter", lEditPilingDiameter,
           edit(group, "lEditPilingDiameter", true));
    // Takes up the spare height in row 3, so the three rows stay together at the top while the
    // neighbouring groups are taller.
    verticalSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    gridLayout_4->addItem(verticalSpacer, 3, 1);
    gridLayout->addWidget(widgetPileInfo, 0, 2);
}

// Lays the channels out as rows and the parameters as columns: row 0 has the captions, rows 1 and
// 2 the edits of CH1 and CH2, row 3 the probe frame.
void DkSampleInfoForm::setupSectionGroup(QDialog *dialog)
{
    widgetSectionInfo = namedWidget(dialog, "widgetSectionInfo");
    widgetSectionInfo->setMinimumHeight(170);
    gridLayout_5 = addGroup(widgetSectionInfo, verticalLayout_4, groupBoxSectionInfo, "groupBoxSectionInfo",
                            "gridLayout_5", margin);
    gridLayout_5->setHorizontalSpacing(6);
    QWidget *group = groupBoxSectionInfo;
    // The pointer entries are references to the form's own members, so assigning c.ch1 in the loop
    // sets, for example, lEditDistanceCh1; the const covers the table but not those members. The
    // order of entries is the order on screen. Distance and zero are the editable pairs, the same
    // that DkSampleInfoDlg::storeChannels reads.
    const struct
    {
        QLabel *&caption;
        const char *captionName;
        QLineEdit *&ch1;
        const char *ch1Name;
        QLineEdit *&ch2;
        const char *ch2Name;
        bool readOnly;
    } columns[] = {
        {labelSectionNo, "labelSectionNo", lEditSection1, "lEditSection1", lEditSection2, "lEditSection2", true},
        {labelDistanceName, "labelDistanceName", lEditDistanceCh1, "lEditDistanceCh1", lEditDistanceCh2,
         "lEditDistanceCh2", false},
        {labelGainName, "labelGainName", lEditGainCh1, "lEditGainCh1", lEditGainCh2, "lEditGainCh2", true},
        {labelDelayName, "labelDelayName", lEditDelayCh1, "lEditDelayCh1", lEditDelayCh2, "lEditDelayCh2", true},
        {labelFilterHName, "labelFilterHName", lEditFilterHCh1, "lEditFilterHCh1", lEditFilterHCh2, "lEditFilterHCh2",
         true},
        {labelFilterLName, "labelFilterLName", lEditFilterLCh1, "lEditFilterLCh1", lEditFilterLCh2, "lEditFilterLCh2",
         true},
        {labelZeroName, "labelZeroName", lEditZeroCh1, "lEditZeroCh1", lEditZeroCh2, "lEditZeroCh2", false},
    };
    labelChannelName = named<QLabel>(group, "labelChannelName");
    labelCh1 = named<QLabel>(group, "labelCh1");
    labelCh2 = named<QLabel>(group, "labelCh2");
    gridLayout_5->addWidget(labelChannelName, 0, 0);
    gridLayout_5->addWidget(labelCh1, 1, 0);
    gridLayout_5->addWidget(labelCh2, 2, 0);
    // Column 0 is taken by the channel names; the seven entries therefore fill columns 1 to 7.
    int column = 1;
    for (const auto &c : columns) {
        c.caption = named<QLabel>(group, c.captionName);
        c.ch1 = edit(group, c.ch1Name, c.readOnly);
        c.ch2 = edit(group, c.ch2Name, c.readOnly);
        gridLayout_5->addWidget(c.caption, 0, column);
        gridLayout_5->addWidget(c.ch1, 1, column);
        gridLayout_5->addWidget(c.ch2, 2, column);
        ++column;
    }

    frame = named<QFrame>(group, "frame");
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Sunken);
    frame->setMaximumHeight(35);
    horizontalLayout = new QHBoxLayout(frame);
    horizontalLayout->setSpacing(6);
    horizontalLayout->setContentsMargins(margin, 2, margin, 2);
    // Both radio buttons need the same parent: Qt makes sibling radio buttons exclusive, so
    // checking one clears the other.
    labelProbeName = named<QLabel>(frame, "labelProbeName");
    radioBtnEmitted = named<QRadioButton>(frame, "radioBtnEmitted");
    radioBtnReceive = named<QRadioButton>(frame, "radioBtnReceive");
    // The casts give the braced list one element type; from a label and two radio buttons the
    // compiler could not deduce one.
    for (QWidget *widget : {static_cast<QWidget *>(labelProbeName), static_cast<QWidget *>(radioBtnEmitted),
                            static_cast<QWidget *>(radioBtnReceive)}) {
        widget->setMaximumHeight(35);
        horizontalLayout->addWidget(widget);
    }
    // Disabled for the user only; setChecked in fillFromHeader still works.
    radioBtnEmitted->setEnabled(false);
    radioBtnReceive->setEnabled(false);
    gridLayout_5->addWidget(frame, 3, 1, 1, 3);
    gridLayout->addWidget(widgetSectionInfo, 1, 0, 1, 3);
}

void DkSampleInfoForm::setupButtonRow(QDialog *dialog)
{
    // Made without a parent, because the dialog already has gridLayout as its layout; addLayout
    // takes it over at the end.
    horizontalLayout_2 = new QHBoxLayout();
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(6);
    horizontalLayout_2->setContentsMargins(margin, margin, margin, margin);
    horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout_2->addItem(horizontalSpacer);
    btnConfirm = named<QPushButton>(dialog, "btnConfirm");
    btnCancel = named<QPushButton>(dialog, "btnCancel");
    for (QPushButton *button : {btnConfirm, btnCancel}) {
        button->setMinimumSize(120, 40);
        horizontalLayout_2->addWidget(button);
    }
    gridLayout->addLayout(horizontalLayout_2, 2, 0, 1, 3);
}

// Runs at setup and again at each language change, so it must stay repeatable and leave the edits
// with entered values alone.
void DkSampleInfoForm::retranslateUi(QDialog *dialog)
{
    dialog->setWindowTitle(formText("检测参数信息"));
    groupBoxNewProject->setTitle(formText("工程信息"));
    labelProjectName->setText(formText("项目名称："));
    labelWorkName->setText(formText("工地名称："));
    labelPilingNumber->setText(formText("孔号："));
    labelDetectUnit->setText(formText("检测单位："));
    labelDetectName->setText(formText("检测人员："));
    groupBoxSysConfig->setTitle(formText("采样信息"));
    labelEncodeSpace->setText(formText("编码器间距(mm)："));
    labelSamplePeriodName->setText(formText("系统间隔(μs)："));
    labelEmitVoltageName->setText(formText("发射电压："));
    labelSamplePointsName->setText(formText("采样点数:"));
    labelEmitPulseWidth->setText(formText("发射脉宽(μs)："));
    checkBoxIsFilter->setText(formText("数字滤波"));
    groupBoxPileInfo->setTitle(formText("桩基信息"));
    labelSampleStep->setText(formText("移距(mm)："));
    labelDepth->setText(formText("孔深(m)："));
    labelPilingDiameter->setText(formText("孔径(mm)："));
    groupBoxSectionInfo->setTitle(formText("通道信息"));
    labelChannelName->setText(formText("通道"));
    labelSectionNo->setText(formText("剖面名称"));
    labelDistanceName->setText(formText("间距(mm)"));
    labelGainName->setText(formText("增益"));
    labelDelayName->setText(formText("延时(μs)"));
    labelFilterHName->setText(formText("高通"));
    labelFilterLName->setText(formText("低通"));
    labelZeroName->setText(formText("校零(μs)"));
    labelCh1->setText(formText("CH1"));
    labelCh2->setText(formText("CH2"));
    // These texts are fixed: DkSampleInfoDlg::fillChannels writes the other five columns and not
    // the two filter ones, so the header has no influence here.
    for (QLineEdit *high : {lEditFilterHCh1, lEditFilterHCh2})
        high->setText(formText("60KHz"));
    for (QLineEdit *low : {lEditFilterLCh1, lEditFilterLCh2})
        low->setText(formText("10KHz"));
    labelProbeName->setText(formText("下端探头为："));
    radioBtnEmitted->setText(formText("发射"));
    radioBtnReceive->setText(formText("接收"));
    btnConfirm->setText(formText("确定"));
    btnCancel->setText(formText("取消"));
}
