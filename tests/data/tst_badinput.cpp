#include "filecheck.h"
#include "fileoperation.h"

#include <QtTest>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <limits>
#include <numeric>
#include <utility>

namespace {

constexpr int Points = 2;
constexpr int Sections = 2;

constexpr int MagicOffset = 0;
constexpr int VersionOffset = 4;
constexpr int VersionWidth = 64;
constexpr int WaveCountOffset = 68;
constexpr int ProjectNameOffset = 80;
constexpr int ProjectNameWidth = 64;
constexpr int PrintTitleOffset = 3032;
constexpr int PrintTitleWidth = 128;

// A waveCount that grows by a multiple of this step keeps the remainder of the
// validity check a multiple of WAVE_GROUP_SIZE: such counts pass.
constexpr qint32 PassingCountStep = WAVE_GROUP_SIZE / std::gcd(WAVE_GROUP_SIZE, WAVE_ANALYZE_INFO_SIZE);
static_assert(qint64(WAVE_ANALYZE_INFO_SIZE) * PassingCountStep % WAVE_GROUP_SIZE == 0, "passing step");

const QString RawVersion = QStringLiteral("ORG_2018");
const QString AnalysedVersion = QStringLiteral("ANA_2018");

template <typename Record>
QByteArray bytesOf(const Record &record)
{
    return QByteArray(reinterpret_cast<const char *>(&record), sizeof(Record));
}

// A small valid file: header, then `points` groups of two 512-sample
// sections, then as many analysis records unless the version says raw.
QByteArray validFile(const QString &version, int points = Points)
{
    FileHeader header;
    header.setMagicNumber(TMU_MAGIC_NUMBER);
    header.setVersion(version);
    header.setWaveCount(points);
    header.setSectionCount(Sections);
    QByteArray bytes(header.data(), FILE_HEAD_SIZE);
    for (int slot = 0; slot < points; ++slot) {
        WaveGroup group;
        group.depth = 1000 * (slot + 1);
        group.sectionCount = Sections;
        group.sampleCount = MIN_WAVE_SAMPLES;
        bytes += bytesOf(group);
    }
    if (!FileOperation::isOriginalFile(header)) {
        for (int slot = 0; slot < points; ++slot) {
            WaveAnalyzeInfo info;
            info.depth = 1000 * (slot + 1);
            info.sectionCount = Sections;
            info.sampleCount = MIN_WAVE_SAMPLES;
            bytes += bytesOf(info);
        }
    }
    return bytes;
}

QByteArray patched(QByteArray bytes, qint64 offset, const QByteArray &value)
{
    bytes.replace(int(offset), value.size(), value);
    return bytes;
}

QByteArray patched(QByteArray bytes, qint64 offset, qint32 value)
{
    return patched(std::move(bytes), offset, bytesOf(value));
}

QByteArray withWaveCount(const QString &version, qint32 waveCount)
{
    return patched(validFile(version), WaveCountOffset, waveCount);
}

QByteArray unterminatedVersionFile()
{
    return patched(validFile(AnalysedVersion), VersionOffset, QByteArray(VersionWidth, 'A'));
}

// A raw file whose version ends in bytes that start no whole gb18030
// character, whose project name fills its field with such bytes, and whose
// print title fills its field up to the first half of a four-byte character.
QByteArray brokenTextsFile()
{
    QByteArray bytes = patched(validFile(RawVersion), VersionOffset, QByteArray("ORG_2018\xFF\x81", 10));
    bytes = patched(bytes, ProjectNameOffset, QByteArray(ProjectNameWidth, '\xFF'));
    return patched(bytes, PrintTitleOffset + PrintTitleWidth - 2, QByteArray("\x81\x30", 2));
}

struct ReadResult
{
    QList<WaveGroupPtr> groups;
    QList<WaveAnalyzeInfoPtr> infos;

    bool usableCountsFit() const
    {
        return std::all_of(groups.cbegin(), groups.cend(), [](const WaveGroupPtr &group) { return fits(*group); })
               && std::all_of(infos.cbegin(), infos.cend(), [](const WaveAnalyzeInfoPtr &info) { return fits(*info); });
    }

    template <typename Record>
    static bool fits(const Record &record)
    {
        const int sections = record.usableSectionCount();
        const int samples = record.usableSampleCount();
        return sections >= 0 && sections <= MAX_SECTIONS && samples >= 0 && samples <= MAX_WAVE_SAMPLES;
    }
};

// What the opening road reads from a file.
ReadResult readRecords(const QString &fileName)
{
    ReadResult result;
    FileOperation operation;
    if (operation.openFile(fileName, FileOperation::ReadMode, FileOperation::RecordFileType, nullptr))
        operation.readAllRecords(&result.groups, &result.infos);
    return result;
}

FileHeader headerOf(const QByteArray &bytes)
{
    FileHeader header;
    std::memcpy(header.data(), bytes.constData(), FILE_HEAD_SIZE);
    return header;
}

} // namespace

class TestBadInput : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void malformedFile_data();
    void malformedFile();
    void textsEndAtTheirFields();
    void rawSingleHoleVersion();

private:
    QString writeFile(const QByteArray &bytes);
    QByteArray fileHash(const QString &fileName);

    QScopedPointer<QTemporaryDir> m_dir;
};

void TestBadInput::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

QString TestBadInput::writeFile(const QByteArray &bytes)
{
    const QString fileName = m_dir->filePath(QStringLiteral("input.tmu"));
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return fileName;
}

QByteArray TestBadInput::fileHash(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
                                          : QByteArray();
}

void TestBadInput::malformedFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("correct");
    QTest::addColumn<int>("groups");
    QTest::addColumn<int>("infos");

    const QByteArray raw = validFile(RawVersion);
    const QByteArray analysed = validFile(AnalysedVersion);
    const qint64 firstInfo = FILE_HEAD_SIZE + Points * WAVE_GROUP_SIZE;

    QTest::newRow("empty") << QByteArray() << false << 0 << 0;
    QTest::newRow("shorter than the header") << raw.left(FILE_HEAD_SIZE - 1) << false << 0 << 0;
    QTest::newRow("wrong magic") << patched(raw, MagicOffset, qint32(TMU_MAGIC_NUMBER + 1)) << false << Points << 0;
    QTest::newRow("raw: bare header") << validFile(RawVersion, 0) << true << 0 << 0;
    QTest::newRow("raw: whole groups") << raw << true << Points << 0;
    QTest::newRow("raw: one byte short") << raw.chopped(1) << false << Points - 1 << 0;
    QTest::newRow("raw: half a group more") << raw + QByteArray(WAVE_GROUP_SIZE / 2, '\0') << false << Points << 0;
    QTest::newRow("analysed: groups stop before the analysis part") << analysed << true << Points << Points;
    QTest::newRow("analysed: one byte more") << analysed + '\0' << false << Points << Points;
    // Records are read only from the slots the count gives them.
    QTest::newRow("analysed: one byte short") << analysed.chopped(1) << false << Points - 1 << 0;

    QTest::newRow("raw: waveCount ignored") << withWaveCount(RawVersion, Points + 3) << true << Points << 0;
    QTest::newRow("raw: negative waveCount") << withWaveCount(RawVersion, -1) << true << Points << 0;
    QTest::newRow("raw: huge waveCount")
        << withWaveCount(RawVersion, std::numeric_limits<qint32>::max()) << true << Points << 0;
    QTest::newRow("analysed: waveCount too small")
        << withWaveCount(AnalysedVersion, Points - 1) << false << Points - 1 << Points - 1;
    QTest::newRow("analysed: waveCount too large") << withWaveCount(AnalysedVersion, Points + 1) << false << 0 << 0;
    QTest::newRow("analysed: negative waveCount") << withWaveCount(AnalysedVersion, -1) << false << 0 << 0;
    // Counts that pass the check but promise more than the file holds read nothing.
    QTest::newRow("analysed: too large waveCount that passes")
        << withWaveCount(AnalysedVersion, Points + PassingCountStep) << true << 0 << 0;
    QTest::newRow("analysed: passing waveCount beyond 32-bit products")
        << withWaveCount(AnalysedVersion,
                         Points + PassingCountStep * ((std::numeric_limits<qint32>::max() - Points) / PassingCountStep))
        << true << 0 << 0;

    const struct
    {
        const char *name;
        qint64 offset;
    } counts[] = {
        {"group sectionCount", FILE_HEAD_SIZE + offsetof(WaveGroup, sectionCount)},
        {"group sampleCount", FILE_HEAD_SIZE + offsetof(WaveGroup, sampleCount)},
        {"analysis sectionCount", firstInfo + offsetof(WaveAnalyzeInfo, sectionCount)},
        {"analysis sampleCount", firstInfo + offsetof(WaveAnalyzeInfo, sampleCount)},
    };
    for (const auto &count : counts) {
        for (const qint32 value : {-1, MAX_SECTIONS + 1, 5000})
            QTest::addRow("%s %d", count.name, value) << patched(analysed, count.offset, value) << true << Points << Points;
    }

    QTest::newRow("version without terminator") << unterminatedVersionFile() << true << Points << Points;
    QTest::newRow("broken gb18030 texts") << brokenTextsFile() << true << Points << 0;
}

void TestBadInput::malformedFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, correct);
    QFETCH(int, groups);
    QFETCH(int, infos);

    const QString fileName = writeFile(bytes);
    QVERIFY(!fileName.isEmpty());
    const QByteArray hashBefore = fileHash(fileName);

    QCOMPARE(FileCheck::isFileCorrect(fileName), correct);
    // The kind tests run on every file that is opened; only their survival counts here.
    bool newerStorage = false;
    FileCheck::isSingleHoleFile(fileName, &newerStorage);
    FileCheck::isStrengthFile(fileName);
    FileCheck::isCrackDepthFile(fileName);
    const ReadResult read = readRecords(fileName);
    QCOMPARE(read.groups.size(), groups);
    QCOMPARE(read.infos.size(), infos);
    QVERIFY(read.usableCountsFit());

    QCOMPARE(fileHash(fileName), hashBefore);
}

void TestBadInput::textsEndAtTheirFields()
{
    // waveCount follows the version; its bytes must not join the text.
    QCOMPARE(headerOf(unterminatedVersionFile()).version(), QString(VersionWidth, QLatin1Char('A')));

    const FileHeader broken = headerOf(brokenTextsFile());
    QVERIFY(broken.version().startsWith(RawVersion));
    QVERIFY(broken.version().size() <= VersionWidth);
    QVERIFY(broken.projectName().size() <= ProjectNameWidth);
    QVERIFY(broken.workName().isEmpty());
    QVERIFY(broken.printTitle().size() <= PrintTitleWidth);
}

void TestBadInput::rawSingleHoleVersion()
{
    const QString version = QStringLiteral("ORG_SINGLE_20230821");
    const QString fileName = writeFile(validFile(version));
    QVERIFY(!fileName.isEmpty());

    QVERIFY(FileCheck::isFileCorrect(fileName));
    bool newerStorage = false;
    QVERIFY(FileCheck::isSingleHoleFile(fileName, &newerStorage));
    QVERIFY(newerStorage);
    const ReadResult read = readRecords(fileName);
    QCOMPARE(read.groups.size(), Points);
    QVERIFY(read.infos.isEmpty());
}

QTEST_APPLESS_MAIN(TestBadInput)
#include "tst_badinput.moc"
