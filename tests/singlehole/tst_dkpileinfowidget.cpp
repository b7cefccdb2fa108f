/*
 * Tests the form that shows a hole's header data and writes finished edits back into it. The panel
 * and the test hold the same header object, so an edit is checked by reading the header, and a
 * header change appears in the panel after updateAllParams. Edits are mostly simulated by setting
 * a field's text and emitting editingFinished; the last test types with real key and focus events.
 * A signal is expected for an edit that changes the stored value, and none otherwise.
 */
#include "dkpileinfowidget.h"
#include "dksectionimage.h"
#include "showdkfileinfowidget.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

// The hole information panel writes its edits into the shared header.
class TestDkPileInfoWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void textsAreCutAtWholeCharacters();
    void unchangedTextWritesNothing();
    void depthMovesByWholeSpacings_data();
    void depthMovesByWholeSpacings();
    void lockBytesSwitchTheirFields();
    void shownOnlyFieldsLookSo();
    void probeFollowsTheLowerProbeRole();
    void longTextsShowTheirStart_data();
    void longTextsShowTheirStart();

private:
    // The name must be the object name of an existing field: the result is null for an unknown
    // one, and the callers use it directly.
    QLineEdit *edit(const char *name) const;
    void finish(const char *name, const QString &text);

    std::unique_ptr<DkPileInfoWidget> m_panel;
    FileHeaderPtr m_header;
};

void TestDkPileInfoWidget::init()
{
    m_panel = std::make_unique<DkPileInfoWidget>();
    m_header = FileHeaderPtr::create();
    m_header->setProjectName(QStringLiteral("旧项目"));
    // The depth of 10 m is the starting point for the step counts in the depth test.
    m_header->setDetectDepth(10.0f);
    m_header->setSampleStep(2);
    m_panel->setFileHeader(m_header);
    // Fills the fields from the header. Without it the unchanged text test would compare an empty
    // field with the stored name.
    m_panel->updateAllParams(true);
}

QLineEdit *TestDkPileInfoWidget::edit(const char *name) const
{
    return m_panel->findChild<QLineEdit *>(QLatin1String(name));
}

void TestDkPileInfoWidget::finish(const char *name, const QString &text)
{
    edit(name)->setText(text);
    // setText does not emit editingFinished, so the end of the edit is signalled by hand.
    emit edit(name)->editingFinished();
}

void TestDkPileInfoWidget::textsAreCutAtWholeCharacters()
{
    QSignalSpy spy(m_panel.get(), SIGNAL(projectNameChanged()));
    // 40 characters are typed and 32 come back. The signal still comes once, since the cut text
    // differs from the old name.
    finish("lEditProjectName", QString(40, QChar(0x6D4B)));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(m_header->projectName(), QString(32, QChar(0x6D4B)));
    // An odd width never keeps half a character.
    QSignalSpy name(m_panel.get(), SIGNAL(detectNameChanged()));
    finish("lEditDetectName", QLatin1String("a") + QString(20, QChar(0x6D4B)));
    QCOMPARE(name.count(), 1);
    QCOMPARE(m_header->detectName(), QLatin1String("a") + QString(15, QChar(0x6D4B)));
}

void TestDkPileInfoWidget::unchangedTextWritesNothing()
{
    QSignalSpy spy(m_panel.get(), SIGNAL(projectNameChanged()));
    // The field still holds the name that init loaded. Ending the edit must neither send the
    // signal nor mark the header as changed.
    emit edit("lEditProjectName")->editingFinished();
    QCOMPARE(spy.count(), 0);
    QCOMPARE(m_header->headerChanged(), quint8(0));
}

void TestDkPileInfoWidget::depthMovesByWholeSpacings_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("steps");
    QTest::addColumn<float>("depth");
    // Code 2 is a spacing of 0.1 m: 10.26 lies 2.6 spacings below 10, rounded to 3, so the stored
    // depth becomes 10.3 and not the typed number.
    QTest::newRow("nearest spacing") << 2 << "10.26" << 3 << 10.3f;
    // 0.4 of a spacing rounds to 0, which counts as no edit: no signal and the old depth.
    QTest::newRow("under one spacing") << 2 << "10.04" << 0 << 10.0f;
    QTest::newRow("beyond twice the depth") << 2 << "25" << 150 << 25.0f;
    QTest::newRow("below zero is refused") << 2 << "-5" << 0 << 10.0f;
    QTest::newRow("zero") << 2 << "0" << -100 << 0.0f;
    QTest::newRow("not a number") << 2 << "abc" << 0 << 10.0f;
    QTest::newRow("empty") << 2 << "" << 0 << 10.0f;
    // Code 6 is a spacing of 0.5 m. Exact halves go to the deeper side: +2.5 spacings become 3,
    // and -2.5 in the next row become -2.
    QTest::newRow("half a spacing deeper") << 6 << "11.25" << 3 << 11.5f;
    QTest::newRow("half a spacing shallower") << 6 << "8.75" << -2 << 9.0f;
}

void TestDkPileInfoWidget::depthMovesByWholeSpacings()
{
    QFETCH(int, code);
    QFETCH(QString, typed);
    QFETCH(int, steps);
    QFETCH(float, depth);
    m_header->setSampleStep(code);
    QSignalSpy spy(m_panel.get(), SIGNAL(detectDepthChanged(int)));
    finish("lEditDepth", typed);
    QCOMPARE(spy.count(), steps != 0 ? 1 : 0);
    if (steps != 0)
        QCOMPARE(spy.at(0).at(0).toInt(), steps);
    QCOMPARE(m_header->detectDepth(), depth);
    // Text that is no number is replaced by the stored depth, so the field does not keep showing
    // something the header lacks.
    if (typed.isEmpty() || typed == QLatin1String("abc"))
        QCOMPARE(edit("lEditDepth")->text(), QStringLiteral("10.00"));
}

void TestDkPileInfoWidget::lockBytesSwitchTheirFields()
{
    QVERIFY(edit("lEditWorkName")->isEnabled());
    // Between the two calls just the second value changes, and the work name follows it while the
    // project name stays enabled. The header is a plain store, so the panel must be updated to
    // apply the flags.
    m_header->setLockFlags(1, 1);
    m_panel->updateAllParams(false);
    QVERIFY(!edit("lEditWorkName")->isEnabled());
    QVERIFY(edit("lEditProjectName")->isEnabled());
    m_header->setLockFlags(1, 0);
    m_panel->updateAllParams(false);
    QVERIFY(edit("lEditWorkName")->isEnabled());
    // Unlocking does not open the hole number, which is read-only regardless of these flags.
    QVERIFY(edit("lEditPilingNumber")->isReadOnly());
}

// The hole number and diameter come from the instrument: they take no typing
// and have the window's background, unlike the fields the user fills.
void TestDkPileInfoWidget::shownOnlyFieldsLookSo()
{
    for (const char *name : {"lEditPilingNumber", "lEditPilingDiameter", "lEditProjectName"}) {
        QLineEdit *field = edit(name);
        const bool shownOnly = QByteArray(name) != "lEditProjectName";
        QCOMPARE(field->isReadOnly(), shownOnly);
        QCOMPARE(field->palette().color(QPalette::Base) == field->palette().color(QPalette::Window), shownOnly);
    }
}

void TestDkPileInfoWidget::probeFollowsTheLowerProbeRole()
{
    m_header->setLowerProbeRole(0);
    m_panel->updateAllParams(false);
    // The roles do not map straight to probe types: role 0 gives type 1 and role 2 gives type 0.
    QCOMPARE(m_panel->sectionImage()->probeType(), 1);
    m_header->setLowerProbeRole(2);
    m_panel->updateAllParams(false);
    QCOMPARE(m_panel->sectionImage()->probeType(), 0);

    DkSectionImage image;
    image.resize(200, 300);
    image.grab();
    // Until a probe type is set, painting leaves the rectangle empty.
    QCOMPARE(image.drawRect(), QRectF());
    image.setProbeType(1);
    image.grab();
    // With 7 pixels kept free above and below, 300 - 14 = 286 is the height; the width of 86 is
    // centred, (200 - 86) / 2 = 57.
    QCOMPARE(image.drawRect(), QRectF(57, 7, 86, 286));
}

namespace {

const char *const TextFields[] = {"lEditProjectName", "lEditWorkName", "lEditDetectUnit", "lEditDetectName"};

} // namespace

void TestDkPileInfoWidget::longTextsShowTheirStart_data()
{
    QTest::addColumn<int>("width");
    // The widths are those of the whole panel; the texts must be too long for their fields at each
    // of them.
    for (const int width : {220, 260, 340})
        QTest::addRow("%d px", width) << width;
}

// A name too long for its field shows its beginning, the part that tells one
// company or project from another, when the file is shown and after it was
// typed; the fields reach to the panel's edge.
void TestDkPileInfoWidget::longTextsShowTheirStart()
{
    QFETCH(int, width);
    m_header->setProjectName(QStringLiteral("市政工程检测有限公司城北快速路高架桥工程"));
    m_header->setWorkName(QStringLiteral("城北快速路高架桥工程二期主线扩建"));
    m_header->setDetectUnit(QStringLiteral("市政工程检测有限公司第三检测分公司"));
    m_header->setDetectName(QStringLiteral("欧阳建国司马光明诸葛明"));
    ShowDkFileInfoWidget panel;
    panel.setFileHeader(m_header);
    panel.updateAllParams(true);
    panel.resize(width, 700);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    panel.activateWindow();
    // The window must be active, or the focus changes below would not reach the fields and the
    // typed text would never be finished.
    QVERIFY(QTest::qWaitForWindowActive(&panel));

    // The form is found inside the outer panel. It is a second instance beside m_panel and shares
    // its header.
    const auto *form = panel.findChild<DkPileInfoWidget *>();
    const auto fieldOf = [form](const char *name) { return form->findChild<QLineEdit *>(QLatin1String(name)); };
    for (const char *name : TextFields) {
        QLineEdit *field = fieldOf(name);
        // Guards the test itself: if the text fitted, a cursor at 0 would say nothing about which
        // part is visible.
        QVERIFY2(field->fontMetrics().horizontalAdvance(field->text()) > field->width(), name);
        // QRect::right() is left + width - 1, so a field flush with the edge gives 1 here, and up
        // to 3 more pixels are allowed.
        QVERIFY2(form->width() - field->geometry().right() <= 4, qPrintable(QString::number(field->width())));
        QCOMPARE(field->cursorPosition(), 0);
    }

    QLineEdit *unit = fieldOf("lEditDetectUnit");
    unit->setFocus();
    // The cursor rests at 0, so without End the letter would be put in front of the name.
    QTest::keyClick(unit, Qt::Key_End);
    QTest::keyClicks(unit, QStringLiteral("B"));
    // Moving the focus away ends the edit, which writes the header and must bring the cursor back
    // to the start.
    fieldOf("lEditDetectName")->setFocus();
    QCOMPARE(m_header->detectUnit(), QStringLiteral("市政工程检测有限公司第三检测分公司B"));
    QCOMPARE(unit->cursorPosition(), 0);
}

QTEST_MAIN(TestDkPileInfoWidget)
#include "tst_dkpileinfowidget.moc"
