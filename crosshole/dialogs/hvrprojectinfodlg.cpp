/*
 * Edits the project texts of a file header in a form built from one table. The position of an
 * entry in the table is at once the index of its edit, its lock box and its lock flag in the
 * header, and its bit in both change masks, so moving an entry changes all of these together.
 * setFileHeader fills the form; what is typed stays there until isContentChanged compares it with
 * the header and writes the differences.
 */
#include "hvrprojectinfodlg.h"

#include "dialogbuttons.h"
#include "dialogframe.h"
#include "headertextvalidator.h"
#include "retranslatedtexts.h"

#include <QCheckBox>
#include <QDebug>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// QT_TRANSLATE_NOOP only marks a caption for translation, so the table holds the source text that
// RetranslatedTexts needs.
struct ProjectField
{
    const char *name; // object names: "label", "lEdit" and "checkBox" + name
    const char *caption;
    FileHeader::TextField field;
};

// In bit order; the first six fill the left column, the others the right.
const ProjectField Fields[HvrProjectInfoDlg::FieldCount] = {
    {"ProjectName", QT_TRANSLATE_NOOP("HvrProjectInfoDlg", "工程名称："), FileHeader::ProjectNameField},
    {"ProjectAddr", QT_TRANSLATE_NOOP("HvrProjectInfoDlg", "工程地址："), FileHeader::WorkNameField},
    {"DesignUnit", QT_TRANSLATE_NOOP("HvrProjectInfoDlg", "设计单位："), FileHeader::DesignUnitField},
    {"WorkUnit", QT_TRANSLATE_NOOP("HvrProjectInfoDlg", "施工单位："), FileHeader::WorkUnitField},
    {"BuildUnit", QT_TRANSLATE_NOOP("HvrProjectInfoDlg", "建设单位："), FileHeader::BuildUnitField},
    {"EntrustUnit", QT_TRANSLATE_NOOP("HvrProjectInfoDlg", "委托单位："), FileHeader::EntrustUnitField},
    {"CheckUnit", QT_TRANSLATE_NOOP("HvrProjectInfoDlg", "检测单位："), FileHeader::DetectUnitField},
    {"CheckPerson", QT_TRANSLATE_NOOP("HvrProjectInfoDlg", "检测人员："), FileHeader::DetectNameField},
    {"SupervisoryUnit", QT_TRANSLATE_NOOP("HvrProjectInfoDlg", "监理单位："), FileHeader::SupervisoryUnitField},
    {"QualificationNum", QT_TRANSLATE_NOOP("HvrProjectInfoDlg", "资质证号："), FileHeader::QualificationNumField},
    {"ContractNum", QT_TRANSLATE_NOOP("HvrProjectInfoDlg", "合同编号："), FileHeader::ContractNumField},
    {"CheckDate", QT_TRANSLATE_NOOP("HvrProjectInfoDlg", "检测日期："), FileHeader::DetectDateField},
};

constexpr int RowsPerColumn = 6;

} // namespace

HvrProjectInfoDlg::HvrProjectInfoDlg(QWidget *parent)
    : QDialog(parent)
{
    setupUi();
    QMetaObject::connectSlotsByName(this);
    // Connected before any header is shown, so that the boxes set in fillFromHeader enable or
    // disable their edits through the slot.
    for (QCheckBox *box : m_pLockBoxes)
        connect(box, SIGNAL(stateChanged(int)), this, SLOT(onCBoxStateChanged(int)));
}

void HvrProjectInfoDlg::setupUi()
{
    setupDialogFrame(this, "HvrProjectInfoDlg", 650, 300, QT_TR_NOOP("工程信息"));
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setContentsMargins(6, 6, 6, 6);
    auto *grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("gridLayout"));
    RetranslatedTexts *texts = RetranslatedTexts::of(this);
    for (int i = 0; i < FieldCount; ++i) {
        const QString name = QLatin1String(Fields[i].name);
        auto *label = texts->text(new QLabel(this), Fields[i].caption);
        label->setObjectName(QStringLiteral("label") + name);
        m_pEdits[i] = new QLineEdit(this);
        m_pEdits[i]->setObjectName(QStringLiteral("lEdit") + name);
        HeaderTextValidator::attach(m_pEdits[i], Fields[i].field);
        m_pLockBoxes[i] = texts->text(new QCheckBox(this), QT_TR_NOOP("锁定"));
        m_pLockBoxes[i]->setObjectName(QStringLiteral("checkBox") + name);
        const int row = i % RowsPerColumn;
        // Each half of the form takes three grid columns. Entry 8 gets row 2 and column 3: its
        // label is in column 3, its edit in 4 and its lock box in 5.
        const int column = (i / RowsPerColumn) * 3;
        grid->addWidget(label, row, column);
        grid->addWidget(m_pEdits[i], row, column + 1);
        grid->addWidget(m_pLockBoxes[i], row, column + 2);
    }
    layout->addLayout(grid);
    layout->addLayout(createConfirmCancelRow(this), 0);
}

void HvrProjectInfoDlg::setFileHeader(const FileHeaderPtr &header)
{
    m_pFileHeader = header;
    fillFromHeader();
}

// Overwrites whatever was typed. Without a header the form stays as it is.
void HvrProjectInfoDlg::fillFromHeader()
{
    if (!m_pFileHeader)
        return;
    for (int i = 0; i < FieldCount; ++i)
        m_pEdits[i]->setText(m_pFileHeader->text(Fields[i].field));
    // stateChanged comes only when a box really changes. Edits start enabled and boxes unchecked,
    // so the two agree from the beginning and stay so.
    for (int i = 0; i < FieldCount; ++i)
        m_pLockBoxes[i]->setChecked(m_pFileHeader->lockFlags(i) != 0);
}

// Both masks are cleared first, so the caller gets defined values even without a header. A new
// address and a new lock on the project name give paramBits 0x2 and ctrlBits 0x1.
bool HvrProjectInfoDlg::isContentChanged(int *paramBits, int *ctrlBits)
{
    *paramBits = 0;
    *ctrlBits = 0;
    if (!m_pFileHeader)
        return false;
    FileHeader &header = *m_pFileHeader;
    for (int i = 0; i < FieldCount; ++i) {
        const QString text = m_pEdits[i]->text();
        if (header.text(Fields[i].field) != text) {
            header.setText(Fields[i].field, text);
            *paramBits |= 1 << i;
        }
        // The form knows only 0 and 1. A flag with another nonzero value shows as checked, counts
        // as different here and is written back as 1.
        const quint8 locked = m_pLockBoxes[i]->isChecked() ? 1 : 0;
        if (header.lockFlags(i) != locked) {
            header.setLockFlags(i, locked);
            *ctrlBits |= 1 << i;
        }
    }
    qDebug("isContentChanged: paramBits, ctrlBits ... 0x%x, 0x%x", unsigned(*paramBits), unsigned(*ctrlBits));
    // A changed lock alone is enough for true; the caller tells the two cases apart by the masks.
    return *paramBits != 0 || *ctrlBits != 0;
}

// Locking only disables the edit. Its text is still read by isContentChanged, so words typed
// before the box was checked are written too.
void HvrProjectInfoDlg::onCBoxStateChanged(int state)
{
    // One slot serves all the boxes; the sender tells which edit belongs to the change.
    auto *box = qobject_cast<QCheckBox *>(sender());
    for (int i = 0; i < FieldCount; ++i) {
        if (m_pLockBoxes[i] == box)
            m_pEdits[i]->setEnabled(state != Qt::Checked);
    }
}
