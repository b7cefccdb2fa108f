/*
 * Carries a data file between the disk and the open file, and tells the user through m_prompts
 * what stands in the way. Opening goes in steps: examine() classifies the file, looks for an
 * unfinished save and reads the records; settle() deals with that save and examines again if the
 * file has changed; load() then fills the open file. Saving goes through save(), which compares
 * the header's source and the disk stamp before a FileSaver writes. The stamp taken at reading
 * ties these together, as it shows whether the disk still holds what was read.
 */
#include "fileroad.h"

#include "fileoperation.h"
#include "loadedrecords.h"
#include "openfile.h"
#include "originalcopy.h"
#include "settings.h"
#include "userprompts.h"
#include "versiontext.h"
#include "writefailure.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {

constexpr char tmuSuffix[] = ".tmu";
constexpr qint64 Megabyte = 1024 * 1024;
// The depths a notice of left-out points names; it counts them all.
constexpr int LeftOutDepthsNamed = 20;
constexpr double MillimetresPerMetre = 1000.0;

using Recovery = RollbackJournal::Recovery;

// Special shares the text after the switch. Without a default label the compiler can warn when an
// enumerator is added and has no text here.
QString placeText(RollbackJournal::Place place)
{
    switch (place) {
    case RollbackJournal::Place::Fifo:
        return FileRoad::tr("一个命名管道");
    case RollbackJournal::Place::Folder:
        return FileRoad::tr("一个文件夹");
    case RollbackJournal::Place::Device:
        return FileRoad::tr("一个设备文件");
    case RollbackJournal::Place::Socket:
        return FileRoad::tr("一个套接字");
    case RollbackJournal::Place::SymbolicLink:
        return FileRoad::tr("一个符号链接");
    case RollbackJournal::Place::Special:
        break;
    }
    return FileRoad::tr("一个特殊文件");
}

// The two read-only cases tell the user what to do, while the last text gives the system's reason.
// For a read-only folder both files must be copied together, because the data file cannot be
// restored without its journal.
QString cannotApplyText(const QString &fileName, const QString &journal, const RollbackJournal::Report &report)
{
    switch (report.obstacle) {
    case RollbackJournal::Obstacle::FolderReadOnly:
        return FileRoad::tr("文件 %1 的一次保存没有完成，留下了 %2；因为文件夹是只读的，无法用它恢复文件："
                            "请把这两个文件一起复制到可写的文件夹中，再从那里打开。")
            .arg(fileName, journal);
    case RollbackJournal::Obstacle::FileReadOnly:
        return FileRoad::tr("文件 %1 的一次保存没有完成，留下了 %2；因为文件是只读的，无法用它恢复文件："
                            "请允许写入该文件后再打开。")
            .arg(fileName, journal);
    case RollbackJournal::Obstacle::SystemError:
        break;
    }
    return FileRoad::tr("文件 %1 的一次保存没有完成，留下了 %2；无法用它恢复文件：%3")
        .arg(fileName, journal, WriteFailure::reason(report.systemReason));
}

// Each text ends in a comma, since setAsideText() appends the sentence that says where the journal
// is now. A new text must end the same way.
QString unusableText(const QString &fileName, const RollbackJournal::Report &report)
{
    switch (report.unusable) {
    case RollbackJournal::Unusable::NotOfThisFile:
        break;
    case RollbackJournal::Unusable::OtherUser:
        return FileRoad::tr("文件 %1 旁的保存日志属于用户 %2，该用户无权写入此文件，日志不可能来自此文件的保存，"
                            "没有使用。文件未被改动，")
            .arg(fileName, report.journalOwner);
    case RollbackJournal::Unusable::CutAfterWriting:
        return FileRoad::tr("文件 %1 旁有一次未完成的保存留下的日志，但日志不完整，而文件已有部分被那次保存改写，"
                            "无法恢复为保存前的内容。文件没有再被改动，可能含有那次保存的一部分，")
            .arg(fileName);
    }
    return FileRoad::tr("文件 %1 旁有一次未完成的保存留下的日志，但它与文件现在的内容不符"
                        "（属于别的文件或较早的内容，或已损坏），没有使用。文件未被改动，")
        .arg(fileName);
}

QString setAsideText(const QString &fileName, const RollbackJournal::Report &report)
{
    const QString kept = QDir::toNativeSeparators(report.keptAs);
    // Equal names mean that the journal could not be moved away. It still occupies the name an
    // in-place save needs, so the text adds that saving is blocked until it is deleted.
    if (report.keptAs == report.journalName)
        return unusableText(fileName, report)
               + FileRoad::tr("日志无法移走，仍在 %1；在它被删除之前，文件不能在原处保存。").arg(kept);
    return unusableText(fileName, report) + FileRoad::tr("日志保留为 %1。").arg(kept);
}

// Empty when the user need not know: nothing was there, or the file holds
// what it held before the unfinished save, which never touched it.
QString unfinishedSaveText(const QString &fileName, const RollbackJournal::Report &report)
{
    const QString journal = QDir::toNativeSeparators(report.journalName);
    switch (report.outcome) {
    case Recovery::NoJournal:
    case Recovery::NothingToApply:
    case Recovery::Discarded:
        break;
    case Recovery::Recovered:
        return FileRoad::tr("文件 %1 的上一次保存没有完成，文件已恢复为那次保存之前的内容。").arg(fileName);
    case Recovery::SetAside:
        return setAsideText(fileName, report);
    case Recovery::NotAJournal:
        return FileRoad::tr("%1 是%2，不是保存日志；它和文件都没有被改动，文件照常打开。"
                            "要在原处保存文件，请先删除或改名 %1。")
            .arg(journal, placeText(report.place));
    case Recovery::BeingSaved:
        return FileRoad::tr("文件 %1 正在被另一个程序保存，没有打开。请等它保存完毕再打开。").arg(fileName);
    case Recovery::CannotApply:
        return cannotApplyText(fileName, journal, report);
    }
    return QString();
}

QString readFailureText(const QString &fileName, const QString &systemError)
{
    return WriteFailure::withReason(FileRoad::tr("文件 %1 读取失败，文件未打开！").arg(fileName), systemError);
}

// A journal that did not fit or could not be created names its own cause, and
// so does a folder that is gone.
QString saveFailureText(const QString &fileName, const FileSaver &saver)
{
    const QString failed = FileRoad::tr("文件 %1保存失败!").arg(fileName);
    const QString folder = QFileInfo(fileName).absolutePath();
    // The missing folder is tested first, because it would also keep the journal from being
    // created, and the later texts would then name a consequence instead of the cause.
    if (!QFileInfo(folder).isDir())
        return failed + QLatin1Char('\n')
               + FileRoad::tr("文件所在的文件夹 %1 已不存在。窗口中的数据都还在；文件夹回来后（例如重新接上存储设备），"
                              "可以再次保存。")
                     .arg(QDir::toNativeSeparators(folder));
    const qint64 needed = saver.journalSpaceNeeded();
    // The need is rounded up to whole megabytes: 1 byte reads as 1 MB and 1048577 bytes as 2 MB,
    // so the text does not ask for 0 MB.
    if (needed > 0)
        return failed + QLatin1Char('\n')
               + FileRoad::tr("磁盘剩余空间不足，无法写入保存日志：需要 %1 MB").arg((needed + Megabyte - 1) / Megabyte);
    // If the journal is not at fault, the saver's error is reason enough; otherwise the text first
    // explains what the journal is for and where it should go.
    if (!saver.journalNotCreated())
        return WriteFailure::withReason(failed, saver.errorString());
    const QString journal = RollbackJournal::journalName(fileName);
    const QString needs = FileRoad::tr("在原处保存要先在文件所在的文件夹 %1 中建立保存日志 %2"
                                       "（保存中断时用它恢复文件），但无法建立。")
                              .arg(QDir::toNativeSeparators(QFileInfo(journal).absolutePath()),
                                   QDir::toNativeSeparators(journal));
    return WriteFailure::withReason(failed + QLatin1Char('\n') + needs, saver.errorString());
}

} // namespace

FileRoad::FileRoad(UserPrompts *prompts)
    : m_prompts(prompts)
{
}

// Returns an empty name when the user cancels or names a file that does not exist. The folder is
// remembered only once an existing file was chosen.
QString FileRoad::chooseFileToOpen()
{
    const QString filter = QStringLiteral("%1 (*%2)").arg(tr("声波仪数据文件"), QLatin1String(tmuSuffix));
    const QString fileName = m_prompts->fileToOpen(tr("打开文件"), lastOpenFolderOrDesktop(), filter);
    const QFileInfo chosen(fileName);
    if (fileName.isEmpty() || !chosen.exists())
        return QString();
    setLastOpenFilePath(chosen.absolutePath());
    return fileName;
}

// Returns false at the first check that refuses the file. True does not yet mean that the records
// are there: for a file that must first be restored, examined->read stays false and settle() has
// to finish the work.
bool FileRoad::examine(const QString &fileName, Examined *examined)
{
    *examined = Examined();
    examined->fileName = fileName;
    // Noted before the disk is looked at, so a save that runs between here and settle() shows up
    // as a different count.
    examined->savesBefore = m_saves;
    examined->file = classify(fileName);
    RollbackJournal::Recovery journal = Recovery::NoJournal;
    if (!isLoadable(fileName, examined->file) || refuseUnfinishedSave(fileName, &journal)
        || refuseCrackDepth(examined->file))
        return false;
    // A file that a save cut short left part-way is read once it holds its
    // old bytes again.
    return journal == Recovery::Recovered || read(examined);
}

// Call it after examine() has returned true and before load(). When it returns true,
// examined->read is set and the records can be loaded.
bool FileRoad::settle(Examined *examined)
{
    // Done before the stamps are compared, since a recovery can rewrite the file and records read
    // earlier would then be out of date.
    if (!settleUnfinishedSave(examined->fileName))
        return false;
    // A file saved on the same second of a file system that keeps whole
    // seconds would keep its stamp.
    const bool saved = examined->savesBefore != m_saves;
    // A file awaiting recovery has not been read yet and so goes on to examine() as well. With a
    // count of 4 noted and 5 now, the file is read again even if its stamp is equal.
    if (examined->read && !saved && stampOf(examined->fileName) == examined->stamp)
        return true;
    // The name is copied because examine() takes it by reference and resets *examined first;
    // handing over examined->fileName itself would empty the name before it is used.
    const QString fileName = examined->fileName;
    qDebug("文件在检查之后有了变化，重新检查 ... %s", qPrintable(fileName));
    return examine(fileName, examined) && examined->read;
}

// Sets examined->read only after the file was opened, its records were read whole and their values
// were found plausible, so a failure part-way leaves it false.
bool FileRoad::read(Examined *examined)
{
    // The stamp is taken before the file is opened. A change during reading then makes it differ
    // from the stamp in settle(); taken afterwards, it would vouch for bytes that were not read.
    examined->stamp = stampOf(examined->fileName);
    FileOperation reader;
    if (!reader.openFile(examined->fileName, FileOperation::ExamineMode, FileOperation::RecordFileType, nullptr)) {
        // An empty error string is taken to mean that the contents were refused and not that
        // reading failed, which decides between the two texts.
        showFileProblem(reader.errorString().isEmpty() ? tr("文件不完整或者格式不正确！")
                                                       : readFailureText(examined->fileName, reader.errorString()));
        return false;
    }
    examined->header = reader.loadedHeader();
    examined->raw = reader.isOriginalFile();
    examined->stored = readStoredRecords(&reader);
    reader.closeFile();
    if (!examined->stored.whole) {
        showFileProblem(readFailureText(examined->fileName, reader.errorString()));
        return false;
    }
    if (refuseImplausibleValue(*examined))
        return false;
    examined->read = true;
    return true;
}

// The text and the permission are separate: a recovered file is reported to the user and still
// opened, so the caller must go by the return value and not by whether something was shown.
bool FileRoad::settleUnfinishedSave(const QString &fileName)
{
    const RollbackJournal::Report report = RollbackJournal::recover(fileName);
    const QString text = unfinishedSaveText(fileName, report);
    if (!text.isEmpty())
        showFileProblem(text);
    return report.allowsOpening();
}

// Speaks up only when the file may not be opened. Notices that do not stop the opening are left to
// settleUnfinishedSave(), so the user does not read them twice.
bool FileRoad::refuseUnfinishedSave(const QString &fileName, RollbackJournal::Recovery *outcome)
{
    const RollbackJournal::Report report = RollbackJournal::inspect(fileName);
    *outcome = report.outcome;
    if (report.allowsOpening())
        return false;
    showFileProblem(unfinishedSaveText(fileName, report));
    return true;
}

// Keeps the head beside the kind, so isLoadable() judges the same head that decided the kind.
FileRoad::Classification FileRoad::classify(const QString &fileName)
{
    Classification file;
    file.head = FileCheck::readHead(fileName);
    file.kind = classifyFile(file.head, &file.newerStorage);
    return file;
}

bool FileRoad::refuseCrackDepth(const Classification &file)
{
    if (file.kind != FileKind::CrackDepth)
        return false;
    m_prompts->information(tr("提示"), tr("检测到超声波测浅裂缝文件，用户可直接使用主机软件进行分析！"));
    return true;
}

// An empty name fails without a message. The other causes are tested in the order missing,
// unreadable, malformed, and the user is told the first that applies.
bool FileRoad::isLoadable(const QString &fileName, const Classification &file)
{
    if (fileName.isEmpty())
        return false;
    if (!QFileInfo::exists(fileName)) {
        showFileProblem(tr("未检测到文件 ") + fileName + tr(" ！"));
        return false;
    }
    // A sound file the user may not read is no damaged one.
    if (!file.head.error.isEmpty()) {
        showFileProblem(readFailureText(fileName, file.head.error));
        return false;
    }
    if (!FileCheck::isFileCorrect(file.head)) {
        showFileProblem(tr("文件不完整或者格式不正确！"));
        return false;
    }
    return true;
}

void FileRoad::showFileProblem(const QString &problem)
{
    m_prompts->warning(tr("提示"), problem, tr("确定"));
}

// Has no way to report a failure and asks nothing, so it must be given an examination that
// settle() has accepted.
FileRoad::Opened FileRoad::load(const Examined &examined, const OpenRequest &request)
{
    OpenFile *file = request.file;
    file->setFolder(QFileInfo(examined.fileName).absolutePath());
    file->setPath(examined.fileName);
    FileHeader &header = *request.header;
    header = examined.header;
    Opened opened;
    opened.raw = examined.raw;
    // Runs after the header was copied and before the records are built, so whatever it sets in
    // the header counts for the records and is not overwritten by the copy.
    request.prepareHeader(examined.raw);
    file->setHeader(request.header);
    // The stamp from the examination is handed on; a fresh one would hide a change made to the
    // file since it was read.
    file->claimHeader(examined.stamp);

    const bool singleHole = file->kind() == FileKind::SingleHole;
    // Strength files have a record form of their own. The newer storage form is considered for
    // single-hole files alone: a cross-hole file passes false whatever its version says.
    const LoadedRecords records =
        file->kind() == FileKind::Strength
            ? strengthRecords(examined.stored, header)
            : pointRecords(examined.stored, header, singleHole,
                           singleHole && VersionText::isNewerStorage(header.version()));
    file->setRecordOrder(records.order);
    file->setGroups(records.groups);
    file->setPoints(records.points);
    opened.largestSampleCount = records.largestSampleCount;
    opened.leftOut = records.leftOut;
    return opened;
}

// Called from within read(), so an implausible value is refused while the open file is still
// untouched by load().
bool FileRoad::refuseImplausibleValue(const Examined &examined)
{
    const ValueDamage damage = examined.stored.firstImplausibleValue(examined.header, examined.file.kind, examined.raw);
    if (!damage.found())
        return false;
    qDebug("文件中的数值不合理，不打开文件 ... %s", qPrintable(damage.text()));
    showFileProblem(tr("%1，文件未打开！").arg(damage.text()));
    return true;
}

// Two gates come before the saver: the header must stem from this path, and the file on disk must
// be unchanged or the user must agree to overwrite it. Failed stands for a refusal at either gate
// as well as for a write error, so the caller cannot tell them apart by the result.
FileSaver::Outcome FileRoad::save(const SaveRequest &request)
{
    const bool strength = request.kind == FileKind::Strength;
    qDebug("%snSaveType, fileName ... 0x%x, %s", strength ? "测强保存文件 " : "", request.changes,
           qPrintable(request.fileName));
    // Counts attempts, including those refused below. Counting one too many costs at most a second
    // examination in settle(), while missing one could let outdated records through.
    ++m_saves;
    // The paths are compared as plain text, so the same file under another spelling of its path is
    // refused as well.
    if (request.headerSource != request.fileName) {
        qDebug("文件头不是从此文件读出的，不保存 source, fileName ... %s, %s", qPrintable(request.headerSource),
               qPrintable(request.fileName));
        m_prompts->warning(tr("警告"),
                           tr("文件 %1 没有保存：要写入的文件头不是从这个文件读出的，写入会损坏这个文件。"
                              "文件没有被改动。")
                               .arg(request.fileName),
                           QString());
        return FileSaver::Outcome::Failed;
    }
    if (!mayOverwrite(request))
        return FileSaver::Outcome::Failed;
    FileSaver saver(request.fileName, request.order);
    // After the user chose to overwrite a changed file, too: the window's
    // file is written whole, and none of the other file's bytes stay.
    saver.setReadStamp(request.diskStamp);
    // The callback refers to request and must not outlive this call; the saver holding it is a
    // local and ends with it.
    saver.setLinkedFileNotice([this, &request](FileSaver::LinkedSave how) { tellAboutOtherNames(request.fileName, how); });
    // The hook comes last, after the stamp and the notice are set, so it can replace either of
    // them.
    if (m_saverSetup)
        m_saverSetup(&saver);
    const FileSaver::Outcome outcome = saver.save(request.changes, request.header, request.groups, request.points);
    if (outcome == FileSaver::Outcome::Failed) {
        qDebug("保存失败 ... %s", qPrintable(request.fileName));
        m_prompts->warning(tr("提示"), saveFailureText(request.fileName, saver), QString());
    } else if (outcome == FileSaver::Outcome::Recreated) {
        m_prompts->information(tr("提示"),
                               tr("文件 %1 已被删除或移走，已在原处重新写入了完整的文件。").arg(request.fileName));
    } else if (strength && outcome == FileSaver::Outcome::Rewritten) {
        qDebug("测区个数或者版本改变全部文件重写!");
    }
    return outcome;
}

// A link put at the name writes through to the file it names, so the
// question names that file.
bool FileRoad::mayOverwrite(const SaveRequest &request)
{
    const FileStamp now = stampOf(request.fileName);
    // A stamp that was not found, at reading or now, cannot prove a change, so no question is
    // asked. A file that has vanished is left to the saver, which can answer with Recreated.
    if (!request.diskStamp.isFound() || !now.isFound() || now == request.diskStamp)
        return true;
    qDebug("文件在读入之后被改动过 ... %s", qPrintable(request.fileName));
    const QFileInfo name(request.fileName);
    const QString replaced =
        name.isSymLink()
            ? tr("文件 %1 在读入之后被别的程序改动过，或被另一个文件替换了；%1 是指向文件 %2 的链接。\n"
                 "覆盖：用窗口中的内容替换文件 %2。")
                  .arg(request.fileName, QDir::toNativeSeparators(name.canonicalFilePath()))
            : tr("文件 %1 在读入之后被别的程序改动过，或被另一个文件替换了。\n"
                 "覆盖：用窗口中的内容替换磁盘上的文件。")
                  .arg(request.fileName);
    const QString keep = tr("保留：这次不保存，磁盘上的文件保持不变，窗口中的修改仍然保留。");
    return m_prompts->overwriteQuestion(tr("警告"), replaced + QLatin1Char('\n') + keep);
}

// Once a run for each name and kind of save: the user knows it from then on.
void FileRoad::tellAboutOtherNames(const QString &fileName, FileSaver::LinkedSave save)
{
    const QString text =
        save == FileSaver::LinkedSave::InPlace
            ? tr("文件 %1 还有别的名称（硬链接）。保存如果被中断，只有用这个名称打开文件，"
                 "才能把它恢复为保存前的内容；用别的名称打开会看到保存了一半的文件。")
                  .arg(fileName)
            : tr("文件 %1 还有别的名称（硬链接）。这次保存要整个重写文件：保存后只有这个名称指向保存的内容，"
                 "别的名称仍是原来的数据。")
                  .arg(fileName);
    // The whole text is the key, as it contains both the name and the kind of save: a file first
    // saved in place and later rewritten whole gives two notices.
    if (m_toldOtherNames.contains(text))
        return;
    m_toldOtherNames.insert(text);
    qDebug("文件有多个名称（硬链接） ... %s", qPrintable(fileName));
    m_prompts->information(tr("提示"), text);
}

// saveRequestOf() passes the open file's change bits on and save() gives them to the saver
// unconverted. If the two sets differed, the saver would write other parts than those that
// changed.
static_assert(OpenFile::PointsModified == FileSaver::RecordsChanged
                  && OpenFile::HeaderModified == FileSaver::HeaderChanged
                  && OpenFile::AllModified == FileSaver::AllRecordsChanged,
              "the open file's change bits are the saver's");

// The members are filled by position, so this list must follow the order in which SaveRequest
// declares them. The header goes in as a bare pointer, which file must keep alive until the save
// is over.
FileRoad::SaveRequest FileRoad::saveRequestOf(const OpenFile &file)
{
    return SaveRequest{file.path(),   file.isModified(),   file.header().data(),  file.groups(),
                       file.points(), file.recordOrder(), file.headerSource(), file.diskStamp(),
                       file.kind()};
}

void FileRoad::setStampProbe(const std::function<FileStamp(const QString &)> &probe)
{
    m_stampProbe = probe;
}

// The stamp kept by read() and the ones later compared with it in this class both come from here,
// so a probe has to answer for both sides.
FileStamp FileRoad::stampOf(const QString &fileName) const
{
    return m_stampProbe ? m_stampProbe(fileName) : FileStamp::of(fileName);
}

void FileRoad::setSaverSetup(const std::function<void(FileSaver *)> &setup)
{
    m_saverSetup = setup;
}

// True lets the caller go on: nothing had changed, saving succeeded or the user gave the changes
// up. When the user chooses to save, the result of save decides, so false from it stops the caller
// just as a cancel does.
bool FileRoad::maybeSave(int changes, const QString &fileName, const std::function<bool()> &save)
{
    if (changes == 0)
        return true;
    switch (m_prompts->saveQuestion(tr("提示"), tr("保存更改到") + tr("\"") + fileName + tr("\""))) {
    case UserPrompts::SaveAnswer::Save:
        qDebug("保存文件并关闭系统!");
        return save();
    case UserPrompts::SaveAnswer::Discard:
        qDebug("不保存文件直接关闭系统!");
        return true;
    case UserPrompts::SaveAnswer::Cancel:
        break;
    }
    qDebug("取消关闭系统");
    return false;
}

// The depths as the data table shows them, in file order.
QString FileRoad::leftOutText(const QString &fileName, const QVector<qint32> &depths)
{
    QStringList named;
    // Depths turn from millimetres into metres with two decimals, so 12340 reads 12.34. Of 25
    // depths the first 20 are named and an ellipsis follows, while the count in the text still
    // says 25.
    for (int i = 0; i < depths.size() && i < LeftOutDepthsNamed; ++i)
        named << QString::number(depths.at(i) / MillimetresPerMetre, 'f', 2);
    QString list = named.join(tr("、"));
    if (depths.size() > LeftOutDepthsNamed)
        list += tr("……");
    return tr("文件 %1 中有 %2 个测点的深度与记录的顺序不符，没有载入，深度（m）：%3。\n"
              "保存文件时，这些测点将从文件中删除。要保留它们，请不要保存此文件。")
        .arg(fileName)
        .arg(depths.size())
        .arg(list);
}

// Sorts the result of saveOriginalCopy(): above 0 the matter is closed and nothing more is shown,
// 0 is reported as success, and below 0 as a failure with the text left in error.
void FileRoad::saveAs(const QString &srcFileName, const FileStamp &readStamp)
{
    const QFileInfo source(srcFileName);
    // This is only the proposed name; saveOriginalCopy() replaces it with the user's choice, so
    // the message afterwards names the chosen file. Just the last suffix is dropped: a.1.tmu is
    // proposed as a.1 plus the addition and .tmu.
    QString dstFileName = source.absolutePath() + QStringLiteral("/") + source.completeBaseName() + tr("-原始数据")
            + QLatin1String(tmuSuffix);
    QString error;
    const int result = saveOriginalCopy(srcFileName, readStamp, &dstFileName, &error);
    if (result > 0)
        return;
    const QString failure = WriteFailure::withReason(tr("文件 %1保存失败!").arg(dstFileName), error);
    m_prompts->information(tr("提示"), result == 0 ? tr("文件 %1保存成功!").arg(dstFileName) : failure);
    qDebug("srcFileName, dstFileName ... %s, %s", qPrintable(srcFileName), qPrintable(dstFileName));
}

// The copy is taken from the disk, so it must hold the file the window
// shows: a file changed or replaced since is refused before a name is asked
// for, and again on the file opened for the copy.
int FileRoad::saveOriginalCopy(const QString &srcFileName, const FileStamp &readStamp, QString *destination,
                               QString *error)
{
    // Returning -1 lets saveAs() add its failure message to the one shown here; 1 is for a cancel
    // or a replaced source, after which nothing more need be said.
    if (!QFileInfo::exists(srcFileName)) {
        m_prompts->information(tr("提示"), tr("未检测到文件 ") + srcFileName + tr(" ！"));
        return -1;
    }
    // Without a stamp from the reading there is nothing to compare, so the copy goes ahead without
    // this test.
    if (readStamp.isFound() && stampOf(srcFileName) != readStamp) {
        refuseReplacedSource(srcFileName);
        return 1;
    }
    const QString filter = QStringLiteral("%1 (*%2)").arg(tr("超声波数据"), QLatin1String(tmuSuffix));
    const QString chosen = m_prompts->outputFile(tr("另存为文件"), *destination, filter, QLatin1String(tmuSuffix));
    if (chosen.isEmpty())
        return 1;
    *destination = chosen;

    const QString title = QStringLiteral("提示");
    // Shows the warning and yields -1 in one step, for the cases whose text needs no system
    // reason.
    const auto refuse = [this, &title](const char *text) {
        m_prompts->warning(title, QString::fromUtf8(text), QString());
        return -1;
    };
    switch (writeOriginalCopy(srcFileName, readStamp, chosen, error)) {
    case OriginalCopyResult::Written:
    case OriginalCopyResult::CopiedUnchanged:
        return 0;
    case OriginalCopyResult::SourceIncomplete:
        m_prompts->information(title, QStringLiteral("源文件不完整或者格式不正确！"));
        return -1;
    case OriginalCopyResult::SourceOpenFailed:
        return refuse("源文件打开失败！");
    case OriginalCopyResult::SourceHeaderShort:
        return refuse("源文件头读取失败！");
    // Reached when the source changed after the test above, for instance while the user was still
    // choosing a name.
    case OriginalCopyResult::SourceReplaced:
        refuseReplacedSource(srcFileName);
        return 1;
    case OriginalCopyResult::DestinationOpenFailed:
        m_prompts->warning(title, WriteFailure::withReason(tr("目的文件打开失败！"), *error), QString());
        return -1;
    // Nothing is shown here for this case and the next; the text in error reaches the user through
    // the message of saveAs().
    case OriginalCopyResult::SameFile:
        *error = tr("目标文件就是源文件");
        break;
    case OriginalCopyResult::Failed:
        break;
    }
    return -1;
}

// Used by both stamp tests of saveOriginalCopy(), before the name is asked for and during the
// copy, so the user reads the same explanation either way.
void FileRoad::refuseReplacedSource(const QString &srcFileName)
{
    qDebug("另存为：文件在读入之后被改动过，不复制 ... %s", qPrintable(srcFileName));
    m_prompts->warning(tr("警告"),
                       tr("文件 %1 在读入之后被别的程序改动过，或被另一个文件替换了，已不是窗口中的文件。\n"
                          "另存为复制的是磁盘上的文件，所以这次没有写入任何文件。"
                          "要复制磁盘上现在的文件，请重新打开它，再另存为。")
                           .arg(srcFileName),
                       QString());
}
