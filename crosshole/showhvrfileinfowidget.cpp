/*
 * Shows the pile panel above four project text fields and keeps both on one header, which the pile
 * panel holds. The constructor builds the controls, then a table tying each edit to its header
 * text, lock flag and signal; clearing, loading and committing all work through that table.
 * Handing over a header does not fill the project fields, so setFileHeader has to be followed by
 * updateInfo. A finished edit runs from its slot through finishEdit into the header and then out
 * as a signal.
 */
#include "showhvrfileinfowidget.h"

#include "formscrollarea.h"
#include "headertextvalidator.h"
#include "hvrpileinfowidget.h"
#include "textstart.h"
#include "wheelfocusguard.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// Positions in m_projectFields. The order has to match the rows of the table filled in the
// constructor, or a slot would commit another field's text.
enum ProjectFieldIndex { WorkName, DetectUnit, DetectName, DetectData };

} // namespace

ShowHvrFileInfoWidget::ShowHvrFileInfoWidget(QWidget *parent)
    : QWidget(parent)
{
    m_pMainLayout = new QVBoxLayout(this);
    m_pMainLayout->setContentsMargins(2, 2, 2, 2);
    createPileGroup();
    createProjectGroup();
    retranslateUi();

    // Copies the edit pointers, so it has to come after createProjectGroup. The third value of a
    // row is the index handed to the header's lockFlags.
    m_projectFields = {
        {m_pLEditWorkName, FileHeader::ProjectNameField, 0, &ShowHvrFileInfoWidget::projectNameChanged},
        {m_pLEditDetectUnit, FileHeader::DetectUnitField, 6, &ShowHvrFileInfoWidget::detectUnitChanged},
        {m_pLEditDetectName, FileHeader::DetectNameField, 7, &ShowHvrFileInfoWidget::detectNameChanged},
        {m_pLEditDetectData, FileHeader::DetectDateField, 11, &ShowHvrFileInfoWidget::detectDataChanged},
    };
    for (const ProjectField &field : qAsConst(m_projectFields))
        HeaderTextValidator::attach(field.edit, field.field);

    // Qt connects the on_<object name>_editingFinished slots by name here. The edits must already
    // exist as children with their object names set; renaming an edit or its slot alone breaks the
    // link, and the compiler does not notice.
    QMetaObject::connectSlotsByName(this);
    connectPileInfo();
    WheelFocusGuard::guard(this);
}

// Signals are connected straight to signals of the same meaning, so the owner of this widget needs
// no access to the pile panel.
void ShowHvrFileInfoWidget::connectPileInfo()
{
    const HvrPileInfoWidget *pile = m_pPileInfoWidget;
    connect(pile, &HvrPileInfoWidget::sectionChanged, this, &ShowHvrFileInfoWidget::sectionChanged);
    connect(pile, &HvrPileInfoWidget::stdTypeChanged, this, &ShowHvrFileInfoWidget::stdTypeChanged);
    connect(pile, &HvrPileInfoWidget::pileNameChanged, this, &ShowHvrFileInfoWidget::pileNameChanged);
    connect(pile, &HvrPileInfoWidget::pileNumChanged, this, &ShowHvrFileInfoWidget::pileNumChanged);
    connect(pile, &HvrPileInfoWidget::pileLengthChanged, this, &ShowHvrFileInfoWidget::pileLengthChanged);
    connect(pile, &HvrPileInfoWidget::detectDepthChanged, this, &ShowHvrFileInfoWidget::detectDepthChanged);
    connect(pile, &HvrPileInfoWidget::holeDistanceChanged, this, &ShowHvrFileInfoWidget::holeDistanceChanged);
    connect(pile, &HvrPileInfoWidget::pileDiameterChanged, this, &ShowHvrFileInfoWidget::pileDiameterChanged);
    connect(pile, &HvrPileInfoWidget::sectionShapeChanged, this, &ShowHvrFileInfoWidget::sectionShapeChanged);
    connect(pile, &HvrPileInfoWidget::integrityChanged, this, &ShowHvrFileInfoWidget::integrityChanged);
}

void ShowHvrFileInfoWidget::createPileGroup()
{
    m_pGroupBoxPileInfo = new QGroupBox(this);
    m_pGroupBoxPileInfo->setObjectName(QStringLiteral("groupBoxPileInfo"));
    m_pPileGroupLayout = new QVBoxLayout(m_pGroupBoxPileInfo);
    m_pPileGroupLayout->setSpacing(2);
    m_pPileGroupLayout->setContentsMargins(2, 2, 2, 2);

    m_pScrollArea = new FormScrollArea(m_pGroupBoxPileInfo);
    // Created without a parent because setWidget below hands ownership to the scroll area.
    m_pPileInfoWidget = new HvrPileInfoWidget;
    m_pPileInfoWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_pScrollArea->setWidget(m_pPileInfoWidget);
    m_pPileGroupLayout->addWidget(m_pScrollArea);

    m_pMainLayout->addWidget(m_pGroupBoxPileInfo);
}

void ShowHvrFileInfoWidget::createProjectGroup()
{
    m_pGroupBoxProjectInfo = new QGroupBox(this);
    m_pProjectLayout = new QGridLayout(m_pGroupBoxProjectInfo);
    m_pProjectLayout->setContentsMargins(2, 2, 2, 2);
    m_pLEditWorkName = addProjectField(0, "lEditWorkName", &m_pLabelWorkName);
    m_pLEditDetectUnit = addProjectField(1, "lEditDetectUnit", &m_pLabelDetectUnit);
    m_pLEditDetectName = addProjectField(2, "lEditDetectName", &m_pLabelDetectName);
    m_pLEditDetectData = addProjectField(3, "lEditDetectData", &m_pLabelDetectData);
    m_pMainLayout->addWidget(m_pGroupBoxProjectInfo);
}

// Builds one row, returning the edit and handing the label back through the pointer so that
// retranslateUi can set its text. The edit starts disabled and is opened by updateInfo. editName
// becomes the object name on which the automatic slot connection depends.
QLineEdit *ShowHvrFileInfoWidget::addProjectField(int row, const char *editName, QLabel **label)
{
    *label = new QLabel(m_pGroupBoxProjectInfo);
    m_pProjectLayout->addWidget(*label, row, 0);
    auto *edit = new QLineEdit(m_pGroupBoxProjectInfo);
    edit->setObjectName(QLatin1String(editName));
    edit->setAlignment(Qt::AlignCenter);
    edit->setEnabled(false);
    showTextStart(edit);
    m_pProjectLayout->addWidget(edit, row, 1);
    return edit;
}

// Runs once during construction and again on each language change. It touches titles and labels
// only, so text typed into the edits survives a switch of language.
void ShowHvrFileInfoWidget::retranslateUi()
{
    m_pGroupBoxPileInfo->setTitle(tr("基桩信息"));
    m_pGroupBoxProjectInfo->setTitle(tr("工程信息"));
    m_pLabelWorkName->setText(tr("工程名称："));
    m_pLabelDetectUnit->setText(tr("检测单位："));
    m_pLabelDetectName->setText(tr("检测人员："));
    m_pLabelDetectData->setText(tr("检测日期："));
}

void ShowHvrFileInfoWidget::clearData()
{
    for (const ProjectField &field : qAsConst(m_projectFields)) {
        field.edit->clear();
        field.edit->setEnabled(false);
    }
}

void ShowHvrFileInfoWidget::setSection(int section)
{
    m_pPileInfoWidget->setSection(section);
}

void ShowHvrFileInfoWidget::setFileHeader(const FileHeaderPtr &fileHeader)
{
    m_pPileInfoWidget->setFileHeader(fileHeader);
}

// With reset the fields are enabled before the header is looked at, so they stay enabled when
// there is none. With a header the lock flags decide in the end, whatever reset was. Without a
// header and without reset the project fields keep their text and state.
void ShowHvrFileInfoWidget::updateInfo(bool reset)
{
    if (reset) {
        for (const ProjectField &field : qAsConst(m_projectFields))
            field.edit->setEnabled(true);
    }
    m_pPileInfoWidget->updateInfo(reset);

    const FileHeaderPtr header = m_pPileInfoWidget->fileHeader();
    if (!header)
        return;
    for (const ProjectField &field : qAsConst(m_projectFields)) {
        // Setting the text from code does not emit editingFinished, so loading a field does not
        // start a commit.
        field.edit->setText(header->text(field.field));
        field.edit->setEnabled(header->lockFlags(field.lockIndex) == 0);
    }
}

void ShowHvrFileInfoWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void ShowHvrFileInfoWidget::on_lEditWorkName_editingFinished()
{
    qDebug("on_lEditWorkName_editingFinished: 工程名称更改");
    finishEdit(m_projectFields.at(WorkName));
}

void ShowHvrFileInfoWidget::on_lEditDetectUnit_editingFinished()
{
    finishEdit(m_projectFields.at(DetectUnit));
}

void ShowHvrFileInfoWidget::on_lEditDetectName_editingFinished()
{
    finishEdit(m_projectFields.at(DetectName));
}

void ShowHvrFileInfoWidget::on_lEditDetectData_editingFinished()
{
    finishEdit(m_projectFields.at(DetectData));
}

// Common end of the four slots. Qt emits editingFinished on Return and also when the focus leaves
// the edit, so many calls bring no new text; these must end without a signal, or the receivers
// would take them for a change.
void ShowHvrFileInfoWidget::finishEdit(const ProjectField &field)
{
    const FileHeaderPtr header = m_pPileInfoWidget->fileHeader();
    if (!header)
        return;
    // Compared as it would be stored, so that leaving a field whose text was
    // cut to the field width again is no change either.
    FileHeader edited = *header;
    edited.setText(field.field, field.edit->text());
    if (edited.text(field.field) == header->text(field.field))
        return;
    // The header is written before the signal goes out, so a directly connected receiver already
    // reads the new text from it.
    header->setText(field.field, field.edit->text());
    emit (this->*field.changed)();
}
