/*
 * Holds one open document, its path, header, points and recorded groups, and tells listeners when
 * its modified state changes. Changes to the marks go through changeMarks, which compares
 * modifiedBits before and after and emits modifiedChanged on a difference. Records also held
 * elsewhere are replaced through detachHeldRecords before a mark is written. A process-wide table
 * notes which document last claimed a header object; path and header have to be in place before
 * claimHeader, since headerSource answers only while both are still the claimed ones.
 */
#include "openfile.h"

#include "pointlists.h"
#include "settings.h"

#include <QHash>

#include <algorithm>

namespace {

FileSaver::SlotOrder usualOrder(FileKind kind)
{
    return kind == FileKind::Strength ? FileSaver::SlotOrder::FileOrder : FileSaver::SlotOrder::ReverseFileOrder;
}

// The document whose file each claimed header object holds.
QHash<const FileHeader *, const OpenFile *> &headerHolders()
{
    static QHash<const FileHeader *, const OpenFile *> holders;
    return holders;
}

} // namespace

OpenFile::OpenFile(FileKind kind, QObject *parent)
    : QObject(parent)
    , m_kind(kind)
    , m_recordOrder(usualOrder(kind))
    , m_folder(startFolder())
{
}

OpenFile::~OpenFile()
{
    releaseHeader();
}

void OpenFile::setPath(const QString &path)
{
    changeMarks([&] {
        m_path = path;
        m_savedSinceLoad = false;
        m_stateRestoredSinceSave = false;
    });
}

void OpenFile::setHeader(const FileHeaderPtr &header)
{
    // Setting the claimed object again keeps the claim; any other header gives it up first.
    // headerChanged is emitted either way, after a possible modifiedChanged.
    if (header.data() != m_claimedHeader)
        releaseHeader();
    changeMarks([&] { m_header = header; });
    emit headerChanged();
}

void OpenFile::claimHeader(const FileStamp &stamp)
{
    releaseHeader();
    if (!m_header)
        return;
    m_claimedHeader = m_header.data();
    m_claimedPath = m_path;
    // Takes over the entry another document may have for this object; that document's headerSource
    // then turns empty.
    headerHolders().insert(m_claimedHeader, this);
    m_diskStamp = stamp;
}

QString OpenFile::headerSource() const
{
    const bool held = m_claimedHeader && m_claimedHeader == m_header.data()
                      && headerHolders().value(m_claimedHeader) == this && m_claimedPath == m_path;
    return held ? m_path : QString();
}

void OpenFile::releaseHeader()
{
    // The entry may have passed to another document since, whose claim must stay.
    if (m_claimedHeader && headerHolders().value(m_claimedHeader) == this)
        headerHolders().remove(m_claimedHeader);
    m_claimedHeader = nullptr;
    m_claimedPath.clear();
    m_diskStamp = FileStamp();
}

void OpenFile::close()
{
    releaseHeader();
    clearRecords();
    setPath(QString());
    m_recordOrder = usualOrder(m_kind);
}

const WaveAnalyzeInfoPtr &OpenFile::pointAt(int index) const
{
    return sharedAt(m_points, index);
}

const WaveGroupPtr &OpenFile::groupAt(int index) const
{
    return sharedAt(m_groups, index);
}

void OpenFile::setPoints(const QList<WaveAnalyzeInfoPtr> &points)
{
    changeMarks([&] { m_points = points; });
    emit pointsReplaced(0, m_points.size() - 1);
}

void OpenFile::prependPoint(const WaveAnalyzeInfoPtr &point)
{
    changeMarks([&] { m_points.prepend(point); });
    // Every index shifts by one, so the whole list is told as replaced.
    emit pointsReplaced(0, m_points.size() - 1);
}

void OpenFile::appendPoint(const WaveAnalyzeInfoPtr &point)
{
    changeMarks([&] { m_points.append(point); });
    emit pointsReplaced(m_points.size() - 1, m_points.size() - 1);
}

void OpenFile::prependGroup(const WaveGroupPtr &group)
{
    m_groups.prepend(group);
}

void OpenFile::appendGroup(const WaveGroupPtr &group)
{
    m_groups.append(group);
}

void OpenFile::setGroups(const QList<WaveGroupPtr> &groups)
{
    if (!m_groups.isSharedWith(groups))
        m_groups = groups;
}

void OpenFile::clearRecords()
{
    changeMarks([this] {
        m_points.clear();
        m_groups.clear();
    });
}

bool OpenFile::detachHeldRecords(int first, int last)
{
    bool replaced = false;
    for (int i = std::max(first, 0); i <= last && i < m_points.size(); ++i) {
        const WaveAnalyzeInfo *point = m_points.at(i).data();
        // writableAt stands first because || would skip the call once replaced is true; a changed
        // address shows that another record took the slot.
        replaced = writableAt(&m_points, i) != point || replaced;
        if (i < m_groups.size()) {
            const WaveGroup *group = m_groups.at(i).data();
            replaced = writableAt(&m_groups, i) != group || replaced;
        }
    }
    if (replaced)
        emit pointsReplaced(std::max(first, 0), std::min(last, m_points.size() - 1));
    return replaced;
}

void OpenFile::setPointsModified(quint8 mark)
{
    changeMarks([=] { markPoints(mark); });
}

void OpenFile::markAnalysed()
{
    m_header->overwriteVersion(m_header->version().replace(QLatin1String("ORG"), QLatin1String("ANA")));
    changeMarks([this] {
        setHeaderChangeMark(1);
        markPoints(1);
    });
}

void OpenFile::markHeaderChanged()
{
    if (m_header)
        changeMarks([this] { setHeaderChangeMark(1); });
}

void OpenFile::tellModified()
{
    const int modified = modifiedBits();
    if (modified == m_toldModified)
        return;
    m_toldModified = modified;
    emit modifiedChanged(modified);
}

void OpenFile::tellModifiedAgain()
{
    m_toldModified = modifiedBits();
    emit modifiedChanged(m_toldModified);
}

// Only the points whose mark differs change.
void OpenFile::markPoints(quint8 mark)
{
    // With marks 1, 0, 1, 0, 1 and mark 1 the range becomes 1 to 3, so point 2 is detached too. If
    // no mark differs, first stays above last and nothing is touched.
    int first = m_points.size();
    int last = -1;
    for (int i = 0; i < m_points.size(); ++i) {
        if (m_points.at(i)->modified != mark) {
            first = std::min(first, i);
            last = i;
        }
    }
    // Has to precede the writing, or records shared with a snapshot would change along with the
    // page's.
    detachHeldRecords(first, last);
    for (int i = first; i <= last; ++i)
        m_points.at(i)->modified = mark;
}

int OpenFile::isModified() const
{
    const int modified = modifiedBits();
    if (modified & AllModified)
        return modified;
    if (modified & HeaderModified)
        qDebug("文件头改变!");
    if (modified & PointsModified)
        qDebug("波形数据被改变 ... %d", firstModifiedIndex(m_points));
    return modified;
}

int OpenFile::modifiedBits() const
{
    if (!m_header || m_points.isEmpty())
        return 0;
    // After a state is restored across a save, the marks in the records no longer tell whether
    // they match the file, so all bits are set.
    if (m_stateRestoredSinceSave)
        return PointsModified | HeaderModified | AllModified;
    const int modified = isHeaderChanged() ? HeaderModified : 0;
    return firstModifiedIndex(m_points) >= 0 ? modified | PointsModified : modified;
}

void OpenFile::markSaved()
{
    // Takes the stamp of the file at m_path, so the file must be written before this call. The
    // marks in the records are not cleared here.
    m_diskStamp = FileStamp::of(m_path);
    changeMarks([this] {
        m_savedSinceLoad = true;
        m_stateRestoredSinceSave = false;
    });
}

void OpenFile::markStateRestored()
{
    // Until the first save the restored marks still relate to the loaded file, so the flag is
    // needed only after one.
    changeMarks([this] { m_stateRestoredSinceSave = m_savedSinceLoad; });
}

OpenFile::Snapshot OpenFile::snapshot() const
{
    // The header is copied because its marks are written in place; points are only held, as
    // detachHeldRecords swaps held ones before a mark is written.
    return Snapshot{m_kind, m_folder, m_path, m_header ? FileHeaderPtr::create(*m_header) : FileHeaderPtr(),
                    HeldList<WaveAnalyzeInfo>(m_points)};
}

bool OpenFile::isHeaderChanged() const
{
    return (m_kind == FileKind::Strength ? m_header->strengthHeaderChanged() : m_header->headerChanged()) != 0;
}

void OpenFile::setHeaderChangeMark(quint8 mark)
{
    if (m_kind == FileKind::Strength)
        m_header->setStrengthHeaderChanged(mark);
    else
        m_header->setHeaderChanged(mark);
}

template <typename Change>
void OpenFile::changeMarks(const Change &change)
{
    const int before = modifiedBits();
    change();
    const int after = modifiedBits();
    if (after == before)
        return;
    // Set before the signal, so that a slot calling tellModified does not send it twice.
    m_toldModified = after;
    emit modifiedChanged(after);
}
