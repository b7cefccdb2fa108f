/*
 * Drives a FileListWidget against real files in a temporary folder, checking what it lists, when
 * it emits selectedFile and which folder browsing starts in. initTestCase() builds the one data
 * folder that the tests share and do not change. init() removes the settings file before each test
 * and each data row. An AnsweringPrompts object stands in for the file dialog: it hands out the
 * paths queued in filesToOpen and records the folders and filters it was asked with.
 */
#include "answeringprompts.h"
#include "filelistwidget.h"
#include "settings.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A Qt message handler is a plain function and cannot capture a local list, so the messages are
// kept in this shared one.
QStringList &loggedMessages()
{
    static QStringList messages;
    return messages;
}

void collectMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    loggedMessages().append(message);
}

// False if the file cannot be opened or its one byte not written; the QFile closes itself on
// return.
bool createFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("x", 1) == 1;
}

} // namespace

class TestFileListWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void listsOnlyDataFilesSorted_data();
    void listsOnlyDataFilesSorted();
    void emptyPathEmptiesList();
    void doubleClickSelectsFileInFolder();
    void browseCancelledFallsBackToDesktop();
    void browseChoiceRemembersFolder();
    void browseChoiceOfNoFileChoosesNothing_data();
    void browseChoiceOfNoFileChoosesNothing();

private:
    QListWidget *fileList(FileListWidget *widget) const;

    QTemporaryDir m_home;
    QString m_dataDir;
};

void TestFileListWidget::initTestCase()
{
    QVERIFY(m_home.isValid());
    // Moves the home folder into the temporary one, so the Desktop that browsing falls back to is
    // a folder the tests control.
    qputenv("HOME", QFile::encodeName(m_home.path()));
    setConfigFileName(m_home.filePath("config.ini"));

    // a.tmu and B.TMU are data files; c.txt has another suffix, d.tmu is a
    // folder and e.tmu a link: none of these three is listed.
    m_dataDir = m_home.filePath("data");
    // mkpath() also creates the data folder above d.tmu, so this must come before the files are
    // made.
    QVERIFY(QDir().mkpath(m_dataDir + "/d.tmu"));
    QVERIFY(createFile(m_dataDir + "/a.tmu"));
    QVERIFY(createFile(m_dataDir + "/B.TMU"));
    QVERIFY(createFile(m_dataDir + "/c.txt"));
    // The link points at a file that is listed itself, so e.tmu is left out for being a link and
    // not for a missing target.
    QVERIFY(QFile::link(m_dataDir + "/a.tmu", m_dataDir + "/e.tmu"));
}

void TestFileListWidget::init()
{
    // The result is ignored because the settings file need not exist yet.
    QFile::remove(m_home.filePath("config.ini"));
}

// Looks the list up by its object name; findChild() returns null if that name changes, and the
// callers use the result unchecked.
QListWidget *TestFileListWidget::fileList(FileListWidget *widget) const
{
    return widget->findChild<QListWidget *>(QStringLiteral("listWidgetFileName"));
}

void TestFileListWidget::listsOnlyDataFilesSorted_data()
{
    QTest::addColumn<bool>("selects");
    QTest::newRow("current file") << true;
    // A file read by the caller is only shown.
    QTest::newRow("shown file") << false;
}

void TestFileListWidget::listsOnlyDataFilesSorted()
{
    QFETCH(bool, selects);
    FileListWidget widget;
    QSignalSpy selections(&widget, &FileListWidget::selectedFile);

    const QString path = m_dataDir + "/B.TMU";
    if (selects)
        widget.setCurrentFile(path);
    else
        widget.showFile(path);

    // Sorting ignores case: by character code "B" (66) would come before "a" (97).
    QCOMPARE(widget.fileNames(), QStringList({"a.tmu", "B.TMU"}));
    QCOMPARE(fileList(&widget)->count(), 2);
    QCOMPARE(fileList(&widget)->currentItem()->text(), QStringLiteral("B.TMU"));
    QCOMPARE(widget.findChild<QLineEdit *>(QStringLiteral("editCurrentDir"))->text(), m_dataDir);
    QCOMPARE(selections.count(), selects ? 1 : 0);
    // Guarded because the spy is empty for a file only shown, and at(0) needs an entry.
    if (selects)
        QCOMPARE(selections.at(0), QVariantList({m_dataDir, path}));
}

void TestFileListWidget::emptyPathEmptiesList()
{
    FileListWidget widget;
    widget.setCurrentFile(m_dataDir + "/a.tmu");
    // The list was filled just before, so its being empty is the effect of this call.
    widget.setCurrentFile(QString());

    QVERIFY(widget.fileNames().isEmpty());
    QCOMPARE(fileList(&widget)->count(), 0);
}

void TestFileListWidget::doubleClickSelectsFileInFolder()
{
    FileListWidget widget;
    widget.resize(300, 400);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    widget.setCurrentFile(m_dataDir + "/a.tmu");
    // Created after setCurrentFile(), which emits selectedFile itself and would otherwise be
    // counted.
    QSignalSpy selections(&widget, &FileListWidget::selectedFile);

    QListWidget *list = fileList(&widget);
    const QPoint centre = list->visualItemRect(list->item(1)).center();
    // An item view accepts a double click only on the item pressed last, so a single click goes
    // first. Both go to the viewport, whose coordinates visualItemRect() uses.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);

    QCOMPARE(selections.count(), 1);
    QCOMPARE(selections.at(0), QVariantList({m_dataDir, m_dataDir + "/B.TMU"}));
    // The list is rebuilt only by the next setCurrentFile.
    QCOMPARE(widget.fileNames(), QStringList({"a.tmu", "B.TMU"}));
}

void TestFileListWidget::browseCancelledFallsBackToDesktop()
{
    const QString desktop = m_home.filePath("Desktop");
    QVERIFY(QDir().mkpath(desktop));
    // This folder is never created, which forces the fallback.
    setLastOpenFilePath(m_home.filePath("gone"));
    FileListWidget widget;
    widget.setFileFilter(QStringLiteral("声波仪数据文件"), QStringLiteral(".tmu"));
    widget.setCurrentFile(m_dataDir + "/a.tmu");
    QSignalSpy selections(&widget, &FileListWidget::selectedFile);

    // With no file queued the prompt answers as if cancelled.
    AnsweringPrompts prompts;
    widget.setPrompts(&prompts);
    loggedMessages().clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectMessage);
    const bool chosen = widget.browseFile(m_dataDir);
    // Restored before any check, since a failing QVERIFY returns at once and would leave the
    // collecting handler installed.
    qInstallMessageHandler(previous);

    QVERIFY(!chosen);
    QCOMPARE(prompts.openFolders, QStringList{desktop});
    // The fallback folder is stored even though nothing was chosen.
    QCOMPARE(getLastOpenFilePath(), desktop);
    QVERIFY(loggedMessages().contains("此目录不存在 strPath ... " + m_home.filePath("gone")));
    QCOMPARE(selections.count(), 0);
    QCOMPARE(widget.fileNames(), QStringList({"a.tmu", "B.TMU"}));
}

void TestFileListWidget::browseChoiceRemembersFolder()
{
    setLastOpenFilePath(m_dataDir);
    FileListWidget widget;
    widget.setFileFilter(QStringLiteral("声波仪数据文件"), QStringLiteral(".tmu"));
    QSignalSpy selections(&widget, &FileListWidget::selectedFile);

    const QString path = m_dataDir + "/a.tmu";
    AnsweringPrompts prompts;
    prompts.filesToOpen << path;
    widget.setPrompts(&prompts);
    // The argument differs from the remembered folder on purpose: the prompt must open in
    // m_dataDir, so an existing remembered folder wins.
    QVERIFY(widget.browseFile(m_home.path()));

    QCOMPARE(prompts.openFilters, QStringList{QStringLiteral("声波仪数据文件 (*.tmu)")});
    QCOMPARE(prompts.openFolders, QStringList{m_dataDir});
    QCOMPARE(selections.count(), 1);
    QCOMPARE(selections.at(0), QVariantList({m_dataDir, path}));
    QCOMPARE(getLastOpenFilePath(), m_dataDir);
    QCOMPARE(widget.fileNames(), QStringList({"a.tmu", "B.TMU"}));
}

void TestFileListWidget::browseChoiceOfNoFileChoosesNothing_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("missing file") << QStringLiteral("gone.tmu");
    QTest::newRow("folder") << QStringLiteral("d.tmu");
}

void TestFileListWidget::browseChoiceOfNoFileChoosesNothing()
{
    QFETCH(QString, name);
    setLastOpenFilePath(m_dataDir);
    FileListWidget widget;
    widget.setCurrentFile(m_dataDir + "/a.tmu");
    QSignalSpy selections(&widget, &FileListWidget::selectedFile);
    AnsweringPrompts prompts;
    // The prompt returns this path although it names no regular file, so browseFile() has to
    // reject it itself, leaving signal, folder and list as they were.
    prompts.filesToOpen << m_dataDir + QLatin1Char('/') + name;
    widget.setPrompts(&prompts);

    QVERIFY(!widget.browseFile(m_dataDir));

    QCOMPARE(selections.count(), 0);
    QCOMPARE(getLastOpenFilePath(), m_dataDir);
    QCOMPARE(widget.fileNames(), QStringList({"a.tmu", "B.TMU"}));
}

QTEST_MAIN(TestFileListWidget)
#include "tst_filelistwidget.moc"
