/*
 * Unpacks a zip held in memory into a map of part names and bytes, and packs such a map into a
 * file, both through libzip. Reading opens the buffer as a source, checks the entry count, then
 * checks and inflates entry after entry. Saving runs inside AtomicFileWrite::write: writeArchive
 * queues the parts, and only zip_close pulls their bytes and sends the archive through
 * FileTarget's callback. Until then the parts, the FileTarget and the progress function must all
 * stay alive.
 */
#include "zippackage.h"

#include "atomicfilewrite.h"

#include <zip.h>

#include <QFileDevice>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <memory>

namespace {

// A template or document of this program holds a few dozen parts and some
// pictures; anything far beyond that is refused rather than inflated.
constexpr zip_int64_t MaxEntries = 10000;
constexpr zip_uint64_t MaxTotalSize = 256ull * 1024 * 1024;

// Entries carry this time, 1980-01-01 00:00 in MS-DOS form, so that the same
// parts always give the same bytes.
constexpr zip_uint16_t FixedDosTime = 0;
// Bits 9 and up hold the years since 1980, bits 5 to 8 the month and bits 0 to 4 the day, so the
// value is 0 + 32 + 1 = 33.
constexpr zip_uint16_t FixedDosDate = (0 << 9) | (1 << 5) | 1;
// Progress is reported in steps of this share of the archive.
constexpr double ProgressPrecision = 0.01;

// Pictures come compressed: deflating them again costs time and saves nothing.
bool isCompressedPicture(const QString &name)
{
    static const QStringList suffixes = {QStringLiteral(".png"), QStringLiteral(".jpeg"), QStringLiteral(".jpg"),
                                         QStringLiteral(".gif")};
    return std::any_of(suffixes.cbegin(), suffixes.cend(),
                       [&name](const QString &suffix) { return name.endsWith(suffix, Qt::CaseInsensitive); });
}

bool addPart(zip_t *zip, const QString &name, const QByteArray &bytes)
{
    zip_source_t *data = zip_source_buffer(zip, bytes.constData(), zip_uint64_t(bytes.size()), 0);
    const zip_int64_t index =
        data ? zip_file_add(zip, name.toUtf8().constData(), data, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) : -1;
    // libzip owns the source only once zip_file_add has succeeded, so it is freed here on failure
    // but must not be freed when one of the calls below fails.
    if (index < 0) {
        zip_source_free(data);
        return false;
    }
    return zip_file_set_dostime(zip, zip_uint64_t(index), FixedDosTime, FixedDosDate, 0) == 0
           && (!isCompressedPicture(name) || zip_set_file_compression(zip, zip_uint64_t(index), ZIP_CM_STORE, 0) == 0);
}

// The text may belong to the error object, so it is copied into a QString, and callers must ask
// for it before zip_error_fini.
QString zipErrorText(zip_error_t *error)
{
    return QString::fromLocal8Bit(zip_error_strerror(error));
}

struct ArchiveCloser {
    void operator()(zip_t *archive) const { zip_discard(archive); }
};
using ArchiveHandle = std::unique_ptr<zip_t, ArchiveCloser>;

struct FileCloser {
    void operator()(zip_file_t *file) const { zip_fclose(file); }
};

bool readEntry(zip_t *archive, zip_uint64_t index, zip_uint64_t size, QByteArray *data)
{
    std::unique_ptr<zip_file_t, FileCloser> file(zip_fopen_index(archive, index, 0));
    if (!file)
        return false;
    data->resize(int(size));
    return zip_fread(file.get(), data->data(), size) == zip_int64_t(size);
}

// libzip writes the archive through this source into the file: it seeks
// back to complete each entry's header once the entry's data are written.
// The source has no archive to read, so libzip starts a new one.
class FileTarget
{
public:
    explicit FileTarget(QFileDevice *file)
        : m_file(file)
    {
        zip_error_init(&m_error);
    }
    ~FileTarget() { zip_error_fini(&m_error); }
    FileTarget(const FileTarget &) = delete;
    FileTarget &operator=(const FileTarget &) = delete;

    static zip_int64_t callback(void *state, void *data, zip_uint64_t length, zip_source_cmd_t command)
    {
        return static_cast<FileTarget *>(state)->answer(data, length, command);
    }

    // The system's text of a write the file refused (a full disk), which
    // libzip's own text of the failure does not carry.
    QString writeError() const { return m_writeError; }

private:
    // Keeps the error for the ZIP_SOURCE_ERROR command, by which libzip asks for it after the
    // callback has returned -1.
    zip_int64_t fail(int zipError, int systemError = 0)
    {
        zip_error_set(&m_error, zipError, systemError);
        return -1;
    }

    zip_int64_t seek(void *data, zip_uint64_t length)
    {
        // Turns libzip's offset and origin into an absolute position, or -1 outside 0 to the
        // file's size: at position 500 of 800 bytes, -200 from the current position gives 300,
        // while +400 fails.
        const zip_int64_t offset =
            zip_source_seek_compute_offset(zip_uint64_t(m_file->pos()), zip_uint64_t(m_file->size()), data, length,
                                           &m_error);
        return offset >= 0 && m_file->seek(offset) ? 0 : fail(ZIP_ER_SEEK, EINVAL);
    }

    zip_int64_t answer(void *data, zip_uint64_t length, zip_source_cmd_t command)
    {
        switch (command) {
        case ZIP_SOURCE_SUPPORTS:
            return zip_source_make_command_bitmap(
                ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE,
                ZIP_SOURCE_SEEK, ZIP_SOURCE_TELL, ZIP_SOURCE_BEGIN_WRITE, ZIP_SOURCE_COMMIT_WRITE,
                ZIP_SOURCE_ROLLBACK_WRITE, ZIP_SOURCE_WRITE, ZIP_SOURCE_SEEK_WRITE, ZIP_SOURCE_TELL_WRITE,
                ZIP_SOURCE_REMOVE, -1);
        case ZIP_SOURCE_STAT:
            // libzip takes a read error with ENOENT as a source that does not exist yet, and
            // ZIP_CREATE then lets it start an empty archive; another error code would make the
            // opening fail.
            return fail(ZIP_ER_READ, ENOENT);
        case ZIP_SOURCE_ERROR:
            return zip_error_to_data(&m_error, data, length);
        // The bytes go straight into the file handed in by AtomicFileWrite::write, so these steps
        // need no work here, and this object is a local of writeArchive, so there is nothing to
        // free.
        case ZIP_SOURCE_BEGIN_WRITE:
        case ZIP_SOURCE_COMMIT_WRITE:
        case ZIP_SOURCE_ROLLBACK_WRITE:
        case ZIP_SOURCE_FREE:
            return 0;
        case ZIP_SOURCE_WRITE:
            if (AtomicFileWrite::writeWhole(m_file, static_cast<const char *>(data), qint64(length)))
                return zip_int64_t(length);
            // Taken at once, since a later operation on the file could change its error text.
            m_writeError = m_file->errorString();
            return fail(ZIP_ER_WRITE, EIO);
        case ZIP_SOURCE_SEEK_WRITE:
            return seek(data, length);
        case ZIP_SOURCE_TELL_WRITE:
            return m_file->pos();
        default:
            return fail(ZIP_ER_OPNOTSUPP);
        }
    }

    QFileDevice *m_file;
    zip_error_t m_error;
    QString m_writeError;
};

void reportProgress(zip_t *, double done, void *state)
{
    (*static_cast<ZipPackage::Progress *>(state))(done);
}

// progress is taken by value because libzip needs a non-const pointer to it, valid until the
// archive is closed; an empty one is not registered.
bool writeArchive(const ZipPackage::Parts &parts, QFileDevice *file, QString *error, ZipPackage::Progress progress)
{
    FileTarget target(file);
    zip_error_t zipError;
    zip_error_init(&zipError);
    zip_source_t *source = zip_source_function_create(&FileTarget::callback, &target, &zipError);
    zip_t *zip = source ? zip_open_from_source(source, ZIP_CREATE | ZIP_TRUNCATE, &zipError) : nullptr;
    if (!zip) {
        *error = zipErrorText(&zipError);
        zip_source_free(source);
        zip_error_fini(&zipError);
        return false;
    }
    zip_error_fini(&zipError);
    if (progress)
        zip_register_progress_callback_with_state(zip, ProgressPrecision, reportProgress, nullptr, &progress);
    // zip_source_buffer does not copy: the parts stay alive until zip_close.
    for (auto it = parts.constBegin(); it != parts.constEnd(); ++it) {
        // QMap iterates in key order, so the entries follow by name, whatever order the parts were
        // inserted in.
        if (!addPart(zip, it.key(), it.value())) {
            *error = QString::fromLocal8Bit(zip_strerror(zip));
            zip_discard(zip);
            return false;
        }
    }
    // Does the actual writing. On success it frees the archive; on failure the archive stays open,
    // so its error can still be read and it must be discarded.
    if (zip_close(zip) != 0) {
        *error = target.writeError().isEmpty() ? QString::fromLocal8Bit(zip_strerror(zip)) : target.writeError();
        zip_discard(zip);
        return false;
    }
    return true;
}

} // namespace

bool ZipPackage::read(const QByteArray &archive, Parts *parts, QString *error)
{
    zip_error_t zipError;
    zip_error_init(&zipError);
    zip_source_t *source = zip_source_buffer_create(archive.constData(), zip_uint64_t(archive.size()), 0, &zipError);
    ArchiveHandle zip(source ? zip_open_from_source(source, ZIP_RDONLY, &zipError) : nullptr);
    if (!zip) {
        *error = zipErrorText(&zipError);
        zip_source_free(source);
        zip_error_fini(&zipError);
        return false;
    }
    zip_error_fini(&zipError);
    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    if (count < 0 || count > MaxEntries) {
        *error = QStringLiteral("too many entries");
        return false;
    }
    zip_uint64_t total = 0;
    // Cleared only now: an archive that does not open or has too many entries leaves parts as it
    // was, while a failure further down leaves the entries read so far.
    parts->clear();
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        if (zip_stat_index(zip.get(), zip_uint64_t(i), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)
            || !(stat.valid & ZIP_STAT_NAME)) {
            *error = QStringLiteral("unreadable entry %1").arg(i);
            return false;
        }
        total += stat.size;
        if (total > MaxTotalSize) {
            *error = QStringLiteral("contents too large");
            return false;
        }
        const QString name = QString::fromUtf8(stat.name);
        // A name ending in a slash is a directory entry and gives no part.
        if (name.endsWith(QLatin1Char('/')))
            continue;
        QByteArray data;
        if (!readEntry(zip.get(), zip_uint64_t(i), stat.size, &data)) {
            *error = QStringLiteral("cannot read %1").arg(name);
            return false;
        }
        // Of two entries with the same name, the later one replaces the earlier.
        parts->insert(name, data);
    }
    return true;
}

bool ZipPackage::save(const Parts &parts, const QString &path, QString *error, const Progress &progress)
{
    return AtomicFileWrite::write(
        path, [&](QFileDevice *file, QString *fillError) { return writeArchive(parts, file, fillError, progress); },
        error);
}
