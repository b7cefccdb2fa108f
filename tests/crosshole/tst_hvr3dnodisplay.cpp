#include "bitmaplabel.h"
#include "hvr3dviewerwidget.h"
#include "tst_hvr3dfixture.h"

#include <QApplication>
#include <QtTest>

// Runs with DISPLAY removed, as a headless machine without Xvfb: GLUT would
// end the process there, so the view must neither initialise it nor draw labels.
class TestHvr3DNoDisplay : public QObject
{
    Q_OBJECT

private slots:
    void viewWithoutDisplayKeepsTheProcess();
};

void TestHvr3DNoDisplay::viewWithoutDisplayKeepsTheProcess()
{
    QVERIFY(qEnvironmentVariableIsEmpty("DISPLAY"));
    HvrHistogramWidget page;
    page.resize(800, 600);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    loadPile(&page, generatePile({{4.0, 6.0}}));
    page.viewer()->grab();
    QCoreApplication::processEvents();

    QVERIFY(!bitmapLabelsAvailable());
    drawBitmapLabel(0.0f, 0.0f, 0.0f, "1");
    QVERIFY(!page.viewer()->lowSpeedMap().isEmpty());
}

int main(int argc, char **argv)
{
    qunsetenv("DISPLAY");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestHvr3DNoDisplay test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hvr3dnodisplay.moc"
