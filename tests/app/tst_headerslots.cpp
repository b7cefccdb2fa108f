/*
 * Tests how the main window records edits to the header of the file it has open. openFile writes a
 * generated file, builds the window on it and looks up its pages and printer object; a test then
 * calls the window directly and compares header fields, change marks and the Save action. A slot
 * ending in _data supplies the rows for the test of the same name without that ending. The window
 * lives for one row, because cleanup destroys it, so a test has to call openFile before it touches
 * the page or printer pointers.
 */
#include "appresources.h"
#include "datafolder.h"
#include "gb18030text.h"
#include "mainwindow.h"
#include "printeroperation.h"
#include "scratchfolder.h"
#include "settings.h"
#include "showcqwavedatawidget.h"
#include "showhvrwavedatawidget.h"
#include "tmugenerator.h"
#include "viewstate.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The slots that note edits of the open file's header, and the change marks.
class TestHeaderSlots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void crossHoleSlots_data();
    void crossHoleSlots();
    void componentName_data();
    void componentName();
    void regionIndexOnlyMovesTheFocus();
    void checkStandardSwitchesTheDataTable_data();
    void checkStandardSwitchesTheDataTable();
    void clearModifiedFlagsClearsThePoints();

private:
    void openFile(GeneratorOptions::Kind kind);
    QAction *saveAction() const;

    // Declared before the window, so it is destroyed after it and the folder outlives the open
    // file.
    QTemporaryDir m_scratch;
    std::unique_ptr<MainWindow> m_window;
    // Both pages are children of the window, so these pointers go stale once cleanup resets it;
    // openFile looks them up again.
    ShowHvrWaveDataWidget *m_hvrPage = nullptr;
    ShowCqWaveDataWidget *m_cqPage = nullptr;
    PrinterOperation *m_printer = nullptr;
};

void TestHeaderSlots::initTestCase()
{
    QVERIFY(m_scratch.isValid());
    useScratchFolder(m_scratch);
}

void TestHeaderSlots::cleanup()
{
    m_window.reset();
}

// An analysed file of the kind, opened with nothing to save.
void TestHeaderSlots::openFile(GeneratorOptions::Kind kind)
{
    GeneratorOptions options;
    options.kind = kind;
    options.analysed = true;
    options.points = 6;
    options.sections = 3;
    // One path per kind: each call writes the file again, so a row does not start from a header
    // that an earlier row edited.
    const QString path = m_scratch.filePath(QStringLiteral("kind-%1.tmu").arg(int(kind)));
    QVERIFY(TmuGenerator(options).write(path));
    // Both modes are set outside the window object, so they are cleared before it is built and
    // nothing carries over into the cross-hole or strength file.
    setSingleHoleMode(false);
    setStrengthMode(false);
    m_window = std::make_unique<MainWindow>(path);
    m_hvrPage = m_window->findChild<ShowHvrWaveDataWidget *>();
    m_cqPage = m_window->findChild<ShowCqWaveDataWidget *>();
    m_printer = m_window->printController();
    // Save has to start disabled, or a later check that it is enabled would prove nothing.
    QVERIFY(!saveAction()->isEnabled());
}

QAction *TestHeaderSlots::saveAction() const
{
    // The action must be a direct child of the window; one of the same name deeper in the tree is
    // not found.
    return m_window->findChild<QAction *>(QStringLiteral("actionFileSave"), Qt::FindDirectChildrenOnly);
}

void TestHeaderSlots::crossHoleSlots_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<bool>("marksHeader");
    const char *markingSlots[] = {"onProjectNameChanged", "onWorkNameChanged", "onDetectUnitChanged",
                                  "onDetectNameChanged", "onDetectDataChanged", "onPileNumChanged",
                                  "onPileLengthChanged", "onPileDiameterChanged", "onSectionShapeChanged",
                                  "onIntegrityChanged", "onPileNameChanged", "onPileLeanPosChanged",
                                  "onPrintCtrlParamsChanged"};
    for (const char *slot : markingSlots)
        QTest::newRow(slot) << QByteArray(slot) << true;
    for (const char *slot : {"onWaveAnaDataChanged", "onManualAssistChanged", "onFileDataChanged"})
        QTest::newRow(slot) << QByteArray(slot) << false;
}

// Every slot enables Save; the header slots also make the page report a
// changed header, which the close question then offers to save. The other
// slots follow a view that marked a point in place.
void TestHeaderSlots::crossHoleSlots()
{
    QFETCH(QByteArray, slot);
    QFETCH(bool, marksHeader);
    openFile(GeneratorOptions::CrossHole);
    if (!marksHeader)
        m_hvrPage->waveDataAt(0)->modified = 1;

    // A call by name returns false when no slot of that name can be called without arguments, so a
    // renamed slot fails here at run time.
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), slot.constData()));

    QVERIFY(saveAction()->isEnabled());
    QCOMPARE(m_printer->fileHeader()->headerChanged(), quint8(marksHeader ? 1 : 0));
    QCOMPARE(m_hvrPage->isModified(), marksHeader ? OpenFile::HeaderModified : OpenFile::PointsModified);
}

void TestHeaderSlots::componentName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("sameAsStored");
    QTest::addColumn<QByteArray>("storedBytes");

    const QString hanzi35 = QString(35, QChar(0x6881)); // 70 bytes in gb18030
    // The stored name is known only once the file is open, so the test body fills in the name of
    // this row.
    QTest::newRow("same name") << QString() << true << QByteArray();
    QTest::newRow("new name") << QStringLiteral("梁-12") << false << Gb18030Text::toBytes(QStringLiteral("梁-12"));
    // 35 characters of 2 bytes each make 70 bytes; the field keeps the first 64, which is 32 whole
    // characters.
    QTest::newRow("70 bytes") << hanzi35 << false << Gb18030Text::toBytes(hanzi35).left(64);
    // An odd byte before two-byte characters: the last whole character ends at byte 63.
    QTest::newRow("no split character") << (QStringLiteral("A") + hanzi35) << false
                                        << Gb18030Text::toBytes(QStringLiteral("A") + hanzi35).left(63);
}

void TestHeaderSlots::componentName()
{
    QFETCH(QString, name);
    QFETCH(bool, sameAsStored);
    QFETCH(QByteArray, storedBytes);
    openFile(GeneratorOptions::Strength);
    const FileHeaderPtr header = m_printer->strFileHeader();
    // A deep copy, so later writes to the header do not change it too.
    const QByteArray before(header->data(), FILE_HEAD_SIZE);
    if (sameAsStored)
        name = header->workName();

    m_window->onStrComponentNameChanged(name);

    if (sameAsStored) {
        // Comparing the whole header also catches a write to some other field.
        QCOMPARE(QByteArray(header->data(), FILE_HEAD_SIZE), before);
        QVERIFY(!saveAction()->isEnabled());
        return;
    }
    constexpr int fieldOffset = 144;
    constexpr int fieldWidth = 64;
    // The zero padding is compared as well, so the tail of a longer old name would show: 63 stored
    // bytes must be followed by one zero.
    QCOMPARE(QByteArray(header->data() + fieldOffset, fieldWidth),
             storedBytes + QByteArray(fieldWidth - storedBytes.size(), '\0'));
    QCOMPARE(header->strengthHeaderChanged(), quint8(1));
    // Masked, because other marks may be set beside the header one.
    QCOMPARE(m_cqPage->isModified() & ShowCqWaveDataWidget::HeaderModified, ShowCqWaveDataWidget::HeaderModified);
    QVERIFY(saveAction()->isEnabled());
}

void TestHeaderSlots::regionIndexOnlyMovesTheFocus()
{
    openFile(GeneratorOptions::Strength);

    m_window->onStrRegionIndexChanged(3);

    QCOMPARE(m_cqPage->currentRegionIndex(), 3);
    // Choosing a region is not an edit, so no mark at all may be set.
    QCOMPARE(m_cqPage->isModified(), 0);
    QVERIFY(!saveAction()->isEnabled());
}

void TestHeaderSlots::checkStandardSwitchesTheDataTable_data()
{
    QTest::addColumn<int>("standard");
    QTest::addColumn<quint8>("dataTable");
    QTest::newRow("ASTM D6760-14") << 17 << quint8(0);
    QTest::newRow("another standard") << 3 << quint8(1);
}

void TestHeaderSlots::checkStandardSwitchesTheDataTable()
{
    QFETCH(int, standard);
    QFETCH(quint8, dataTable);
    openFile(GeneratorOptions::CrossHole);
    const FileHeaderPtr header = m_printer->fileHeader();
    // Preset to the opposite of the expected value, so the check passes only if the slot writes
    // it: with standard 17 it must go from 1 to 0.
    header->setPrintDataTable(dataTable ? 0 : 1);
    // The slot takes no argument, so the new standard has to be in the header before the call.
    header->setCheckStandard(standard);

    m_window->onStdTypeChanged();

    QCOMPARE(header->printDataTable(), dataTable);
    QCOMPARE(header->headerChanged(), quint8(1));
    // The critical values live in the header; no point changed.
    QCOMPARE(m_hvrPage->isModified(), 2);
    QVERIFY(saveAction()->isEnabled());
}

void TestHeaderSlots::clearModifiedFlagsClearsThePoints()
{
    openFile(GeneratorOptions::CrossHole);
    m_window->markEmptySections();
    m_window->calcSectionPsd(-1, false);
    // 3 combines the header mark, which stands alone as 2 in the test above, with the mark for
    // points.
    QCOMPARE(m_hvrPage->isModified(), 3);

    m_window->clearModifiedFlags();
    // The page reports both marks in one number, so header and points must both be cleared to
    // reach 0.
    m_window->clearHeaderChanged();

    QCOMPARE(m_hvrPage->isModified(), 0);
}

QTEST_MAIN(TestHeaderSlots)
#include "tst_headerslots.moc"
