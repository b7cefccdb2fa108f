/*
 * Switches the language while the settings file cannot be written and checks that the user is told
 * once, in the new language and with the reason. One row fills a small mounted disk that already
 * holds a settings file, the other puts a plain file where the folder should be. The path is made
 * unwritable first, then set as the configuration file, and only then is the window opened.
 * Message boxes are collected by the scripted prompts, and the test compares their whole list.
 */
#include "applicationlanguage.h"
#include "scratchfolder.h"
#include "scriptedwindow.h"
#include "settings.h"
#include "smalldisk.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QtTest>

#include <memory>

// A settings file that cannot be written, as the user of the window meets it.
class TestSettingsNotice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void unwritableSettingsAreSaidOnceInTheLanguageShown_data();
    void unwritableSettingsAreSaidOnceInTheLanguageShown();

private:
    QTemporaryDir m_scratch;
};

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // Writes to a QFile are buffered, so a failure may show only at flush(); its result therefore
    // counts too.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

QAction *languageAction(const MainWindow &window, int index)
{
    return window.findChild<QMenu *>(QStringLiteral("menuLanguage"))->actions().at(index);
}

} // namespace

void TestSettingsNotice::initTestCase()
{
    QVERIFY(m_scratch.isValid());
    useScratchFolder(m_scratch);
    // Without the English translation in the resources the box could not appear in English, and
    // the comparison of its text would fail for a less obvious reason.
    QVERIFY(QFile::exists(QStringLiteral(":/language/lan_en.qm")));
}

void TestSettingsNotice::cleanup()
{
    // The configuration path and the language belong to the whole program, not to the window, so
    // both are reset for the next row.
    setConfigFileName(m_scratch.filePath(QStringLiteral("config.ini")));
    installApplicationLanguage(QStringLiteral("zh_CN"));
}

void TestSettingsNotice::unwritableSettingsAreSaidOnceInTheLanguageShown_data()
{
    QTest::addColumn<bool>("fullDisk"); // else a file stands where the folder should be
    QTest::addColumn<QString>("reason");
    QTest::newRow("full disk") << true << "the disk is full";
    QTest::newRow("file in place of the folder") << false << "a part of the path is not a folder";
}

// The language is switched to English on a settings file that cannot take
// it: a box says so once, in English, with the reason; later writes that fail
// say nothing more. The file keeps what it held.
void TestSettingsNotice::unwritableSettingsAreSaidOnceInTheLanguageShown()
{
    QFETCH(bool, fullDisk);
    QFETCH(QString, reason);
    // Declared before the window, so it is destroyed after it and the disk stays there as long as
    // the window may use the path.
    const std::unique_ptr<SmallDisk> disk(fullDisk ? new SmallDisk(16 * 1024) : nullptr);
    if (disk && !disk->isMounted())
        QSKIP("needs a small disk, which only root may mount");
    QString path;
    QByteArray stored;
    if (disk) {
        path = disk->filePath(QStringLiteral("config.ini"));
        stored = "[setting]\nlang=zh_CN\n";
        // The file has to be written before fillUp(), while there is still room for it.
        QVERIFY(writeFile(path, stored));
        disk->fillUp();
    } else {
        // A path that leads through a plain file fails for root as well, which permission bits
        // would not ensure.
        QVERIFY(writeFile(m_scratch.filePath(QStringLiteral("blocker")), "not a folder"));
        path = m_scratch.filePath(QStringLiteral("blocker/config.ini"));
    }
    setConfigFileName(path);
    ScriptedDialogs *dialogs = nullptr;
    ScriptedPrompts *prompts = nullptr;
    const std::unique_ptr<MainWindow> window = openScriptedWindow(QString(), &dialogs, &prompts);
    window->show();

    languageAction(*window, 1)->trigger();
    // Delivers the calls queued for the window at once, as no event loop is running here to do it.
    QCoreApplication::sendPostedEvents(window.get(), QEvent::MetaCall);
    // Each entry is the kind of box, a bar and the text. arg() with both strings replaces the two
    // places in one pass, so a percent sign in the path does no harm.
    const QStringList said{QStringLiteral("Warning|The settings cannot be saved to %1. Settings changed in this run "
                                          "(language, folder of opened files, manual assist) are not kept for the "
                                          "next start.\nReason: %2")
                               .arg(path, reason)};
    QCOMPARE(prompts->boxes, said);

    // Two more changes of settings; the list must still equal the one from before, so a second box
    // fails the test.
    window->findChild<QAction *>(QStringLiteral("activeToolManualEnable"))->trigger();
    languageAction(*window, 0)->trigger();
    QCoreApplication::sendPostedEvents(window.get(), QEvent::MetaCall);
    QCOMPARE(prompts->boxes, said);
    // Only the full disk has an earlier file to compare. A save that emptied the file before
    // finding no room would be caught here.
    if (disk) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), stored);
    }
}

QTEST_MAIN(TestSettingsNotice)
#include "tst_settingsnotice.moc"
