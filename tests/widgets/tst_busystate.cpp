#include "busystate.h"

#include <QDialog>
#include <QGuiApplication>
#include <QMainWindow>
#include <QStatusBar>
#include <QtTest>

namespace {

// The shape of the cursor over every window, -1 when each widget shows its own.
int overrideShape()
{
    const QCursor *cursor = QGuiApplication::overrideCursor();
    return cursor ? int(cursor->shape()) : -1;
}

// The texts the status bar showed when it was painted.
class PaintedTexts : public QObject
{
public:
    explicit PaintedTexts(QStatusBar *statusBar)
        : m_statusBar(statusBar)
    {
        statusBar->installEventFilter(this);
    }
    QStringList texts;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            texts << m_statusBar->currentMessage();
        return false;
    }

private:
    QStatusBar *m_statusBar;
};

} // namespace

class TestBusyState : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void saysItWorksUntilItEnds();
    void boxTakesTheUsualCursor();

private:
    std::unique_ptr<QMainWindow> m_window;
};

void TestBusyState::init()
{
    m_window = std::make_unique<QMainWindow>();
    m_window->statusBar()->showMessage(QStringLiteral("就绪"));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestBusyState::cleanup()
{
    m_window.reset();
    QCOMPARE(overrideShape(), -1);
}

// The work that follows keeps the event loop from running: the status line
// is painted before it begins.
void TestBusyState::saysItWorksUntilItEnds()
{
    QStatusBar *statusBar = m_window->statusBar();
    const PaintedTexts painted(statusBar);
    {
        const BusyState busy(statusBar, QStringLiteral("正在读入 P1.tmu …"));
        QCOMPARE(overrideShape(), int(Qt::WaitCursor));
        QCOMPARE(statusBar->currentMessage(), QStringLiteral("正在读入 P1.tmu …"));
        QVERIFY2(painted.texts.contains(QStringLiteral("正在读入 P1.tmu …")), qPrintable(painted.texts.join('|')));
    }
    QCOMPARE(overrideShape(), -1);
    QCOMPARE(statusBar->currentMessage(), QStringLiteral("就绪"));
}

// A box waits for the user, not for the program; a window that asks nothing
// (a progress window) leaves the wait cursor.
void TestBusyState::boxTakesTheUsualCursor()
{
    const BusyState busy(m_window->statusBar(), QStringLiteral("正在读入 P1.tmu …"));
    QDialog progress(m_window.get());
    progress.show();
    QCOMPARE(overrideShape(), int(Qt::WaitCursor));

    QDialog box(m_window.get());
    box.setModal(true);
    box.show();
    QCOMPARE(overrideShape(), -1);
    QDialog secondBox(&box);
    secondBox.setModal(true);
    secondBox.show();
    secondBox.hide();
    QCOMPARE(overrideShape(), -1);
    box.hide();
    QCOMPARE(overrideShape(), int(Qt::WaitCursor));
}

QTEST_MAIN(TestBusyState)
#include "tst_busystate.moc"
