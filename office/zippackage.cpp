#include "zippackage.h"

#include <zip.h>

#include <QStringList>

#include <algorithm>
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
constexpr zip_uint16_t FixedDosDate = (0 << 9) | (1 << 5) | 1;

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
    if (index < 0) {
        zip_source_free(data);
        return false;
    }
    return zip_file_set_dostime(zip, zip_uint64_t(index), FixedDosTime, FixedDosDate, 0) == 0
           && (!isCompressedPicture(name) || zip_set_file_compression(zip, zip_uint64_t(index), ZIP_CM_STORE, 0) == 0);
}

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

bool readSource(zip_source_t *source, QByteArray *bytes)
{
    if (zip_source_open(source) < 0)
        return false;
    bool ok = zip_source_seek(source, 0, SEEK_END) == 0;
    const zip_int64_t size = ok ? zip_source_tell(source) : -1;
    ok = ok && size >= 0 && size < INT_MAX && zip_source_seek(source, 0, SEEK_SET) == 0;
    if (ok) {
        bytes->resize(int(size));
        ok = zip_source_read(source, bytes->data(), zip_uint64_t(size)) == size;
    }
    zip_source_close(source);
    return ok;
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
        if (name.endsWith(QLatin1Char('/')))
            continue;
        QByteArray data;
        if (!readEntry(zip.get(), zip_uint64_t(i), stat.size, &data)) {
            *error = QStringLiteral("cannot read %1").arg(name);
            return false;
        }
        parts->insert(name, data);
    }
    return true;
}

bool ZipPackage::write(const Parts &parts, QByteArray *archive, QString *error)
{
    zip_error_t zipError;
    zip_error_init(&zipError);
    zip_source_t *target = zip_source_buffer_create(nullptr, 0, 0, &zipError);
    zip_t *zip = target ? zip_open_from_source(target, ZIP_TRUNCATE, &zipError) : nullptr;
    if (!zip) {
        *error = zipErrorText(&zipError);
        zip_source_free(target);
        zip_error_fini(&zipError);
        return false;
    }
    zip_error_fini(&zipError);
    // The buffer source must outlive zip_close, which writes into it.
    zip_source_keep(target);
    // zip_source_buffer does not copy: the parts stay alive until zip_close.
    for (auto it = parts.constBegin(); it != parts.constEnd(); ++it) {
        if (!addPart(zip, it.key(), it.value())) {
            *error = QString::fromLocal8Bit(zip_strerror(zip));
            zip_discard(zip);
            zip_source_free(target);
            return false;
        }
    }
    if (zip_close(zip) != 0) {
        *error = QString::fromLocal8Bit(zip_strerror(zip));
        zip_discard(zip);
        zip_source_free(target);
        return false;
    }
    const bool ok = readSource(target, archive);
    zip_source_free(target);
    if (!ok)
        *error = QStringLiteral("cannot read the written archive");
    return ok;
}
