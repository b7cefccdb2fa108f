#include "fileroad.h"
#include "scratchfolder.h"
#include "scriptedprompts.h"

#include "openfile.h"
#include "settings.h"
#include "tmugenerator.h"
#include "tmulayout.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <limits>

namespace {

FileKind documentKind(int generatorKind)
{
    switch (generatorKind) {
    case GeneratorOptions::SingleHole:
        return FileKind::SingleHole;
    case GeneratorOptions::Strength:
        return FileKind::Strength;
    default:
        return FileKind::CrossHole;
    }
}

} // namespace

// The file road without the window: every box and question reaches the
// scripted prompts.
class TestFileRoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void classifiesLikeTheSingleChecks_data();
    void classifiesLikeTheSingleChecks();
    void refusalsSayWhy_data();
    void refusalsSayWhy();
    void crackDepthIsRefused();
    void opensIntoTheDocument_data();
    void opensIntoTheDocument();
    void unreadableFileLeavesTheDocument();
    void implausibleDepthIsRefused_data();
    void implausibleDepthIsRefused();
    void chosenFileToOpen_data();
    void chosenFileToOpen();
    void saveQuestion_data();
    void saveQuestion();
    void failedSaveSaysSo();
    void saveAsProposesRawDataName();
    void saveAsOfMissingSource();

private:
    QString generate(const QString &name, GeneratorOptions::Kind kind, bool newerStorage = false,
                     bool analysed = false);
    QString garbage(const QString &name);

    QTemporaryDir m_scratch;
    ScriptedPrompts m_prompts;
};

void TestFileRoad::initTestCase()
{
    QVERIFY(m_scratch.isValid());
    useScratchFolder(m_scratch);
}

void TestFileRoad::init()
{
    m_prompts = ScriptedPrompts();
}

QString TestFileRoad::generate(const QString &name, GeneratorOptions::Kind kind, bool newerStorage, bool analysed)
{
    GeneratorOptions options;
    options.kind = kind;
    options.analysed = analysed;
    options.points = 4;
    options.samples = 512;
    options.newerStorage = newerStorage;
    const QString path = m_scratch.filePath(name);
    if (!TmuGenerator(options).write(path))
        qFatal("the generator could not write %s", qPrintable(path));
    return path;
}

QString TestFileRoad::garbage(const QString &name)
{
    const QString path = m_scratch.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray(5000, 'x')) != 5000)
        qFatal("could not write %s", qPrintable(path));
    return path;
}

void TestFileRoad::classifiesLikeTheSingleChecks_data()
{
    QTest::addColumn<QString>("file"); // "missing", "garbage" or a generated kind
    QTest::addColumn<bool>("correct");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("newerStorage");
    QTest::newRow("cross-hole") << "crosshole" << true << int(FileKind::CrossHole) << false;
    QTest::newRow("single-hole") << "singlehole" << true << int(FileKind::SingleHole) << false;
    QTest::newRow("single-hole, newer storage") << "newer" << true << int(FileKind::SingleHole) << true;
    QTest::newRow("strength") << "strength" << true << int(FileKind::Strength) << false;
    QTest::newRow("crack depth") << "crack" << true << int(FileKind::CrackDepth) << false;
    QTest::newRow("garbage") << "garbage" << false << int(FileKind::CrossHole) << false;
    QTest::newRow("missing") << "missing" << false << int(FileKind::CrossHole) << false;
}

void TestFileRoad::classifiesLikeTheSingleChecks()
{
    QFETCH(QString, file);
    QFETCH(bool, correct);
    QFETCH(int, kind);
    QFETCH(bool, newerStorage);
    QString path = m_scratch.filePath(file + QStringLiteral(".tmu"));
    if (file == QLatin1String("crosshole"))
        path = generate(QStringLiteral("crosshole.tmu"), GeneratorOptions::CrossHole);
    else if (file == QLatin1String("singlehole") || file == QLatin1String("newer"))
        path = generate(file + QStringLiteral(".tmu"), GeneratorOptions::SingleHole, file == QLatin1String("newer"));
    else if (file == QLatin1String("strength"))
        path = generate(QStringLiteral("strength.tmu"), GeneratorOptions::Strength);
    else if (file == QLatin1String("crack"))
        path = generate(QStringLiteral("crack.tmu"), GeneratorOptions::CrackDepth);
    else if (file == QLatin1String("garbage"))
        path = garbage(QStringLiteral("garbage.tmu"));

    const FileRoad::Classification classified = FileRoad::classify(path);
    // The same findings as the checks that read the file themselves.
    QCOMPARE(FileCheck::isFileCorrect(classified.head), correct);
    QCOMPARE(FileCheck::isFileCorrect(path), correct);
    QCOMPARE(int(classified.kind), kind);
    QCOMPARE(classified.newerStorage, newerStorage);
    QCOMPARE(FileCheck::isStrengthFile(path), kind == int(FileKind::Strength));
}

void TestFileRoad::refusalsSayWhy_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("loadable");
    QTest::addColumn<QString>("box"); // %1: the file
    QTest::newRow("sound file") << "crosshole" << true << QString();
    QTest::newRow("no name") << "" << false << QString();
    QTest::newRow("missing") << "missing" << false << QStringLiteral("提示|未检测到文件 %1 ！");
    QTest::newRow("garbage") << "garbage" << false << QStringLiteral("提示|文件不完整或者格式不正确！");
}

void TestFileRoad::refusalsSayWhy()
{
    QFETCH(QString, file);
    QFETCH(bool, loadable);
    QFETCH(QString, box);
    QString path;
    if (file == QLatin1String("crosshole"))
        path = generate(QStringLiteral("sound.tmu"), GeneratorOptions::CrossHole);
    else if (file == QLatin1String("garbage"))
        path = garbage(QStringLiteral("refused.tmu"));
    else if (!file.isEmpty())
        path = m_scratch.filePath(QStringLiteral("missing.tmu"));
    FileRoad road(&m_prompts);

    QCOMPARE(road.isLoadable(path, FileRoad::classify(path)), loadable);
    QCOMPARE(m_prompts.boxes, box.isEmpty() ? QStringList() : QStringList{box.arg(path)});
}

void TestFileRoad::crackDepthIsRefused()
{
    FileRoad road(&m_prompts);
    const QString crack = generate(QStringLiteral("crack.tmu"), GeneratorOptions::CrackDepth);
    QVERIFY(road.refuseCrackDepth(FileRoad::classify(crack)));
    QVERIFY(!road.refuseCrackDepth(FileRoad::classify(generate(QStringLiteral("ok.tmu"), GeneratorOptions::Strength))));
    QCOMPARE(m_prompts.boxes,
             QStringList{QStringLiteral("提示|检测到超声波测浅裂缝文件，用户可直接使用主机软件进行分析！")});
}

void TestFileRoad::opensIntoTheDocument_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("analysed");
    QTest::newRow("raw cross-hole") << int(GeneratorOptions::CrossHole) << false;
    QTest::newRow("analysed cross-hole") << int(GeneratorOptions::CrossHole) << true;
    QTest::newRow("analysed single-hole") << int(GeneratorOptions::SingleHole) << true;
    QTest::newRow("raw strength") << int(GeneratorOptions::Strength) << false;
    QTest::newRow("analysed strength") << int(GeneratorOptions::Strength) << true;
}

// The header goes into the object handed over, is prepared before the
// document shows it, and the records follow in the document's order.
void TestFileRoad::opensIntoTheDocument()
{
    QFETCH(int, kind);
    QFETCH(bool, analysed);
    GeneratorOptions options;
    options.kind = GeneratorOptions::Kind(kind);
    options.analysed = analysed;
    options.points = 5;
    options.samples = 512;
    FileHeader stored;
    QList<WaveGroupPtr> groups;
    QList<WaveAnalyzeInfoPtr> records;
    TmuGenerator(options).build(&stored, &groups, &records);
    const QString path = m_scratch.filePath(QStringLiteral("opened.tmu"));
    QVERIFY(TmuGenerator(options).write(path));
    const bool strength = kind == GeneratorOptions::Strength;
    OpenFile file(documentKind(kind));
    QSignalSpy shownHeaders(&file, &OpenFile::headerChanged);
    QSignalSpy shownPoints(&file, &OpenFile::pointsReplaced);
    const auto header = FileHeaderPtr::create();
    QList<bool> prepared;
    const auto prepare = [&](bool raw) {
        prepared << raw;
        QCOMPARE(header->waveCount(), stored.waveCount());
        QCOMPARE(shownHeaders.count(), 0);
    };
    FileRoad::Opened opened;

    QVERIFY(FileRoad(&m_prompts).open({m_scratch.path(), path, header, &file, prepare}, &opened));

    QVERIFY(m_prompts.boxes.isEmpty());
    QCOMPARE(prepared, QList<bool>{!analysed});
    QCOMPARE(opened.raw, !analysed);
    QCOMPARE(opened.largestSampleCount, 512);
    QCOMPARE(file.folder(), m_scratch.path());
    QCOMPARE(file.path(), path);
    QCOMPARE(file.header(), header);
    QCOMPARE(shownHeaders.count(), 1);
    QCOMPARE(shownPoints.count(), 1);
    QCOMPARE(file.pointCount(), groups.size());
    QCOMPARE(file.groupCount(), groups.size());
    if (!analysed)
        return;
    // The generator lists the points as the page holds them and the regions
    // the other way round.
    for (int i = 0; i < records.size(); ++i) {
        const WaveAnalyzeInfo &expected = *records.at(strength ? records.size() - 1 - i : i);
        QVERIFY(std::memcmp(file.pointAt(i)->timePos, expected.timePos, sizeof expected.timePos) == 0);
    }
}

// A file shorter than a header.
void TestFileRoad::unreadableFileLeavesTheDocument()
{
    OpenFile file(FileKind::CrossHole);
    const QString path = m_scratch.filePath(QStringLiteral("short.tmu"));
    QFile shortFile(path);
    QVERIFY(shortFile.open(QIODevice::WriteOnly) && shortFile.write("tmu") == 3);
    shortFile.close();
    bool prepared = false;
    FileRoad::Opened opened;

    QVERIFY(!FileRoad(&m_prompts).open({m_scratch.path(), path, FileHeaderPtr::create(), &file,
                                        [&prepared](bool) { prepared = true; }},
                                       &opened));

    QCOMPARE(m_prompts.boxes, QStringList{QStringLiteral("提示|文件不完整或者格式不正确！")});
    QVERIFY(!prepared);
    QVERIFY(file.path().isEmpty());
    QVERIFY(file.header().isNull());
}

void TestFileRoad::implausibleDepthIsRefused_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("analysed");
    QTest::addColumn<qint32>("depth"); // mm, of the last point
    QTest::addColumn<QString>("shown"); // empty: the file opens
    const QString refusal = QStringLiteral("第 4 个测点的深度 %1 m 不合理（应在 -1000 m 到 1000 m 之间），文件未打开！");
    const int crossHole = GeneratorOptions::CrossHole;
    QTest::newRow("raw, smallest depth") << crossHole << false << std::numeric_limits<qint32>::min()
                                         << refusal.arg(QStringLiteral("-2147483.648"));
    QTest::newRow("analysed, beyond 1000 m") << crossHole << true << 1000001 << refusal.arg(QStringLiteral("1000.001"));
    QTest::newRow("single-hole, largest depth") << int(GeneratorOptions::SingleHole) << true
                                                << std::numeric_limits<qint32>::max()
                                                << refusal.arg(QStringLiteral("2147483.647"));
    QTest::newRow("1000 m") << crossHole << false << 1000000 << QString();
    QTest::newRow("above the top") << crossHole << true << -500 << QString();
    QTest::newRow("strength regions have no depth") << int(GeneratorOptions::Strength) << false
                                                    << std::numeric_limits<qint32>::min() << QString();
}

// A depth no pile or borehole has would stretch every view and report over
// thousands of kilometres: the file is refused before anything changes.
void TestFileRoad::implausibleDepthIsRefused()
{
    QFETCH(int, kind);
    QFETCH(bool, analysed);
    QFETCH(qint32, depth);
    QFETCH(QString, shown);
    const QString path = generate(QStringLiteral("deep.tmu"), GeneratorOptions::Kind(kind), false, analysed);
    constexpr int points = 4;
    QFile stored(path);
    QVERIFY(stored.open(QIODevice::ReadWrite));
    const qint64 last = analysed ? TmuLayout::analysisOffset(points, points - 1) : TmuLayout::groupOffset(points - 1);
    QVERIFY(stored.seek(last));
    QVERIFY(stored.write(reinterpret_cast<const char *>(&depth), sizeof depth) == sizeof depth);
    QVERIFY(stored.seek(0));
    const QByteArray bytes = stored.readAll();
    stored.close();
    OpenFile file(documentKind(kind));
    const auto header = FileHeaderPtr::create();
    bool prepared = false;
    FileRoad::Opened opened;

    const bool open = FileRoad(&m_prompts).open({m_scratch.path(), path, header, &file,
                                                 [&prepared](bool) { prepared = true; }},
                                                &opened);

    QCOMPARE(open, shown.isEmpty());
    QCOMPARE(prepared, open);
    QCOMPARE(m_prompts.boxes, shown.isEmpty() ? QStringList() : QStringList{QStringLiteral("提示|") + shown});
    QCOMPARE(file.path().isEmpty(), !open);
    QCOMPARE(header->waveCount(), open ? points : 0);
    QFile after(path);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), bytes);
}

void TestFileRoad::chosenFileToOpen_data()
{
    QTest::addColumn<QString>("choice"); // "none", "missing" or "existing"
    QTest::newRow("cancelled") << "none";
    QTest::newRow("missing file") << "missing";
    QTest::newRow("existing file") << "existing";
}

void TestFileRoad::chosenFileToOpen()
{
    QFETCH(QString, choice);
    const QString folder = m_scratch.filePath(QStringLiteral("chosen"));
    QVERIFY(QDir().mkpath(folder));
    const QString existing = folder + QStringLiteral("/pile.tmu");
    QFile::copy(generate(QStringLiteral("source.tmu"), GeneratorOptions::CrossHole), existing);
    setLastOpenFilePath(m_scratch.path());
    if (choice == QLatin1String("missing"))
        m_prompts.filesToOpen << folder + QStringLiteral("/gone.tmu");
    else if (choice == QLatin1String("existing"))
        m_prompts.filesToOpen << existing;

    const QString chosen = FileRoad(&m_prompts).chooseFileToOpen();

    const bool opened = choice == QLatin1String("existing");
    QCOMPARE(chosen, opened ? existing : QString());
    QCOMPARE(lastOpenFolderOrDesktop(), opened ? folder : m_scratch.path());
    QVERIFY(m_prompts.boxes.isEmpty());
}

void TestFileRoad::saveQuestion_data()
{
    QTest::addColumn<int>("changes");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("saveSucceeds");
    QTest::addColumn<bool>("goesOn");
    QTest::addColumn<int>("saves");
    using Answer = UserPrompts::SaveAnswer;
    QTest::newRow("nothing changed") << 0 << int(Answer::Cancel) << true << true << 0;
    QTest::newRow("save") << 1 << int(Answer::Save) << true << true << 1;
    QTest::newRow("save fails") << 2 << int(Answer::Save) << false << false << 1;
    QTest::newRow("discard") << 3 << int(Answer::Discard) << true << true << 0;
    QTest::newRow("cancel") << 1 << int(Answer::Cancel) << true << false << 0;
}

void TestFileRoad::saveQuestion()
{
    QFETCH(int, changes);
    QFETCH(int, answer);
    QFETCH(bool, saveSucceeds);
    QFETCH(bool, goesOn);
    QFETCH(int, saves);
    m_prompts.saveAnswers << UserPrompts::SaveAnswer(answer);
    int saved = 0;
    const QString fileName = QStringLiteral("/piles/p1.tmu");

    const bool result = FileRoad(&m_prompts).maybeSave(changes, fileName, [&saved, saveSucceeds] {
        ++saved;
        return saveSucceeds;
    });

    QCOMPARE(result, goesOn);
    QCOMPARE(saved, saves);
    const QStringList asked{QStringLiteral("提示|保存更改到\"/piles/p1.tmu\"")};
    QCOMPARE(m_prompts.boxes, changes == 0 ? QStringList() : asked);
}

// A folder in the file's place: the save fails, says why and writes nothing.
void TestFileRoad::failedSaveSaysSo()
{
    const QString path = m_scratch.filePath(QStringLiteral("folder.tmu"));
    QVERIFY(QDir().mkpath(path));
    FileHeader header;
    FileRoad::SaveRequest request;
    request.fileName = path;
    request.changes = FileSaver::HeaderChanged;
    request.header = &header;

    QCOMPARE(FileRoad(&m_prompts).save(request), FileSaver::Outcome::Failed);

    QCOMPARE(m_prompts.boxes, QStringList{QStringLiteral("提示|文件 %1保存失败!\n原因：目标不是普通文件").arg(path)});
    QVERIFY(QDir(path).isEmpty());
}

void TestFileRoad::saveAsProposesRawDataName()
{
    const QString source = generate(QStringLiteral("analysed.tmu"), GeneratorOptions::CrossHole);
    const QByteArray before = [&source] {
        QFile file(source);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    FileRoad road(&m_prompts);

    road.saveAs(source);

    QCOMPARE(m_prompts.proposedSaveNames, QStringList{m_scratch.filePath(QStringLiteral("analysed-原始数据.tmu"))});
    QVERIFY(m_prompts.boxes.isEmpty());
    QVERIFY(!QFile::exists(m_prompts.proposedSaveNames.first()));
    QFile file(source);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

void TestFileRoad::saveAsOfMissingSource()
{
    const QString source = m_scratch.filePath(QStringLiteral("gone.tmu"));

    FileRoad(&m_prompts).saveAs(source);

    QVERIFY(m_prompts.proposedSaveNames.isEmpty());
    const QString destination = m_scratch.filePath(QStringLiteral("gone-原始数据.tmu"));
    QCOMPARE(m_prompts.boxes, (QStringList{QStringLiteral("提示|未检测到文件 %1 ！").arg(source),
                                           QStringLiteral("提示|文件 %1保存失败!").arg(destination)}));
}

QTEST_MAIN(TestFileRoad)
#include "tst_fileroad.moc"
