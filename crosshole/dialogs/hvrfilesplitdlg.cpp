#include "hvrfilesplitdlg.h"

#include "filecheck.h"
#include "readonlyfield.h"
#include "retranslatedtexts.h"
#include "settings.h"
#include "singleholemerge.h"
#include "singleholesplit.h"
#include "storedsingleholefile.h"
#include "writefailure.h"

#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

constexpr int DialogWidth = 520;
constexpr int DialogHeight = 500;

QLineEdit *createDepthEdit(QWidget *parent, const char *objectName, bool editable)
{
    auto *edit = new QLineEdit(QStringLiteral("0"), parent);
    edit->setObjectName(QLatin1String(objectName));
    setFieldReadOnly(edit, !editable);
    return edit;
}

QPushButton *createButton(QWidget *parent, const char *objectName)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(objectName));
    return button;
}

// A depth field of a record: unsigned mm shown in m.
QString depthText(qint32 depth)
{
    return QString::number(float(quint32(depth)) / 1000.0f, 'f', 2);
}

} // namespace

HvrFileSplitDlg::HvrFileSplitDlg(QWidget *parent)
    : QDialog(parent)
    , m_dialogPrompts(this)
    , m_prompts(&m_dialogPrompts)
{
    setObjectName(QStringLiteral("HvrFileSplitDlg"));
    initialize();
}

void HvrFileSplitDlg::initialize()
{
    initFileList();
    initUi();
    initConnections();
}

void HvrFileSplitDlg::initFileList()
{
    m_strFilePath.clear();
    m_strFileList = QStringList();
    for (int slot = 0; slot < SingleHoleMerge::SlotCount; ++slot)
        m_strFileList.append(QString());
}

void HvrFileSplitDlg::initUi()
{
    m_texts = RetranslatedTexts::of(this);
    m_texts->title(QT_TR_NOOP("文件分割与合并"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setFixedSize(DialogWidth, DialogHeight);
    auto *tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("tabWidget"));
    tabs->setFixedSize(DialogWidth, DialogHeight);
    tabs->addTab(createSplitTab(), QString());
    tabs->addTab(createMergeTab(), QString());
    m_texts->add([this, tabs] {
        tabs->setTabText(0, tr("分割"));
        tabs->setTabText(1, tr("合并"));
    });
}

QLabel *HvrFileSplitDlg::label(QWidget *page, const char *text)
{
    return m_texts->text(new QLabel(page), text);
}

QPushButton *HvrFileSplitDlg::button(QWidget *page, const char *objectName, const char *text)
{
    return m_texts->text(createButton(page, objectName), text);
}

QWidget *HvrFileSplitDlg::createSplitTab()
{
    auto *page = new QWidget;
    m_pLabelSelectedFile = new QLabel(page);
    m_pLabelSelectedFile->setObjectName(QStringLiteral("labelSelectedFile"));
    m_texts->add([this] { showSplitFileName(); });
    m_pEdtBeginDepth = createDepthEdit(page, "edtBeginDepth", false);
    m_pEdtEndDepth = createDepthEdit(page, "edtEndDepth", false);
    m_pEdtTotalDepth = createDepthEdit(page, "edtTotalDepth", false);
    m_pEdtBeginDepth2 = createDepthEdit(page, "edtBeginDepth2", true);
    m_pEdtEndDepth2 = createDepthEdit(page, "edtEndDepth2", true);
    m_pEdtTotalDepth2 = createDepthEdit(page, "edtTotalDepth2", false);
    m_pSplitLog = new QTextEdit(page);
    m_pSplitLog->setObjectName(QStringLiteral("textEditSplitLog"));
    m_pSplitLog->setReadOnly(true);
    m_pSplitLog->setMinimumWidth(400);

    auto *grid = new QGridLayout;
    grid->addWidget(label(page, QT_TR_NOOP("分割文件:")), 0, 0);
    grid->addWidget(button(page, "btnSelFile", QT_TR_NOOP("选择")), 0, 1);
    grid->addWidget(m_pLabelSelectedFile, 0, 2);
    grid->addWidget(label(page, QT_TR_NOOP("开始深度(m):")), 1, 0);
    grid->addWidget(m_pEdtBeginDepth, 1, 1);
    grid->addWidget(m_pEdtBeginDepth2, 1, 2);
    grid->addWidget(label(page, QT_TR_NOOP("结束深度(m):")), 2, 0);
    grid->addWidget(m_pEdtEndDepth, 2, 1);
    grid->addWidget(m_pEdtEndDepth2, 2, 2);
    grid->addWidget(label(page, QT_TR_NOOP("总长深度(m):")), 3, 0);
    grid->addWidget(m_pEdtTotalDepth, 3, 1);
    grid->addWidget(m_pEdtTotalDepth2, 3, 2);
    grid->addWidget(m_pSplitLog, 4, 0, 2, 3);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(button(page, "btnNo", QT_TR_NOOP("取消")));
    buttons->addWidget(button(page, "btnYes", QT_TR_NOOP("确认")));
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    return page;
}

QWidget *HvrFileSplitDlg::createMergeTab()
{
    auto *page = new QWidget;
    auto *grid = new QGridLayout;
    for (int slot = 0; slot < SingleHoleMerge::SlotCount; ++slot) {
        auto *name = new QLabel(page);
        m_texts->add([name, slot] { name->setText(tr("合并文件%1:").arg(slot + 1)); });
        name->setFixedWidth(80);
        auto *choose = m_texts->text(new QPushButton(page), QT_TR_NOOP("选择"));
        choose->setObjectName(QStringLiteral("btnSelFileList_%1").arg(slot + 1));
        choose->setFixedWidth(120);
        auto *chosen = new QLabel(page);
        chosen->setObjectName(QStringLiteral("labelFileList_%1").arg(slot + 1));
        m_slotLabels.append(chosen);
        m_texts->add([this, slot] { showMergeFileName(slot); });
        grid->addWidget(name, slot, 0);
        grid->addWidget(choose, slot, 1);
        grid->addWidget(chosen, slot, 2);
    }
    m_pMergeLog = new QTextEdit(page);
    m_pMergeLog->setObjectName(QStringLiteral("textEditMergeLog"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(button(page, "btnCancle", QT_TR_NOOP("取消")));
    buttons->addWidget(button(page, "btnConfirm", QT_TR_NOOP("确认")));
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(label(page, QT_TR_NOOP("请从小到大依次选择需要合并的文件")));
    layout->addLayout(grid);
    layout->addWidget(m_pMergeLog);
    layout->addLayout(buttons);
    return page;
}

void HvrFileSplitDlg::initConnections()
{
    QMetaObject::connectSlotsByName(this);
    for (int slot = 0; slot < SingleHoleMerge::SlotCount; ++slot) {
        const auto *button = findChild<QPushButton *>(QStringLiteral("btnSelFileList_%1").arg(slot + 1));
        connect(button, &QPushButton::clicked, this, &HvrFileSplitDlg::onButtonClicked);
    }
}

void HvrFileSplitDlg::reset()
{
    for (QLineEdit *edit : {m_pEdtBeginDepth, m_pEdtEndDepth, m_pEdtTotalDepth, m_pEdtBeginDepth2, m_pEdtEndDepth2,
                            m_pEdtTotalDepth2})
        edit->setText(QStringLiteral("0"));
    m_pSplitLog->clear();
    m_pMergeLog->clear();
    initFileList();
    showSplitFileName();
    for (int slot = 0; slot < m_slotLabels.size(); ++slot)
        showMergeFileName(slot);
}

void HvrFileSplitDlg::showSplitFileName()
{
    const QFileInfo info(m_strFilePath);
    m_pLabelSelectedFile->setText(m_strFilePath.isEmpty() ? tr("当前未选择文件")
                                                          : info.completeBaseName() + QLatin1Char('.') + info.suffix());
}

void HvrFileSplitDlg::showMergeFileName(int slot)
{
    const QString &path = m_strFileList.at(slot);
    m_slotLabels.at(slot)->setText(path.isEmpty() ? tr("未选择文件")
                                                  : QFileInfo(path).completeBaseName() + QStringLiteral(".tmu"));
}

void HvrFileSplitDlg::setOpenFilePath(const QString &path)
{
    m_openFilePath = path;
}

void HvrFileSplitDlg::setPrompts(Prompts *prompts)
{
    m_prompts = prompts;
}

QString HvrFileSplitDlg::chooseFile()
{
    const QString path =
            m_prompts->fileToOpen(tr("打开文件"), lastOpenFolderOrDesktop(), QStringLiteral("tmu(*.tmu)"));
    return QFileInfo(path).isFile() ? path : QString();
}

FileToolGuard HvrFileSplitDlg::outputGuard()
{
    return {m_openFilePath, [this](const QString &fileName) { return m_prompts->mayReplace(windowTitle(), fileName); }};
}

void HvrFileSplitDlg::showVersionRefusal()
{
    showError(tr("本功能仅支持存储式声波数据！"));
}

void HvrFileSplitDlg::showError(const QString &text)
{
    m_prompts->message(Prompts::Tone::Critical, tr("错误"), text, QString());
}

// A chosen file replaces the previous one only when it was read whole and
// passed the version test; anything else leaves the previous choice as it was.
void HvrFileSplitDlg::on_btnSelFile_clicked()
{
    const QString path = chooseFile();
    if (path.isEmpty())
        return;
    FileHeader header;
    QList<WaveGroupPtr> groups;
    DepthDamage damage;
    switch (StoredSingleHoleFile::read(path, &header, &groups, &damage)) {
    case StoredSingleHoleFile::Read:
        break;
    case StoredSingleHoleFile::ImplausibleDepth:
        showFailure(FileToolResult::implausibleDepth(path, damage));
        return;
    case StoredSingleHoleFile::CannotOpen:
        return;
    case StoredSingleHoleFile::ShortHeader:
    case StoredSingleHoleFile::OtherKind:
        showVersionRefusal();
        return;
    case StoredSingleHoleFile::RecordUnreadable:
        showError(tr("无法完整读取文件：%1").arg(path));
        return;
    }
    m_strFilePath = path;
    m_fileHeader = header;
    m_waveGroupList = groups;
    showSplitFile();
    setLastOpenFilePath(QFileInfo(path).absolutePath());
}

void HvrFileSplitDlg::showSplitFile()
{
    const SingleHoleSplit::Ends ends = SingleHoleSplit::endsOf(m_waveGroupList);
    m_pEdtEndDepth->setText(depthText(ends.deepest));
    m_pEdtBeginDepth->setText(depthText(ends.shallowest));
    m_pEdtTotalDepth->setText(QString::number(
        float(quint32(ends.deepest)) / 1000.0f - float(quint32(ends.shallowest)) / 1000.0f, 'f', 2));
    showSplitFileName();
}

void HvrFileSplitDlg::on_edtBeginDepth2_editingFinished()
{
    updateSplitLength();
}

void HvrFileSplitDlg::on_edtEndDepth2_editingFinished()
{
    updateSplitLength();
}

void HvrFileSplitDlg::updateSplitLength()
{
    const float length = m_pEdtEndDepth2->text().toFloat() - m_pEdtBeginDepth2->text().toFloat();
    m_pEdtTotalDepth2->setText(QString::number(length, 'f', 1));
}

void HvrFileSplitDlg::on_btnYes_clicked()
{
    const auto refuse = [this](const QString &text) {
        m_prompts->information(tr("提示"), text);
    };
    if (m_strFilePath.isEmpty())
        return refuse(tr("当前未选择要被分割的文件！"));
    const QString begin = m_pEdtBeginDepth2->text();
    const QString end = m_pEdtEndDepth2->text();
    if (begin == QLatin1String("0") && end == QLatin1String("0"))
        return refuse(tr("开始深度和结束深度不能同时为0！"));
    const qint64 beginMm = SingleHoleSplit::depthMm(begin);
    const qint64 endMm = SingleHoleSplit::depthMm(end);
    if (beginMm > endMm)
        return refuse(tr("开始深度不能大于结束深度"));

    const FileToolResult result =
        SingleHoleSplit::write(m_strFilePath, m_fileHeader, m_waveGroupList, beginMm, endMm, outputGuard());
    if (result.ok())
        m_pSplitLog->append(result.file);
    else if (result.code == FileToolResult::Kept)
        m_pSplitLog->append(keptText(result.file));
    else
        showFailure(result);
}

void HvrFileSplitDlg::on_btnNo_clicked()
{
    reject();
}

void HvrFileSplitDlg::onButtonClicked()
{
    const auto *button = qobject_cast<QPushButton *>(sender());
    if (!button)
        return;
    bool numbered = false;
    const int slot = button->objectName().section(QLatin1Char('_'), -1).toInt(&numbered) - 1;
    if (!numbered || slot < 0 || slot >= SingleHoleMerge::SlotCount)
        return;
    const QString path = chooseFile();
    QFile file(path);
    if (path.isEmpty() || !FileCheck::isRegularFile(path) || !file.open(QIODevice::ReadOnly))
        return;
    FileHeader header;
    if (StoredSingleHoleFile::readHeader(&file, &header) != StoredSingleHoleFile::Read)
        return showVersionRefusal();
    m_strFileList[slot] = path;
    showMergeFileName(slot);
}

void HvrFileSplitDlg::on_btnConfirm_clicked()
{
    if (m_strFileList.size() - m_strFileList.count(QString()) < 2) {
        m_prompts->warning(tr("警告"), tr("请选择2个以上文件！"), QString());
        return;
    }
    const QString target = SingleHoleMerge::targetName(m_strFileList);
    const FileToolResult result = SingleHoleMerge::merge(m_strFileList, target, outputGuard());
    if (result.code == FileToolResult::Kept)
        return m_pMergeLog->append(keptText(target));
    if (result.code == FileToolResult::TargetNotRegular)
        return showError(tr("无法删除已存在的目标文件！"));
    if (result.code == FileToolResult::CannotCreate)
        return showError(WriteFailure::withReason(tr("无法创建合并文件：%1").arg(result.file), result.reason));
    if (!result.ok())
        return showFailure(result);
    initFileList();
    m_pMergeLog->append(tr("合并成功！\n") + target);
}

void HvrFileSplitDlg::on_btnCancle_clicked()
{
    reject();
}

QString HvrFileSplitDlg::keptText(const QString &fileName)
{
    return tr("没有写入：已保留原有的文件 %1").arg(fileName);
}

void HvrFileSplitDlg::showFailure(const FileToolResult &result)
{
    switch (result.code) {
    case FileToolResult::TargetIsSource:
        return showError(tr("目标文件与所选文件相同：%1").arg(result.file));
    case FileToolResult::TargetIsOpenFile:
        return showError(tr("目标文件已在程序中打开：%1").arg(result.file));
    case FileToolResult::SourceMissing:
    case FileToolResult::SourceUnreadable:
    case FileToolResult::SourceIncomplete:
        return showError(tr("无法完整读取文件：%1").arg(result.file));
    case FileToolResult::ImplausibleDepth:
        return showError(tr("文件 %1 已损坏：%2").arg(result.file, result.reason));
    default:
        return showError(WriteFailure::withReason(tr("文件写入失败：%1").arg(result.file), result.reason));
    }
}
