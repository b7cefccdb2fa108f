/*
 * Checks which folder the report templates are looked for in, given the folder of the program.
 * Rows of folder layouts are built inside a temporary directory and put to reportTemplateFolder,
 * and a second test asks the same function about the real build folder and expects the template
 * files there.
 */
#include "reporttemplates.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

class TestReportTemplates : public QObject
{
    Q_OBJECT

private slots:
    void folderOfTheProgramsLayout_data();
    void folderOfTheProgramsLayout();
    void buildFolderHoldsTheTemplatesBesideTheProgram();
};

void TestReportTemplates::folderOfTheProgramsLayout_data()
{
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QString>("expected");

    QTest::newRow("installed") << QStringList{"prefix/bin", "prefix/share/" PROGRAM_NAME "/templates"}
                               << "prefix/share/" PROGRAM_NAME "/templates";
    QTest::newRow("build folder") << QStringList{"build/app"} << "build/app";
    // A share folder under another program's name does not count, so the answer falls back to the
    // program's own folder.
    QTest::newRow("share of another program") << QStringList{"prefix/bin", "prefix/share/other/templates"}
                                              << "prefix/bin";
}

void TestReportTemplates::folderOfTheProgramsLayout()
{
    QFETCH(QStringList, folders);
    QFETCH(QString, expected);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    for (const QString &folder : folders)
        QVERIFY(QDir(root.path()).mkpath(folder));
    // The first folder of a row is the program's own.
    QCOMPARE(reportTemplateFolder(root.filePath(folders.first())), root.filePath(expected));
}

void TestReportTemplates::buildFolderHoldsTheTemplatesBesideTheProgram()
{
    const QDir folder(reportTemplateFolder(QStringLiteral(PROGRAM_FOLDER)));
    QCOMPARE(folder.path(), QStringLiteral(PROGRAM_FOLDER));
    for (const char *name : {"hvr_strength_CECS2005.dot", "hvr_strength_CECS2020.dot"})
        QVERIFY2(folder.exists(QLatin1String(name)), name);
}

QTEST_APPLESS_MAIN(TestReportTemplates)
#include "tst_reporttemplates.moc"
