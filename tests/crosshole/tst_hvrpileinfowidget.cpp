/*
 * Drives the pile info panel through its child widgets, found by object name, and checks three
 * things together: the text shown, the value stored in the file header and the signals sent.
 * makeHeader() supplies known values, LoadedPanel shows them in a panel, and SignalLog keeps the
 * signals in the order they arrive. Loading a header or calling setSection() must stay silent,
 * while a change made in a field or selector is written to the header and announced once.
 * takeEntries() empties the log, so each check sees what happened since the previous one.
 */
#include "hvrpileinfowidget.h"
#include "hvrsectionimage.h"
#include "detectdepthrows.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

namespace {

constexpr int sampleStep100mm = 2;
// Indexed by section. The values differ, so the number shown in the hole distance field tells
// which section the panel reads.
const QList<int> holeDistances = {810, 820, 830, 840, 850, 860};

// The distances are stored for all six sections whatever the section count, so a wrong section
// still yields a recognisable value.
FileHeaderPtr makeHeader(int sectionCount, int pipeNameStyle = 0)
{
    auto header = FileHeaderPtr::create();
    header->setSectionCount(sectionCount);
    header->setPipeNameStyle(quint8(pipeNameStyle));
    header->setPileNum(QStringLiteral("LONGPILE-123"));
    header->setPileLength(12.5f);
    header->setDetectDepth(10.0f);
    header->setSampleStep(sampleStep100mm);
    for (int section = 0; section < holeDistances.size(); ++section)
        header->setHoleDistance(section, holeDistances.at(section));
    // Lies outside what the pile size field accepts. The tests use it to show that a stored value
    // is displayed and kept even when it could not be typed.
    header->setPileSize(-100);
    header->setSectionShape(2);
    header->setIntegrity(1);
    header->setCheckStandard(15);
    header->setImageAngle(30.0f);
    return header;
}

// Whether the panel's picture has what it needs to draw: it then fills the
// whole area white.
bool pictureDraws(const HvrPileInfoWidget &panel)
{
    // Starts black, so a white corner pixel can only come from drawSection().
    QImage image(120, 100, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    panel.findChild<HvrSectionImage *>(QStringLiteral("sectionImage"))->drawSection(painter, image.rect());
    // Painting has to be finished before the image is read.
    painter.end();
    return image.pixel(0, 0) == qRgb(255, 255, 255);
}

QStringList itemTexts(const QComboBox *comboBox)
{
    QStringList texts;
    for (int i = 0; i < comboBox->count(); ++i)
        texts << comboBox->itemText(i);
    return texts;
}

// Records every signal of the panel, in order, as "name(arguments)".
class SignalLog : public QObject
{
public:
    explicit SignalLog(HvrPileInfoWidget *panel)
    {
        // Passing this as the context object ties the connection to the log as well, so no lambda
        // runs after the log is gone.
        connect(panel, &HvrPileInfoWidget::sectionChanged, this,
                [this](int section) { m_entries << QStringLiteral("sectionChanged(%1)").arg(section); });
        connect(panel, &HvrPileInfoWidget::detectDepthChanged, this,
                [this](int steps) { m_entries << QStringLiteral("detectDepthChanged(%1)").arg(steps); });
        record(panel, &HvrPileInfoWidget::stdTypeChanged, "stdTypeChanged()");
        record(panel, &HvrPileInfoWidget::pileNameChanged, "pileNameChanged()");
        record(panel, &HvrPileInfoWidget::pileNumChanged, "pileNumChanged()");
        record(panel, &HvrPileInfoWidget::pileLengthChanged, "pileLengthChanged()");
        record(panel, &HvrPileInfoWidget::holeDistanceChanged, "holeDistanceChanged()");
        record(panel, &HvrPileInfoWidget::pileDiameterChanged, "pileDiameterChanged()");
        record(panel, &HvrPileInfoWidget::sectionShapeChanged, "sectionShapeChanged()");
        record(panel, &HvrPileInfoWidget::integrityChanged, "integrityChanged()");
    }

    // Hands over the entries and leaves an empty list in one step.
    QStringList takeEntries() { return std::exchange(m_entries, {}); }

private:
    // Takes signals without arguments. The entry pointer is kept in the lambda, so it must outlive
    // the connection, as string literals do.
    void record(HvrPileInfoWidget *panel, void (HvrPileInfoWidget::*signal)(), const char *entry)
    {
        connect(panel, signal, this, [this, entry]() { m_entries << QLatin1String(entry); });
    }

    QStringList m_entries;
};

// Owns a panel with its header loaded and a log attached. Members are built in declaration order,
// so the log is connected before the constructor body loads the header, and signals sent while
// loading are recorded too. On destruction the log goes first, then the panel.
struct LoadedPanel
{
    explicit LoadedPanel(const FileHeaderPtr &fileHeader)
        : header(fileHeader)
    {
        panel.setFileHeader(header);
        panel.updateInfo(true);
    }

    template <typename Child>
    Child *child(const char *objectName) { return panel.findChild<Child *>(QLatin1String(objectName)); }

    // Pastes text over a line edit's text and leaves it with Return; a text
    // the field refuses leaves it empty.
    void finishEdit(const char *objectName, const QString &text)
    {
        auto *edit = child<QLineEdit>(objectName);
        edit->clear();
        // insert() runs the result through the field's validator, which setText() would not do.
        // The whole text is therefore accepted or refused at once.
        edit->insert(text);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    FileHeaderPtr header;
    HvrPileInfoWidget panel;
    SignalLog log{&panel};
};

} // namespace

class TestHvrPileInfoWidget : public QObject
{
    Q_OBJECT

private slots:
    void editorsWaitForTheFirstReset();
    void updateInfoShowsTheHeaderSilently();
    void sectionSelectorFollowsCountAndNaming_data();
    void sectionSelectorFollowsCountAndNaming();
    void lockFlagsKeepEditorsDisabled_data();
    void lockFlagsKeepEditorsDisabled();
    void sectionButtonWrapsAfterTheLastSection_data();
    void sectionButtonWrapsAfterTheLastSection();
    void setSectionClampsWithoutSignal();
    void detectDepthMovesByWholeSpacings_data();
    void detectDepthMovesByWholeSpacings();
    void lineEditsWriteOnlyChanges_data();
    void lineEditsWriteOnlyChanges();
    void pileNumberStopsAtWholeCharacters();
    void selectorsWriteTheHeader_data();
    void selectorsWriteTheHeader();
    void namingChangeAnnouncesTheSectionFirst();
    void languageChangeSetsOnlyTheLabels();
};

void TestHvrPileInfoWidget::editorsWaitForTheFirstReset()
{
    HvrPileInfoWidget panel;
    for (QWidget *child : panel.findChildren<QWidget *>()) {
        // Labels and the other children are left out; the rule covers the widgets a user can edit
        // or press. They stay disabled until a header has been shown with updateInfo(true).
        if (qobject_cast<QLineEdit *>(child) || qobject_cast<QComboBox *>(child)
            || qobject_cast<QPushButton *>(child))
            QVERIFY2(!child->isEnabled(), qPrintable(child->objectName()));
    }
    // The panel reports -100 as its section while no header is loaded.
    QCOMPARE(panel.currentSection(), -100);
    QVERIFY(!pictureDraws(panel));
}

void TestHvrPileInfoWidget::updateInfoShowsTheHeaderSilently()
{
    auto header = makeHeader(3);
    HvrPileInfoWidget panel;
    // Connected before the header is set, so signals from setFileHeader() and updateInfo() would
    // show up in the log.
    SignalLog log(&panel);
    panel.setFileHeader(header);
    // Must precede the call that prints the message. The test fails if the message does not
    // appear, so this also checks that the full reset ran.
    QTest::ignoreMessage(QtDebugMsg, "HvrPileInfoWidget: 刷新所有的参数!");
    panel.updateInfo(true);

    auto lineText = [&panel](const char *name) {
        return panel.findChild<QLineEdit *>(QLatin1String(name))->text();
    };
    auto comboBox = [&panel](const char *name) { return panel.findChild<QComboBox *>(QLatin1String(name)); };
    QCOMPARE(log.takeEntries(), QStringList());
    QCOMPARE(panel.fileHeader(), header);
    QCOMPARE(panel.currentSection(), 0);
    QCOMPARE(comboBox("cBoxSection")->currentIndex(), 0);
    QCOMPARE(lineText("lEditPileNum"), QStringLiteral("LONGPILE-123"));
    QCOMPARE(lineText("lEditPileLength"), QStringLiteral("12.50"));
    QCOMPARE(lineText("lEditDetectDepth"), QStringLiteral("10.00"));
    QCOMPARE(lineText("lEditHoleDistance"), QStringLiteral("810"));
    // The stored -100 is shown as an unsigned 32-bit number: 4294967296 - 100 = 4294967196.
    QCOMPARE(lineText("lEditPileDiameter"), QStringLiteral("4294967196"));
    QCOMPARE(comboBox("cBoxSectionShape")->currentText(), QStringLiteral("椭圆桩"));
    QCOMPARE(comboBox("cBoxIntegrity")->currentText(), QStringLiteral("II"));
    QCOMPARE(comboBox("cBoxCheckStandard")->currentText(), QStringLiteral("SJG 09-2020"));
    QCOMPARE(comboBox("cBoxCheckStandard")->itemText(8), QStringLiteral("JTS239-2015"));
    QCOMPARE(comboBox("cBoxPileName")->currentIndex(), 0);
    QVERIFY(comboBox("cBoxSectionShape")->isEnabled());
    QVERIFY(pictureDraws(panel));

    // The table stays empty and disabled even though the editors are now enabled.
    auto *table = panel.findChild<QTableWidget *>(QStringLiteral("tableWidgetIntegrityDescription"));
    QCOMPARE(table->rowCount(), 0);
    QCOMPARE(table->columnCount(), 3);
    QVERIFY(!table->isEnabled());

    // A stored index beyond the items leaves the selector without a current item.
    header->setIntegrity(9);
    panel.updateInfo(false);
    QCOMPARE(comboBox("cBoxIntegrity")->currentIndex(), -1);
    // The panel must not write its missing selection back: the header keeps 9, and nothing is
    // announced.
    QCOMPARE(header->integrity(), 9);
    QCOMPARE(log.takeEntries(), QStringList());
}

void TestHvrPileInfoWidget::sectionSelectorFollowsCountAndNaming_data()
{
    QTest::addColumn<int>("sectionCount");
    QTest::addColumn<int>("pipeNameStyle");
    QTest::addColumn<QStringList>("items");

    QTest::newRow("two tubes, digits") << 1 << 0 << QStringList{"1-2"};
    QTest::newRow("two sections") << 2 << 0 << QStringList{"1-2", "1-3"};
    QTest::newRow("three sections, capitals") << 3 << 1 << QStringList{"A-B", "A-C", "B-C"};
    QTest::newRow("four sections") << 4 << 0 << QStringList{"1-2", "1-3", "2-3", "1-4"};
    // Every new tube is paired with all earlier ones in turn, so a smaller pile's list is the
    // start of a larger one's. Section 3 is 1-4 in any pile that has it.
    QTest::newRow("six sections, small letters")
        << 6 << 2 << QStringList{"a-b", "a-c", "b-c", "a-d", "b-d", "c-d"};
    // Counts above six are cut to the six pairs of four tubes, a negative count gives no items,
    // and so does a naming style other than 0, 1 or 2.
    QTest::newRow("count beyond six") << 9 << 0 << QStringList{"1-2", "1-3", "2-3", "1-4", "2-4", "3-4"};
    QTest::newRow("negative count") << -1 << 0 << QStringList();
    QTest::newRow("unknown naming") << 3 << 5 << QStringList();
}

void TestHvrPileInfoWidget::sectionSelectorFollowsCountAndNaming()
{
    QFETCH(int, sectionCount);
    QFETCH(int, pipeNameStyle);
    QFETCH(QStringList, items);

    LoadedPanel loaded(makeHeader(sectionCount, pipeNameStyle));
    QCOMPARE(itemTexts(loaded.child<QComboBox>("cBoxSection")), items);
    QCOMPARE(loaded.log.takeEntries(), QStringList());
}

void TestHvrPileInfoWidget::lockFlagsKeepEditorsDisabled_data()
{
    QTest::addColumn<int>("lockFlag");
    QTest::addColumn<QString>("editor");

    // The lock flag belongs to one editor each, so the pile number field must stay enabled in both
    // rows.
    QTest::newRow("section shape") << 12 << "cBoxSectionShape";
    QTest::newRow("pile size") << 13 << "lEditPileDiameter";
}

void TestHvrPileInfoWidget::lockFlagsKeepEditorsDisabled()
{
    QFETCH(int, lockFlag);
    QFETCH(QString, editor);

    auto header = makeHeader(3);
    header->setLockFlags(lockFlag, 1);
    LoadedPanel loaded(header);
    auto *locked = loaded.panel.findChild<QWidget *>(editor);
    QVERIFY(!locked->isEnabled());
    QVERIFY(loaded.child<QLineEdit>("lEditPileNum")->isEnabled());
    // A later update without a reset must not enable the locked editor. Once the flag is cleared,
    // the same call enables it, so the flag is read anew on each update.
    loaded.panel.updateInfo(false);
    QVERIFY(!locked->isEnabled());

    header->setLockFlags(lockFlag, 0);
    loaded.panel.updateInfo(false);
    QVERIFY(locked->isEnabled());
}

void TestHvrPileInfoWidget::sectionButtonWrapsAfterTheLastSection_data()
{
    QTest::addColumn<int>("sectionCount");
    QTest::addColumn<int>("startSection");
    QTest::addColumn<QStringList>("signalsSent");
    QTest::addColumn<int>("endSection");

    // The button goes to the next section and from the last one back to 0: 5 of six gives 0, and 2
    // of five gives 3. With a single section the next one is the current one, so nothing is sent.
    QTest::newRow("six, last") << 6 << 5 << QStringList{"sectionChanged(0)"} << 0;
    QTest::newRow("three, last") << 3 << 2 << QStringList{"sectionChanged(0)"} << 0;
    QTest::newRow("three, first") << 3 << 0 << QStringList{"sectionChanged(1)"} << 1;
    QTest::newRow("one section") << 1 << 0 << QStringList() << 0;
    QTest::newRow("two sections, last") << 2 << 1 << QStringList{"sectionChanged(0)"} << 0;
    QTest::newRow("five sections, last") << 5 << 4 << QStringList{"sectionChanged(0)"} << 0;
    QTest::newRow("five sections, third") << 5 << 2 << QStringList{"sectionChanged(3)"} << 3;
}

void TestHvrPileInfoWidget::sectionButtonWrapsAfterTheLastSection()
{
    QFETCH(int, sectionCount);
    QFETCH(int, startSection);
    QFETCH(QStringList, signalsSent);
    QFETCH(int, endSection);

    LoadedPanel loaded(makeHeader(sectionCount));
    // Makes no entry in the log, so the entries compared below come from the click alone.
    loaded.panel.setSection(startSection);
    QTest::mouseClick(loaded.child<QPushButton>("btnSection"), Qt::LeftButton);

    QCOMPARE(loaded.log.takeEntries(), signalsSent);
    QCOMPARE(loaded.panel.currentSection(), endSection);
    QCOMPARE(loaded.child<QComboBox>("cBoxSection")->currentIndex(), endSection);
    // The button must also move the selector and reload the distance. Section 3, for example,
    // shows 840.
    QCOMPARE(loaded.child<QLineEdit>("lEditHoleDistance")->text(), QString::number(holeDistances.at(endSection)));
}

void TestHvrPileInfoWidget::setSectionClampsWithoutSignal()
{
    LoadedPanel loaded(makeHeader(3));
    // Three sections have the indexes 0 to 2, so 4 becomes 2 and the field shows that section's
    // 830.
    loaded.panel.setSection(4);

    QCOMPARE(loaded.panel.currentSection(), 2);
    QCOMPARE(loaded.child<QComboBox>("cBoxSection")->currentIndex(), 2);
    QCOMPARE(loaded.child<QLineEdit>("lEditHoleDistance")->text(), QStringLiteral("830"));
    QCOMPARE(loaded.log.takeEntries(), QStringList());

    // Choosing in the selector announces the section.
    loaded.child<QComboBox>("cBoxSection")->setCurrentIndex(1);
    QCOMPARE(loaded.log.takeEntries(), QStringList{"sectionChanged(1)"});

    // A pile of two tubes has its one profile only.
    LoadedPanel twoTubes(makeHeader(1));
    twoTubes.panel.setSection(2);
    QCOMPARE(twoTubes.panel.currentSection(), 0);
    QCOMPARE(twoTubes.child<QLineEdit>("lEditHoleDistance")->text(), QString::number(holeDistances.at(0)));
    QCOMPARE(twoTubes.log.takeEntries(), QStringList());
}

void TestHvrPileInfoWidget::detectDepthMovesByWholeSpacings_data()
{
    // The rows come from a shared table, which has to provide the five columns fetched in the test
    // under the same names and types.
    addDetectDepthRows();
}

void TestHvrPileInfoWidget::detectDepthMovesByWholeSpacings()
{
    QFETCH(float, storedDepth);
    QFETCH(int, spacingCode);
    QFETCH(QString, typed);
    QFETCH(float, expectedDepth);
    QFETCH(int, stepCount);

    auto header = makeHeader(3);
    // Depth and spacing must be in the header before LoadedPanel reads it.
    header->setDetectDepth(storedDepth);
    header->setSampleStep(spacingCode);
    LoadedPanel loaded(header);
    loaded.finishEdit("lEditDetectDepth", typed);

    QCOMPARE(header->detectDepth(), expectedDepth);
    const QStringList expected =
        stepCount ? QStringList{QStringLiteral("detectDepthChanged(%1)").arg(stepCount)} : QStringList();
    QCOMPARE(loaded.log.takeEntries(), expected);
    // Text that is not a number must give way to the stored depth, shown with two decimals. For
    // numeric text only the header and the signal are checked.
    bool converts = false;
    typed.toDouble(&converts);
    if (!converts)
        QCOMPARE(loaded.child<QLineEdit>("lEditDetectDepth")->text(), QString::number(double(storedDepth), 'f', 2));
}

void TestHvrPileInfoWidget::lineEditsWriteOnlyChanges_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("signalsSent");
    QTest::addColumn<QString>("shownAgain");

    const QStringList none;
    QTest::newRow("pile length as text") << "lEditPileLength" << "abc" << none << "12.50";
    QTest::newRow("pile length before text") << "lEditPileLength" << "2x1.5abc" << none << "12.50";
    QTest::newRow("pile length") << "lEditPileLength" << "15.5" << QStringList{"pileLengthChanged()"} << "15.50";
    QTest::newRow("pile length unchanged") << "lEditPileLength" << "12.50" << none << "12.50";
    // The test selects section 1, whose stored distance is 820, so refused distances bring back
    // 820.
    QTest::newRow("hole distance") << "lEditHoleDistance" << "650" << QStringList{"holeDistanceChanged()"} << "650";
    QTest::newRow("hole distance with zero decimals")
        << "lEditHoleDistance" << "650.0" << QStringList{"holeDistanceChanged()"} << "650";
    // A distance must be a whole number from 1 to 100000. "650.0" passes because its fraction is
    // zero; "650.5", "0" and "100001" are refused.
    QTest::newRow("hole distance as text") << "lEditHoleDistance" << "x" << none << "820";
    QTest::newRow("hole distance with a fraction") << "lEditHoleDistance" << "650.5" << none << "820";
    QTest::newRow("pile size with a unit") << "lEditPileDiameter" << "1200mm" << none << "4294967196";
    // Retyping the stored number is no change, so it causes no signal although the value itself is
    // out of range.
    QTest::newRow("stored pile size beyond the range") << "lEditPileDiameter" << "4294967196" << none
                                                       << "4294967196";
    QTest::newRow("pile size") << "lEditPileDiameter" << "1200" << QStringList{"pileDiameterChanged()"} << "1200";
    QTest::newRow("pile size signed") << "lEditPileDiameter" << "-5" << none << "4294967196";
    QTest::newRow("hole distance zero") << "lEditHoleDistance" << "0" << none << "820";
    QTest::newRow("widest hole distance")
        << "lEditHoleDistance" << "100000" << QStringList{"holeDistanceChanged()"} << "100000";
    QTest::newRow("hole distance beyond the widest") << "lEditHoleDistance" << "100001" << none << "820";
    QTest::newRow("shorter pile number") << "lEditPileNum" << "P7" << QStringList{"pileNumChanged()"} << "P7";
    QTest::newRow("pile number unchanged") << "lEditPileNum" << "LONGPILE-123" << none << "LONGPILE-123";
}

void TestHvrPileInfoWidget::lineEditsWriteOnlyChanges()
{
    QFETCH(QString, edit);
    QFETCH(QString, typed);
    QFETCH(QStringList, signalsSent);
    QFETCH(QString, shownAgain);

    auto header = makeHeader(6);
    LoadedPanel loaded(header);
    loaded.panel.setSection(1);
    // Keeps the bytes alive for the constData() pointers used below.
    const QByteArray name = edit.toLatin1();
    loaded.finishEdit(name.constData(), typed);
    QCOMPARE(loaded.log.takeEntries(), signalsSent);
    // A refused text gives way to the stored value at once.
    if (signalsSent.isEmpty())
        QCOMPARE(loaded.child<QLineEdit>(name.constData())->text(), shownAgain);

    // Leaving the field again without an edit changes nothing.
    QTest::keyClick(loaded.child<QLineEdit>(name.constData()), Qt::Key_Return);
    QCOMPARE(loaded.log.takeEntries(), QStringList());

    loaded.panel.updateInfo(false);
    QCOMPARE(loaded.child<QLineEdit>(name.constData())->text(), shownAgain);
    // The edit went to section 1, so the distance of section 0 must still be 810.
    QCOMPARE(header->holeDistance(0), holeDistances.at(0));
    QCOMPARE(header->headerChanged(), quint8(0));
}

void TestHvrPileInfoWidget::pileNumberStopsAtWholeCharacters()
{
    auto header = makeHeader(3);
    LoadedPanel loaded(header);
    auto *edit = loaded.child<QLineEdit>("lEditPileNum");
    edit->clear();
    // Sends the characters one key at a time, so each is accepted or refused by itself. Pasted in
    // one piece, the overlong text would be refused whole. A sixteenth wide character would need 1
    // + 16 * 2 = 33 bytes and is dropped, as are the four after it.
    for (const QChar ch : QStringLiteral("A") + QString(20, QChar(0x6869)))
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    QTest::keyClick(edit, Qt::Key_Return);

    // Two bytes per character: 1 + 15 * 2 bytes fit into 32, and the field
    // took no more than that.
    QCOMPARE(edit->text(), QStringLiteral("A") + QString(15, QChar(0x6869)));
    QCOMPARE(header->pileNum(), edit->text());
    QCOMPARE(loaded.log.takeEntries(), QStringList{"pileNumChanged()"});
    QTest::keyClick(loaded.child<QLineEdit>("lEditPileNum"), Qt::Key_Return);
    QCOMPARE(loaded.log.takeEntries(), QStringList());
}

void TestHvrPileInfoWidget::selectorsWriteTheHeader_data()
{
    QTest::addColumn<QString>("selector");
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("signalsSent");

    // Each index differs from the one makeHeader() stores, 4 against 2, 3 against 1 and 0 against
    // 15, so choosing it counts as a change.
    QTest::newRow("section shape") << "cBoxSectionShape" << 4 << QStringList{"sectionShapeChanged()"};
    QTest::newRow("integrity") << "cBoxIntegrity" << 3 << QStringList{"integrityChanged()"};
    QTest::newRow("check standard") << "cBoxCheckStandard" << 0 << QStringList{"stdTypeChanged()"};
    QTest::newRow("no item") << "cBoxIntegrity" << -1 << QStringList();
}

void TestHvrPileInfoWidget::selectorsWriteTheHeader()
{
    QFETCH(QString, selector);
    QFETCH(int, index);
    QFETCH(QStringList, signalsSent);

    auto header = makeHeader(3);
    LoadedPanel loaded(header);
    // A copy of the whole header, taken after loading, to compare byte for byte when no item is
    // chosen.
    const FileHeader before = *header;
    auto *comboBox = loaded.panel.findChild<QComboBox *>(selector);
    comboBox->setCurrentIndex(index);
    QCOMPARE(loaded.log.takeEntries(), signalsSent);

    // The header now holds the choice: loading it again keeps it and is silent.
    loaded.panel.updateInfo(false);
    // With index -1 the header keeps its integrity of 1, and the update selects that item again.
    QCOMPARE(comboBox->currentIndex(), signalsSent.isEmpty() ? 1 : index);
    QCOMPARE(loaded.log.takeEntries(), QStringList());
    // Clearing the selection must not alter a single byte of the header.
    if (signalsSent.isEmpty())
        QCOMPARE(QByteArray(header->data(), FILE_HEAD_SIZE), QByteArray(before.data(), FILE_HEAD_SIZE));
}

void TestHvrPileInfoWidget::namingChangeAnnouncesTheSectionFirst()
{
    auto header = makeHeader(3);
    LoadedPanel loaded(header);
    loaded.panel.setSection(2);
    // A new naming style refills the section selector, which must keep section 2 and show it as
    // "B-C". The panel announces that section again, although its index is the same, before it
    // reports the new naming.
    loaded.child<QComboBox>("cBoxPileName")->setCurrentIndex(1);

    auto *sections = loaded.child<QComboBox>("cBoxSection");
    QCOMPARE(itemTexts(sections), (QStringList{"A-B", "A-C", "B-C"}));
    QCOMPARE(sections->currentText(), QStringLiteral("B-C"));
    // The log keeps arrival order, so this comparison fails if the two signals change places.
    QCOMPARE(loaded.log.takeEntries(), (QStringList{"sectionChanged(2)", "pileNameChanged()"}));
    QCOMPARE(header->pipeNameStyle(), quint8(1));
    QCOMPARE(loaded.panel.currentSection(), 2);
}

void TestHvrPileInfoWidget::languageChangeSetsOnlyTheLabels()
{
    LoadedPanel loaded(makeHeader(3));
    // The label starts with a full-width colon and gets an ASCII one through the language change,
    // which shows that the event set the text again.
    QCOMPARE(loaded.child<QLabel>("labelSection")->text(), QStringLiteral("剖面："));
    QEvent languageChange(QEvent::LanguageChange);
    // sendEvent() delivers at once and does not take ownership, so the event can live on the stack
    // and the new texts can be read right after it.
    QCoreApplication::sendEvent(&loaded.panel, &languageChange);

    QCOMPARE(loaded.child<QLabel>("labelSection")->text(), QStringLiteral("剖面:"));
    QCOMPARE(loaded.child<QLabel>("labelIntegrityDescription")->text(), QStringLiteral("完整性描述:"));
    QCOMPARE(loaded.child<QComboBox>("cBoxSectionShape")->itemText(0), QStringLiteral("圆桩"));
    QCOMPARE(loaded.child<QPushButton>("btnSection")->text(), QStringLiteral(">>"));
}

QTEST_MAIN(TestHvrPileInfoWidget)
#include "tst_hvrpileinfowidget.moc"
