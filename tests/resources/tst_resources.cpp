#include "appresources.h"

#include <QFile>
#include <QImage>
#include <QTranslator>
#include <QtTest>

class TestResources : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void translationLoads_data();
    void translationLoads();
    void textTranslates_data();
    void textTranslates();
    void iconLoads_data();
    void iconLoads();
    void penTipIsAtHotSpot();
};

void TestResources::initTestCase()
{
    initAppResources();
}

void TestResources::translationLoads_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("English") << QStringLiteral(":/language/lan_en.qm");
    QTest::newRow("Chinese framework texts") << QStringLiteral(":/language/qt_zh_CN.qm");
}

void TestResources::translationLoads()
{
    QFETCH(QString, file);
    QTranslator translator;
    QVERIFY(translator.load(file));
    QVERIFY(!translator.isEmpty());
}

void TestResources::textTranslates_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("translation");

    const QString english = QStringLiteral(":/language/lan_en.qm");
    QTest::newRow("menu title") << english << "MainWindow" << "文件(&F)" << "File(&F)";
    QTest::newRow("action text") << english << "MainWindow" << "打开文件" << "Open";
    QTest::newRow("ampersand in text")
            << english << "MainWindow" << "同时粘贴两个剖面数据" << "Paste Profile 1&2";
    QTest::newRow("full-width comma")
            << english << "MainWindow" << "将单个文件按深度分割，或将多个文件合并"
            << "Split a single file by depth or merge multiple files";
    QTest::newRow("window title")
            << english << "MainWindow" << "HX-RD30 声波测试仪/测井仪/测强仪/侧缺仪数据分析软件"
            << "HX-R30 Ultrasonic Signal Analysis Software";
    QTest::newRow("window title of a file kind")
            << english << "MainWindow" << "HX-RD30 声波测井仪数据分析软件"
            << "HX-R30 Ultrasonic Logger Analysis Software";
    QTest::newRow("open dialog filter name")
            << english << "MainWindow" << "声波仪数据文件" << "HX-R30 DataFile";
    QTest::newRow("message box title") << english << "MainWindow" << "提示" << "Note";
    QTest::newRow("message box button") << english << "MainWindow" << "否" << "No";
    QTest::newRow("trailing space kept")
            << english << "MainWindow" << "未检测到文件 " << "File not found ";
    QTest::newRow("leading space kept") << english << "MainWindow" << " ！" << " !";
    QTest::newRow("report title default")
            << english << "MainWindow" << "基桩检测报告" << "Pile Test Report";
    QTest::newRow("shared widget") << english << "FileListWidget" << "当前目录" << "Current Directory";
    QTest::newRow("full-width colon")
            << english << "ProgressDialog" << "完成进度：" << "Finish Progress:";
    QTest::newRow("dialog button in its dialog's context")
            << english << "HvrProjectInfoDlg" << "确认" << "OK";
    QTest::newRow("header caption") << english << "HvrPileInfoDlg" << "施工桩号：" << "Pile NO.:";
    QTest::newRow("ampersand in group title") << english << "HvrFlawSetupDlg" << "起终点" << "Start&End";
    QTest::newRow("designer form context")
            << english << "dkSampleInfoDlg" << "检测参数信息" << "Testing Params Information";
    QTest::newRow("page table title") << english << "HvrDataTableWidget" << "声时(μs)" << "T(us)";
    QTest::newRow("start-up box") << english << "QObject" << "已经有一个实例正在运行!"
                                  << "There is already an instance running!";
    QTest::newRow("framework button")
            << QStringLiteral(":/language/qt_zh_CN.qm") << "QPlatformTheme" << "Cancel" << "取消";
}

void TestResources::textTranslates()
{
    QFETCH(QString, file);
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, translation);
    QTranslator translator;
    QVERIFY(translator.load(file));
    QCOMPARE(translator.translate(context.toUtf8().constData(), source.toUtf8().constData()),
             translation);
}

void TestResources::iconLoads_data()
{
    QTest::addColumn<QString>("fileName");
    for (const char *name :
         {"open_ali.png", "save_ali.png", "save_as_ali.png", "print_setup_ali.png",
          "print_preview_ali.png", "print_ali.png", "export_word_ali.png",
          "export_image_ali.png", "export_excel_ali.png", "undo.png", "redo.png",
          "wavelist_ali.png", "wave_gray_ali.png", "3d_ali.png", "data_list_ali.png",
          "curve_ali.png", "wave_h_stretch_ali.png", "wave_h_compress_ali.png",
          "wave_amp_add_ali.png", "wave_amp_sub_ali.png", "wave_row_space_add_ali.png",
          "wave_row_space_sub_ali.png", "section_switch_ali.png",
          "manual_interpretation_ali.png", "draw_pen_ali.png"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestResources::iconLoads()
{
    QFETCH(QString, fileName);
    const QImage image(QStringLiteral(":/images/Resources/png/") + fileName);
    QVERIFY(!image.isNull());
    QVERIFY(image.width() >= 32);
    QVERIFY(image.height() >= 32);
}

// The cursor's hot spot is the image's top-left corner: the pen must touch
// it, and the picture must not cover the whole square.
void TestResources::penTipIsAtHotSpot()
{
    const QImage pen(QStringLiteral(":/images/Resources/png/draw_pen_ali.png"));
    QVERIFY(!pen.isNull());
    QVERIFY(qAlpha(pen.pixel(0, 0)) > 0);
    QCOMPARE(qAlpha(pen.pixel(pen.width() - 1, 0)), 0);
    QCOMPARE(qAlpha(pen.pixel(0, pen.height() - 1)), 0);
}

QTEST_GUILESS_MAIN(TestResources)

#include "tst_resources.moc"
