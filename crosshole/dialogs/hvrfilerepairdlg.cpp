/*
 * Lets the user pick a data file and write a repaired one with three or six sections, choosing for
 * each target section which source section fills it. Picking a file checks it, keeps its header
 * and fills the section combos; changing the section count fills them again. The start button
 * turns the combos into a section map and hands it to SectionRemap, which does the file work.
 * Results and most refusals are appended to the text box as a log. The section index 0 to 5 ties
 * together the names, labels, combos and map entries, so their order must stay the same
 * everywhere.
 */
#include "hvrfilerepairdlg.h"

#include "filecheck.h"
#include "fileoperation.h"
#include "readonlyfield.h"
#include "settings.h"
#include "writefailure.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QtDebug>

namespace {

// Target sections in the order of the combos, and where each sits in the grid.
constexpr const char *SectionNames[MAX_SECTIONS] = {"12", "13", "23", "14", "24", "34"};
// Two neighbouring sections share a grid row, the even one on the left and the odd one on the
// right; row 0 belongs to the section count.
constexpr int SectionRows[MAX_SECTIONS] = {1, 1, 3, 3, 4, 4};
constexpr int ThreeSections = 3;

// The sections a source has: its profiles, or for a count no instrument
// writes the first three, all six past three.
int sourceSections(qint32 count)
{
    if (count >= 1 && count <= MAX_SECTIONS)
        return count;
    // Reached by counts below 1 or above 6: 0 and -1 give 3, 7 gives 6. The result is at least 1,
    // which fillSectionCombos needs because it divides by it.
    return count > ThreeSections ? MAX_SECTIONS : ThreeSections;
}

} // namespace

HvrFileRepairDlg::HvrFileRepairDlg(QWidget *parent)
    : QDialog(parent)
    , m_dialogPrompts(this)
    , m_prompts(&m_dialogPrompts)
{
    setupUi();
    // Finds the slots by object name, so it has to follow setupUi, where the buttons and the count
    // combo get their names.
    QMetaObject::connectSlotsByName(this);
}

void HvrFileRepairDlg::setupUi()
{
    setObjectName(QStringLiteral("HvrFileRepairDlg"));
    resize(520, 600);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    m_pLabelSrcFile = new QLabel(this);
    m_pLabelSrcFile->setObjectName(QStringLiteral("labelSrcFile"));
    m_pLEditSrcFile = new QLineEdit(this);
    m_pLEditSrcFile->setObjectName(QStringLiteral("lEditSrcFile"));
    setFieldReadOnly(m_pLEditSrcFile, true);
    m_pBtnSeekSrcFile = new QPushButton(this);
    m_pBtnSeekSrcFile->setObjectName(QStringLiteral("btnSeekSrcFile"));
    m_pBtnSeekSrcFile->setMinimumHeight(30);
    auto *sourceRow = new QHBoxLayout;
    sourceRow->setObjectName(QStringLiteral("horizontalLayout"));
    sourceRow->setContentsMargins(2, 2, 2, 2);
    sourceRow->addWidget(m_pLabelSrcFile);
    sourceRow->addWidget(m_pLEditSrcFile);
    sourceRow->addWidget(m_pBtnSeekSrcFile);

    m_pProgressBar = new QProgressBar(this);
    m_pProgressBar->setObjectName(QStringLiteral("progressBar"));
    m_pProgressBar->setRange(0, 100);
    m_pProgressBar->setValue(0);
    m_pTextEditRemind = new QTextEdit(this);
    m_pTextEditRemind->setObjectName(QStringLiteral("textEditRemind"));
    m_pTextEditRemind->setReadOnly(true);
    m_pTextEditRemind->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);\nfont: 12pt;"));
    m_pButtonBoxExit = new QDialogButtonBox(this);
    m_pButtonBoxExit->setObjectName(QStringLiteral("buttonBoxExit"));
    m_pBtnExit = m_pButtonBoxExit->addButton(QString(), QDialogButtonBox::NoRole);
    connect(m_pBtnExit, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_pButtonBoxExit, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->addLayout(sourceRow);
    layout->addWidget(createSectionGroup());
    layout->addWidget(m_pProgressBar);
    layout->addWidget(m_pTextEditRemind);
    layout->addWidget(m_pButtonBoxExit);
    // Comes last because it sets texts on widgets created above, among them the six labels that
    // createSectionGroup puts into m_repairLabels.
    retranslateUi();
}

QGroupBox *HvrFileRepairDlg::createSectionGroup()
{
    m_pGroupBoxSection = new QGroupBox(this);
    m_pGroupBoxSection->setObjectName(QStringLiteral("groupBoxSection"));
    auto *grid = new QGridLayout(m_pGroupBoxSection);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setContentsMargins(6, 6, 6, 6);
    m_pLabelCurrSectionSum = new QLabel(m_pGroupBoxSection);
    m_pLabelCurrSectionSum->setObjectName(QStringLiteral("labelCurrSectionSum"));
    m_pCBoxCurrSectionSum = new QComboBox(m_pGroupBoxSection);
    m_pCBoxCurrSectionSum->setObjectName(QStringLiteral("cBoxCurrSectionSum"));
    // The other methods work with the index and not with the text: index 0 stands for three
    // sections, index 1 for six.
    m_pCBoxCurrSectionSum->addItems({QStringLiteral("3"), QStringLiteral("6")});
    grid->addWidget(m_pLabelCurrSectionSum, 0, 0);
    grid->addWidget(m_pCBoxCurrSectionSum, 0, 1);
    for (int section = 0; section < MAX_SECTIONS; ++section) {
        auto *label = new QLabel(m_pGroupBoxSection);
        label->setObjectName(QStringLiteral("labelRepairCh%1").arg(QLatin1String(SectionNames[section])));
        auto *combo = new QComboBox(m_pGroupBoxSection);
        combo->setObjectName(QStringLiteral("cBoxRepairCh%1").arg(QLatin1String(SectionNames[section])));
        // Each section takes two columns, label and combo: section 2 is even and gets columns 0
        // and 1, section 3 is odd and gets columns 2 and 3.
        const int column = 2 * (section % 2);
        grid->addWidget(label, SectionRows[section], column);
        grid->addWidget(combo, SectionRows[section], column + 1);
        m_repairLabels.append(label);
        m_repairCombos.append(combo);
    }
    m_pBtnRepairSection = new QPushButton(m_pGroupBoxSection);
    m_pBtnRepairSection->setObjectName(QStringLiteral("btnRepairSection"));
    grid->addWidget(m_pBtnRepairSection, 4, 4);
    return m_pGroupBoxSection;
}

void HvrFileRepairDlg::retranslateUi()
{
    setWindowTitle(tr("文件修复"));
    m_pLabelSrcFile->setText(tr("源文件："));
    m_pBtnSeekSrcFile->setText(tr("···"));
    m_pGroupBoxSection->setTitle(tr("剖面修复"));
    m_pLabelCurrSectionSum->setText(tr("当前剖面数："));
    // The positions follow SectionNames. The texts are written out one by one because the
    // translation tools collect literals inside tr, not strings put together at run time.
    m_repairLabels.at(0)->setText(tr("修复后剖面12："));
    m_repairLabels.at(1)->setText(tr("修复后剖面13："));
    m_repairLabels.at(2)->setText(tr("修复后剖面23："));
    m_repairLabels.at(3)->setText(tr("修复后剖面14："));
    m_repairLabels.at(4)->setText(tr("修复后剖面24："));
    m_repairLabels.at(5)->setText(tr("修复后剖面34："));
    m_pBtnRepairSection->setText(tr("启动更改"));
    m_pBtnExit->setText(tr("退出"));
}

// The path is only kept here; repairFile passes it to the guard, and a target that is this file is
// reported as already open in the program.
void HvrFileRepairDlg::setOpenFilePath(const QString &path)
{
    m_openFilePath = path;
}

// Replaces the dialog's own prompts for the file choice, the warning and the question before a
// file is replaced. The object is used through this pointer later on, so it must not be null and
// has to live as long as the dialog may ask something.
void HvrFileRepairDlg::setPrompts(Prompts *prompts)
{
    m_prompts = prompts;
}

// Every show starts without a source.
void HvrFileRepairDlg::showEvent(QShowEvent *event)
{
    for (QLineEdit *edit : findChildren<QLineEdit *>())
        edit->clear();
    {
        // Going back from six sections to three would otherwise run the index slot, which fills
        // the combos from the header of the previous source.
        const QSignalBlocker blocker(m_pCBoxCurrSectionSum);
        m_pCBoxCurrSectionSum->setCurrentIndex(0);
    }
    m_pCBoxCurrSectionSum->setEnabled(false);
    for (QComboBox *combo : qAsConst(m_repairCombos)) {
        combo->clear();
        combo->setCurrentIndex(-1);
    }
    m_secCntIndex = -1;
    m_pProgressBar->setValue(0);
    // Stays disabled until a source has passed its checks, so a repair cannot start with the empty
    // header and the empty path set here.
    m_pBtnRepairSection->setEnabled(false);
    m_fileHeader = FileHeader();
    m_pTextEditRemind->clear();
    QDialog::showEvent(event);
}

void HvrFileRepairDlg::changeEvent(QEvent *event)
{
    // The event arrives when a translator is installed or removed. Texts already appended to the
    // log keep the language they were written in.
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        update();
        return;
    }
    QDialog::changeEvent(event);
}

bool HvrFileRepairDlg::isOriginalFile(const FileHeader &header)
{
    return FileOperation::isOriginalFile(header);
}

bool HvrFileRepairDlg::isSingleFile(const FileHeader &header)
{
    // The instrument kind is told by the version text in the header, in upper or lower case.
    return header.version().contains(QLatin1String("SINGLE"), Qt::CaseInsensitive);
}

QString HvrFileRepairDlg::showFileInfo(const QString &path, const FileHeader &header) const
{
    const QChar lineEnd = QLatin1Char('\n');
    // The header holds the tube count less two, so a stored 1 is shown as 3. Widening to 64 bits
    // first keeps the addition from overflowing on a damaged header.
    return tr("文件 \"%1\" 信息：").arg(path) + lineEnd + tr("是否原始文件：")
           + (isOriginalFile(header) ? tr("是") : tr("否")) + lineEnd + tr("声测管数：")
           + QString::number(qint64(header.soundPipeCount()) + 2) + lineEnd + tr("剖面数：")
           + QString::number(header.sectionCount()) + lineEnd;
}

// A chosen source replaces the previous one only after every check passed.
void HvrFileRepairDlg::on_btnSeekSrcFile_clicked()
{
    const QString filter = QStringLiteral("%1 (*%2)").arg(tr("声波仪数据文件"), QStringLiteral(".tmu"));
    const QString path = m_prompts->fileToOpen(tr("打开文件"), desktopOrHomeFolder(), filter);
    // A cancelled choice gives an empty path; it leaves the previous source and the log as they
    // are.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    if (!FileCheck::isFileCorrect(path)) {
        m_prompts->warning(tr("提示"), tr("文件不完整或者格式不正确！"), tr("确定"));
        return;
    }
    // Read into a local header, so that a failed or short read leaves m_fileHeader matching the
    // path still shown.
    FileHeader header;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.read(header.data(), FILE_HEAD_SIZE) != FILE_HEAD_SIZE)
        return onRepairInfoPrompt(tr("读取文件头失败！"));
    if (isSingleFile(header))
        return onRepairInfoPrompt(tr("不支持单孔声波仪文件！"));

    m_fileHeader = header;
    m_pLEditSrcFile->setText(path);
    onRepairInfoPrompt(showFileInfo(path, header));
    // The unsigned comparison sends a negative count to the six-section entry: 3 gives index 0, 4
    // gives index 1, and -1 becomes a huge number and gives index 1.
    m_secCntIndex = quint32(header.sectionCount()) < 4 ? 0 : 1;
    // m_secCntIndex is set beforehand, so the slot run by this call finds its index unchanged and
    // returns. The combos are then filled once by the explicit call, which is also needed when the
    // index stays the same and no signal is sent.
    m_pCBoxCurrSectionSum->setCurrentIndex(m_secCntIndex);
    fillSectionCombos();
    m_pBtnRepairSection->setEnabled(true);
    m_pCBoxCurrSectionSum->setEnabled(true);
}

void HvrFileRepairDlg::on_cBoxCurrSectionSum_currentIndexChanged(int index)
{
    qDebug("剖面数更改 m_secCntIndex,   index... %d, %d", m_secCntIndex, index);
    // Covers the index that on_btnSeekSrcFile_clicked has already recorded; only a change made by
    // the user goes on and resets the combos to their presets.
    if (index == m_secCntIndex)
        return;
    m_secCntIndex = index;
    fillSectionCombos();
}

// Every target combo lists the sections the source has; the presets keep
// each section where it is, and a target section the source lacks starts as
// a copy of one it has (1-4, 2-4, 3-4 of a three-section source as 1-2, 1-3,
// 2-3), so that every copy holds measured sections only.
void HvrFileRepairDlg::fillSectionCombos()
{
    const int listed = sourceSections(m_fileHeader.sectionCount());
    const bool six = m_pCBoxCurrSectionSum->currentIndex() != 0;
    const QStringList names = sectionNames();
    for (int section = 0; section < MAX_SECTIONS; ++section) {
        QComboBox *combo = m_repairCombos.at(section);
        combo->clear();
        combo->addItems(names.mid(0, listed));
        const bool used = section < ThreeSections || six;
        combo->setEnabled(used);
        // The remainder wraps the missing sections round to the start of the list: with four
        // listed, section 3 keeps itself, 4 takes 0 and 5 takes 1. A combo that is not used has no
        // selection, which reaches the map as -1.
        combo->setCurrentIndex(used ? section % listed : -1);
    }
}

void HvrFileRepairDlg::on_btnRepairSection_clicked()
{
    const int newCount = m_pCBoxCurrSectionSum->currentIndex() == 0 ? ThreeSections : MAX_SECTIONS;
    // Only 3 or 6 can be written, so a source with 4 or 5 sections counts as changed whatever the
    // user picks.
    const bool countChanged = newCount != m_fileHeader.sectionCount();
    if (countChanged)
        qDebug("剖面数改变!");
    SectionRemap::SectionMap map;
    bool identity = true;
    for (int section = 0; section < MAX_SECTIONS; ++section) {
        map[section] = m_repairCombos.at(section)->currentIndex();
        // Entries from newCount on do not count, as their combos are disabled and hold -1. For a
        // three-section source kept at three, the map 0, 1, 2, -1, -1, -1 is therefore an identity
        // and nothing is written.
        identity = identity && (section >= newCount || map[section] == section);
    }
    if (!countChanged && identity)
        return onRepairInfoPrompt(tr("用户设置与原始文件一致，无需启动修复！"));
    repairFile(newCount, map);
}

// Same order as the section index, since the combos take the first names of this list and
// copiesText looks names up by index.
QStringList HvrFileRepairDlg::sectionNames()
{
    return {tr("1-2"), tr("1-3"), tr("2-3"), tr("1-4"), tr("2-4"), tr("3-4")};
}

void HvrFileRepairDlg::repairFile(int newCount, const SectionRemap::SectionMap &map)
{
    // The guard carries what the repair must respect about its target: the file open in the
    // program, and the user's answer before an existing file is replaced.
    const FileToolGuard guard{
        m_openFilePath, [this](const QString &fileName) { return m_prompts->mayReplace(windowTitle(), fileName); }};
    const SectionRemap remap(newCount, map);
    // The source goes in by the path in the read-only field; the header kept in the dialog only
    // served the choice of sections. The callback moves the progress bar in percent, matching its
    // range of 0 to 100.
    const FileToolResult result =
        remap.repair(m_pLEditSrcFile->text(), guard, [this](int percent) { m_pProgressBar->setValue(percent); });
    onRepairInfoPrompt(result.ok() ? tr("修复完成，已写入：%1").arg(result.file) + copiesText(remap)
                                   : failureText(result));
}

// A copied section looks like a measurement in the written file: the log
// is where the user learns which ones are not.
QString HvrFileRepairDlg::copiesText(const SectionRemap &remap)
{
    const QList<SectionRemap::Copy> copies = remap.copies();
    if (copies.isEmpty())
        return QString();
    const QStringList names = sectionNames();
    QString text = QLatin1Char('\n') + tr("以下剖面是复制的，不是测量数据：");
    // Each line shows the target first: a copy with target 3 and source 0 reads "1-4 ← 1-2".
    for (const SectionRemap::Copy &copy : copies)
        text += QLatin1Char('\n') + QStringLiteral("%1 ← %2").arg(names.at(copy.target), names.at(copy.source));
    return text;
}

QString HvrFileRepairDlg::failureText(const FileToolResult &result) const
{
    switch (result.code) {
    case FileToolResult::SourceMissing:
        return tr("原始文件不存在！");
    case FileToolResult::SourceUnreadable:
        return WriteFailure::withReason(tr("打开原始文件失败！"), result.reason);
    case FileToolResult::SourceIncomplete:
        return tr("原始文件不完整！");
    case FileToolResult::ImplausibleDepth:
        return tr("原始文件已损坏：%1").arg(result.reason);
    case FileToolResult::InvalidSections:
        return tr("剖面设置无效！");
    case FileToolResult::TargetIsSource:
        return tr("目标文件与所选文件相同：%1").arg(result.file);
    case FileToolResult::TargetIsOpenFile:
        return tr("目标文件已在程序中打开：%1").arg(result.file);
    case FileToolResult::Kept:
        return tr("没有写入：已保留原有的文件 %1").arg(result.file);
    // Takes every code without a case of its own and words it as a failed write, so a new code
    // with another meaning needs its own case above.
    default:
        return WriteFailure::withReason(tr("文件写入失败：%1").arg(result.file), result.reason);
    }
}

void HvrFileRepairDlg::onRepairInfoPrompt(const QString &strInfo)
{
    // append starts a new paragraph, so earlier messages stay readable until the next show clears
    // the log. The method returns nothing, which lets the slots report and leave in one return
    // statement.
    m_pTextEditRemind->append(strInfo);
}
