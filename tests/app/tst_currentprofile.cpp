#include "focusindex.h"
#include "hvranalysiscurvewidget.h"
#include "hvrcurvewidget.h"
#include "hvrpileinfowidget.h"
#include "mainwindow.h"
#include "openfile.h"
#include "pointresults.h"
#include "scratchfolder.h"
#include "scriptedwindow.h"
#include "sectionevaluation.h"
#include "showhvrwavedatawidget.h"
#include "tmugenerator.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

constexpr int ProfilesView = 3;

QByteArray statisticsBytes(const FileHeader &header, int section)
{
    const SectionAnalysisInfo block = header.sectionAnalysis(section);
    return QByteArray(reinterpret_cast<const char *>(&block), int(sizeof(block)));
}

// For every profile of file: what differs between the header's spacing and
// the spacing each record holds, its speeds were computed with and the
// header's statistics of the profile were computed from.
QStringList spacingMismatches(const OpenFile &file)
{
    const FileHeader &header = *file.header();
    QList<WaveAnalyzeInfoPtr> copies;
    for (const WaveAnalyzeInfoPtr &point : file.points())
        copies << WaveAnalyzeInfoPtr::create(*point);
    FileHeader evaluated = header;
    SectionEvaluation(&evaluated, copies, file.groups(), SectionEvaluation::CrossHoleMode, false)
        .calcSectionCriticalValues(-1, header.checkStandard(), true);

    QStringList mismatches;
    for (int s = 0; s < header.usableSectionCount(); ++s) {
        const QString profile = QStringLiteral("profile %1: ").arg(s);
        if (statisticsBytes(evaluated, s) != statisticsBytes(header, s))
            mismatches << profile + QStringLiteral("statistics");
        for (int i = 0; i < file.pointCount(); ++i) {
            const WaveAnalyzeInfo &point = *file.pointAt(i);
            if (point.sectionSkip[s])
                continue;
            WaveAnalyzeInfo computed = point;
            updatePointSpeed(&computed, s);
            if (point.holeDistance[s] != header.holeDistance(s) || file.groupAt(i)->holeDistance[s] != point.holeDistance[s]
                || computed.sectionResult[s][QuantitySpeed] != point.sectionResult[s][QuantitySpeed])
                mismatches << profile + QStringLiteral("%1 mm in the header, %2 mm in point %3")
                                            .arg(header.holeDistance(s))
                                            .arg(point.holeDistance[s])
                                            .arg(i);
        }
    }
    return mismatches;
}

} // namespace

// A user on the Profiles view of a raw file of six profiles, saved once:
// clicks in profile columns, Next Profile, spacings typed into the pile
// panel with Return or left there, and Ctrl+S. The window has one current
// profile: the panel names the one the views show, a spacing lands on the
// profile shown when it was typed, and for every profile the header's
// spacing is the one its records and statistics were computed with, in the
// window and in the file opened again.
class TestCurrentProfile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void everyProfileKeepsOneSpacing_data();
    void everyProfileKeepsOneSpacing();

private:
    void open();
    // One step: "click N" in the column of profile N, "next" (the tool bar's
    // Next Profile), "type N" (a click into the spacing field, the old value
    // selected and N typed), "return", "save" (Ctrl+S).
    void perform(const QString &step);
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // A click into the middle of widget as the window receives it.
    void click(QWidget *widget);
    QLineEdit *spacingField() const;
    QToolButton *nextProfileButton() const;
    ShowHvrWaveDataWidget *page() const;

    QTemporaryDir m_scratch;
    QString m_path;
    std::unique_ptr<MainWindow> m_window;
    ScriptedDialogs *m_dialogs = nullptr; // owned by m_window
};

void TestCurrentProfile::initTestCase()
{
    QVERIFY(m_scratch.isValid());
    useScratchFolder(m_scratch);
}

void TestCurrentProfile::cleanup()
{
    m_window.reset();
}

void TestCurrentProfile::open()
{
    m_window = openScriptedWindow(m_path, &m_dialogs);
    m_window->resize(1600, 1000);
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

ShowHvrWaveDataWidget *TestCurrentProfile::page() const
{
    return m_window->findChild<ShowHvrWaveDataWidget *>();
}

QLineEdit *TestCurrentProfile::spacingField() const
{
    return m_window->findChild<HvrPileInfoWidget *>()->findChild<QLineEdit *>(QStringLiteral("lEditHoleDistance"));
}

void TestCurrentProfile::pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(m_window->windowHandle(), key, modifiers);
}

void TestCurrentProfile::click(QWidget *widget)
{
    QVERIFY(widget && widget->isVisible());
    QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      widget->mapTo(m_window.get(), widget->rect().center()));
}

QToolButton *TestCurrentProfile::nextProfileButton() const
{
    const auto *next = m_window->findChild<QAction *>(QStringLiteral("actionViewSectionSwitch"));
    for (QToolButton *button : m_window->findChildren<QToolButton *>()) {
        if (button->defaultAction() == next)
            return button;
    }
    return nullptr;
}

void TestCurrentProfile::perform(const QString &step)
{
    const QStringList words = step.split(QLatin1Char(' '));
    const QString &verb = words.first();
    if (verb == QLatin1String("click")) {
        click(page()->findChild<HvrCurveWidget *>()->curveWidget(words.at(1).toInt()));
    } else if (verb == QLatin1String("next")) {
        click(nextProfileButton());
    } else if (verb == QLatin1String("type")) {
        QTest::mouseClick(spacingField(), Qt::LeftButton);
        pressKey(Qt::Key_A, Qt::ControlModifier);
        for (const QChar digit : words.at(1))
            QTest::keyClick(m_window->windowHandle(), digit.toLatin1());
    } else if (verb == QLatin1String("return")) {
        pressKey(Qt::Key_Return);
    } else if (verb == QLatin1String("save")) {
        pressKey(Qt::Key_S, Qt::ControlModifier);
    } else {
        QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
    }
}

void TestCurrentProfile::everyProfileKeepsOneSpacing_data()
{
    QTest::addColumn<QStringList>("steps");
    // The profile that 555 was typed for.
    QTest::addColumn<int>("typedFor");

    QTest::newRow("click, type, Return, save") << QStringList{"click 5", "type 555", "return", "save"} << 5;
    QTest::newRow("click, type, save") << QStringList{"click 5", "type 555", "save"} << 5;
    QTest::newRow("type, click, save") << QStringList{"type 555", "click 5", "save"} << 0;
    QTest::newRow("click, type, next, type, click, save")
        << QStringList{"click 3", "type 555", "next", "type 620", "return", "click 1", "save"} << 3;
    QTest::newRow("next, type, click back, next twice, type, save")
        << QStringList{"next", "type 555", "return", "click 0", "next", "next", "type 620", "save"} << 1;
}

void TestCurrentProfile::everyProfileKeepsOneSpacing()
{
    QFETCH(QStringList, steps);
    QFETCH(int, typedFor);
    GeneratorOptions options;
    options.points = 12;
    options.sections = 6;
    options.samples = 512;
    m_path = m_scratch.filePath(QStringLiteral("profiles.tmu"));
    QFile::remove(m_path);
    QVERIFY(TmuGenerator(options).write(m_path));
    open();
    pressKey(Qt::Key_S, Qt::ControlModifier);
    m_window->setViewType(ProfilesView);
    QCoreApplication::processEvents();

    for (const QString &step : qAsConst(steps)) {
        perform(step);
        const int focused = focusSection(page()->focusWaveIndex());
        QCOMPARE(m_window->findChild<HvrPileInfoWidget *>()->currentSection(), focused);
        if (!spacingField()->isModified())
            QCOMPARE(spacingField()->text(), QString::number(page()->openFile()->header()->holeDistance(focused)));
    }
    QCOMPARE(page()->openFile()->header()->holeDistance(typedFor), 555);
    QStringList mismatches = spacingMismatches(*page()->openFile());
    QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches.join(QStringLiteral("; "))));

    open();
    QCOMPARE(page()->openFile()->header()->holeDistance(typedFor), 555);
    QCOMPARE(spacingField()->text(), QString::number(page()->openFile()->header()->holeDistance(0)));
    mismatches = spacingMismatches(*page()->openFile());
    QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches.join(QStringLiteral("; "))));
}

QTEST_MAIN(TestCurrentProfile)
#include "tst_currentprofile.moc"
