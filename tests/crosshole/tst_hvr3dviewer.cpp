/*
 * Draws the 3D view in real widgets on an X display and judges the result by the pixels of its
 * frames, the boxes of its labels, the picture files it writes and the text of the status line.
 * init gives each slot, and each row of its table, a new page with a generated pile that has one
 * weak zone; cleanup deletes it. Frames are taken through frameAtThreshold, where a threshold of 0
 * gives a picture without discs. The path of the open data file is shared by the whole process, so
 * the slots that set it empty it again before their checks.
 */
#include "bitmaplabel.h"
#include "hvr3dviewerwidget.h"
#include "smalldisk.h"
#include "tst_hvr3dfixture.h"
#include "viewstate.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <memory>

namespace {

// Top and bottom of the weak zone, in metres.
const QPair<double, double> FLAW_ZONE(4.0, 6.0);

// RGB32 keeps one QRgb to a pixel, which is what allows a scan line to be read as an array. The
// number of pixels is multiplied as qint64 so that it cannot overflow an int. An image without
// pixels gives 0 / 0, a NaN, and a comparison with that fails.
double shareOf(const QImage &image, const std::function<bool(QRgb)> &test)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    qint64 count = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            count += test(line[x]) ? 1 : 0;
    }
    return double(count) / (qint64(rgb.width()) * rgb.height());
}

bool isBackground(QRgb pixel)
{
    return qRed(pixel) > 245 && qGreen(pixel) > 245 && qBlue(pixel) > 245;
}

bool isBluish(QRgb pixel)
{
    return qBlue(pixel) > 200 && qRed(pixel) < 100 && qGreen(pixel) < 100;
}

// Share of the rows that hold a stretch of bluish pixels wider than a tube.
double shareOfDiscRows(const QImage &image)
{
    // Up to 8 bluish pixels in a row are put down to the blue tube. The pixels are counted
    // wherever they lie in the row, not only side by side.
    constexpr int TUBE_WIDTH = 8;
    int rows = 0;
    for (int y = 0; y < image.height(); ++y) {
        int bluish = 0;
        for (int x = 0; x < image.width(); ++x)
            bluish += isBluish(image.pixel(x, y)) ? 1 : 0;
        rows += bluish > TUBE_WIDTH ? 1 : 0;
    }
    return double(rows) / image.height();
}

} // namespace

class TestHvr3DViewer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void rendersThePile();
    void marksTheLowSpeedZone();
    void screenshotBesideTheDataFile();
    void screenshotTellsWhereItWent_data();
    void screenshotTellsWhereItWent();
    void labelsStandApart_data();
    void labelsStandApart();
    void writesNoStateFile();

private:
    QImage frameAtThreshold(const QString &threshold);

    HvrHistogramWidget *m_pPage = nullptr;
};

void TestHvr3DViewer::init()
{
    m_pPage = new HvrHistogramWidget;
    m_pPage->resize(1000, 700);
    m_pPage->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pPage));
    loadPile(m_pPage, generatePile({FLAW_ZONE}));
}

void TestHvr3DViewer::cleanup()
{
    delete m_pPage;
    m_pPage = nullptr;
}

// QLineEdit::setText emits neither textEdited nor editingFinished, so the refresh is asked for
// explicitly before the frame is taken.
QImage TestHvr3DViewer::frameAtThreshold(const QString &threshold)
{
    m_pPage->speedThresholdEdit()->setText(threshold);
    m_pPage->refresh3D();
    return m_pPage->viewer()->grabFramebuffer();
}

void TestHvr3DViewer::rendersThePile()
{
    const QImage frame = frameAtThreshold(QStringLiteral("0"));
    QVERIFY(!frame.isNull());
    const double drawn = 1.0 - shareOf(frame, isBackground);
    // The lower bound catches an empty picture, the upper one a picture that is filled or has lost
    // its light background.
    QVERIFY2(drawn > 0.01 && drawn < 0.6, qPrintable(QString::number(drawn)));
    // Red tube 1 stands in the picture; labels were drawn through GLUT.
    QVERIFY(shareOf(frame, [](QRgb p) { return qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60; }) > 0.0005);
    QVERIFY(bitmapLabelsAvailable());
}

void TestHvr3DViewer::marksTheLowSpeedZone()
{
    // The generated zone runs at about 3500..3650 m/s, the sound concrete above 4100.
    const QImage withDiscs = frameAtThreshold(QStringLiteral("4000"));
    QVERIFY(!m_pPage->viewer()->lowSpeedMap().isEmpty());
    const QImage withoutDiscs = frameAtThreshold(QStringLiteral("0"));

    // The blue tube is a few pixels wide; a disc row holds many bluish pixels.
    QCOMPARE(shareOfDiscRows(withoutDiscs), 0.0);
    // 2 / 20.4 is about 0.098, so the bounds leave room on both sides for the margin above and
    // below the pile and for the slant of the discs.
    const double discRows = shareOfDiscRows(withDiscs);
    // The zone covers 2 m of the 20.4 m pile, which spans most of the frame's height.
    QVERIFY2(discRows > 0.04 && discRows < 0.2, qPrintable(QString::number(discRows)));
}

void TestHvr3DViewer::screenshotBesideTheDataFile()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Despite its name the function is given the path of a data file. The file itself is never
    // created, so the folder must hold nothing but the picture afterwards.
    setCurrentDataDir(folder.filePath(QStringLiteral("ZK12.1.tmu")));
    // The button is found by its object name; renaming it in the page breaks this line.
    QTest::mouseClick(m_pPage->findChild<QPushButton *>(QStringLiteral("btnScreenShot")), Qt::LeftButton);
    // Emptied before the checks, because a failing QCOMPARE leaves the slot at once and later
    // slots would still see this path.
    setCurrentDataDir(QString());

    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"ZK12.1_histogramCropped.png"});
    const QImage shot(folder.filePath(QStringLiteral("ZK12.1_histogramCropped.png")));
    // The same whole-number third as in middleThird.
    QCOMPARE(shot.width(), m_pPage->viewer()->width() / 3);
    QCOMPARE(shot.height(), m_pPage->viewer()->height());
    QVERIFY(1.0 - shareOf(shot, isBackground) > 0.01);
}

void TestHvr3DViewer::screenshotTellsWhereItWent_data()
{
    QTest::addColumn<QString>("dataFile"); // in the test's folder; empty: none open
    QTest::addColumn<bool>("fullDisk");    // the folder is a full disk
    QTest::addColumn<QString>("message");  // %1: the picture's path
    QTest::newRow("saved") << "P12.tmu" << false << "三维图已保存到 %1";
    // The folder "gone" is never created, so writing the picture has to fail.
    QTest::newRow("folder gone") << "gone/P12.tmu" << false << "三维图无法保存到 %1：文件或文件夹不存在";
    QTest::newRow("full disk") << "P12.tmu" << true << "三维图无法保存到 %1：磁盘空间已满";
    QTest::newRow("no data file") << "" << false << "三维图没有保存：没有打开的数据文件";
}

// The window's status line says where the picture went, or why it did not;
// a picture that could not be written leaves no file.
void TestHvr3DViewer::screenshotTellsWhereItWent()
{
    QFETCH(QString, dataFile);
    QFETCH(bool, fullDisk);
    QFETCH(QString, message);
    QTemporaryDir dir;
    // A disk is set up only for the row that needs it. Mounting takes root, so the row is skipped,
    // not failed, for other users.
    const std::unique_ptr<SmallDisk> disk(fullDisk ? new SmallDisk(16 * 1024) : nullptr);
    if (disk && !disk->isMounted())
        QSKIP("needs a small disk, which only root may mount");
    const QString folder = disk ? disk->path() : dir.path();
    if (disk)
        disk->fillUp();
    QMainWindow window;
    auto *page = new HvrHistogramWidget;
    window.setCentralWidget(page);
    // A screenshot that reports nothing would leave this text in place and fail the comparison
    // below.
    window.statusBar()->showMessage(QStringLiteral("before"));
    window.resize(1000, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    loadPile(page, generatePile({FLAW_ZONE}));
    setCurrentDataDir(dataFile.isEmpty() ? QString() : folder + QLatin1Char('/') + dataFile);
    QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("btnScreenShot")), Qt::LeftButton);
    setCurrentDataDir(QString());

    // For "P12.tmu" QFileInfo::path gives ".", which cleanPath removes; for "gone/P12.tmu" the
    // subfolder stays in the expected path.
    const QString picture = QDir::cleanPath(folder + QLatin1Char('/') + QFileInfo(dataFile).path()
                                            + QStringLiteral("/P12_histogramCropped.png"));
    // The text for a missing data file has no %1 to fill, so it is compared as it stands.
    QCOMPARE(window.statusBar()->currentMessage(),
             dataFile.isEmpty() ? message : message.arg(QDir::toNativeSeparators(picture)));
    QCOMPARE(QFile::exists(picture), message.startsWith(QStringLiteral("三维图已保存")));
    if (disk)
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("filler")});
}

void TestHvr3DViewer::labelsStandApart_data()
{
    QTest::addColumn<int>("sections");
    QTest::addColumn<QSize>("size");
    QTest::newRow("four tubes") << 6 << QSize(1000, 700);
    QTest::newRow("four tubes, small view") << 6 << QSize(760, 420);
    QTest::newRow("three tubes, small view") << 3 << QSize(760, 420);
}

// No label covers another: the tube numbers stand above the pile head, each
// over its tube, and the ring depths beside the rings.
void TestHvr3DViewer::labelsStandApart()
{
    QFETCH(int, sections);
    QFETCH(QSize, size);
    // Size and pile are changed first and a frame is drawn after that, so that the labels read
    // below belong to the new view.
    m_pPage->resize(size);
    loadPile(m_pPage, generatePile({FLAW_ZONE}, sections));
    QVERIFY(!frameAtThreshold(QStringLiteral("0")).isNull());

    const Hvr3DViewerWidget *viewer = m_pPage->viewer();
    const QVector<Hvr3DViewerWidget::PlacedLabel> labels = viewer->placedLabels();
    // More labels than tubes means that at least one ring depth was placed; otherwise the pairs
    // below would show nothing about the rings.
    QVERIFY(labels.size() > viewer->tubeCount());
    for (int i = 0; i < labels.size(); ++i) {
        QVERIFY(!labels.at(i).box.isEmpty());
        for (int j = i + 1; j < labels.size(); ++j)
            QVERIFY2(!labels.at(i).box.intersects(labels.at(j).box),
                     qPrintable(labels.at(i).text + " covers " + labels.at(j).text));
    }
    // The tube numbers come first in the list, in the order of the tubes, and are matched by
    // index.
    for (int k = 0; k < viewer->tubeCount(); ++k) {
        const Hvr3DViewerWidget::PlacedLabel &label = labels.at(k);
        QCOMPARE(label.text, QByteArray::number(k + 1));
        const QVector3D &top = label.anchor;
        // The projected position is in pixels with y growing downward from the top of the view, so
        // a smaller y is higher up.
        const qglviewer::Vec tube = viewer->camera()->projectedCoordinatesOf(qglviewer::Vec(top.x(), top.y(), top.z()));
        QVERIFY(label.box.bottom() < tube.y);
        QVERIFY(qAbs(label.box.center().x() - tube.x) <= 1.0);
    }
}

// QGLViewer saves its state to a hidden file in the current folder by default. An empty folder is
// made current so that such a file would show up, which is also why hidden entries are listed.
void TestHvr3DViewer::writesNoStateFile()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder.path()));
    {
        // The inner block ends the viewer's life before the folder is read, so both closing and
        // destruction have had their chance to write.
        Hvr3DViewerWidget viewer;
        viewer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        viewer.close();
    }
    // Restored before the check, since a failing QVERIFY would leave the process in a folder that
    // is about to be deleted.
    QDir::setCurrent(previous);
    QVERIFY(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

// Mesa's swrast driver is unloaded at exit with two small blocks still held,
// which LeakSanitizer can then no longer attribute: keep it loaded.
extern "C" int dlclose(void *)
{
    // 0 is the success value of dlclose, so callers carry on as if the library were gone.
    return 0;
}

int main(int argc, char **argv)
{
    // Decided before QApplication is made, which would end the process if it could not reach a
    // display. With CI set, even to an empty value, the missing display counts as a failure with
    // code 1; elsewhere the code is 77.
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "tst_hvr3dviewer needs an X display (xvfb-run)\n");
        return qEnvironmentVariableIsSet("CI") ? 1 : 77;
    }
    QApplication app(argc, argv);
    TestHvr3DViewer test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hvr3dviewer.moc"
