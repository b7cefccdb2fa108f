/*
 * Checks the resources built into the program: translations, wording and icons. The texts are
 * tested from two sides. textTranslates() looks up chosen messages in the compiled ":/language"
 * files, as a running program would, while the two wording tests go through all messages that
 * englishMessages() reads from the translation source named by ENGLISH_TS. The ":/" paths depend
 * on initTestCase(), which runs before the other tests.
 */
#include "appresources.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QTranslator>
#include <QtTest>

namespace {

// One entry of the translation source. The context is kept because the same source text may be
// translated differently in different contexts, and because it tells where to find a message that
// fails.
struct Message
{
    QString context;
    QString source;
    QString translation;
};

// Every message of the English translation as it is kept in the sources.
QList<Message> englishMessages()
{
    QList<Message> messages;
    QFile file(QStringLiteral(ENGLISH_TS));
    // An unreadable file gives an empty list. termsAreThoseOfTheTestMethod() notices this, as it
    // demands at least one use of each term.
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    // The loop also ends at an XML error, since atEnd() is then true; the messages read up to that
    // point are returned.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // Relies on the order of the elements: a name holds for the messages after it until the
        // next name, and a source comes before its translation. readElementText() raises an error
        // on a nested element, so a translation with child elements would end the reading.
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            message = Message{context, xml.readElementText(), QString()};
        else if (xml.name() == QLatin1String("translation"))
            messages.append(Message{context, message.source, xml.readElementText()});
    }
    return messages;
}

QString described(const Message &message)
{
    // The three texts go into a single arg() call on purpose. It replaces the markers in one pass,
    // so a "%1" inside a message such as 'File "%1":' is printed as it stands; chained calls would
    // fill it with the next argument.
    return QStringLiteral("%1: \"%2\" -> \"%3\"").arg(message.context, message.source, message.translation);
}

} // namespace

// Apart from the registered resources the tests share no state: each loads its own translator,
// message list or image, so they can be run singly.
class TestResources : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void translationLoads_data();
    void translationLoads();
    void textTranslates_data();
    void textTranslates();
    void termsAreThoseOfTheTestMethod_data();
    void termsAreThoseOfTheTestMethod();
    void wordsNoEngineerUses_data();
    void wordsNoEngineerUses();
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
    // Only the file name varies. The first file turns Chinese sources into English, the second
    // turns the framework's English sources into Chinese.
    QTest::addColumn<QString>("file");
    QTest::newRow("English") << QStringLiteral(":/language/lan_en.qm");
    QTest::newRow("Chinese framework texts") << QStringLiteral(":/language/qt_zh_CN.qm");
}

void TestResources::translationLoads()
{
    QFETCH(QString, file);
    QTranslator translator;
    QVERIFY(translator.load(file));
    // Loading alone is not enough, since a file without messages could load as well.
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
    // A single ampersand in the translation, although "&" marks a shortcut key in menu texts such
    // as "File(&F)".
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
            << english << "MainWindow" << "声波仪数据文件" << "HX-R30 Data Files";
    QTest::newRow("message box title") << english << "MainWindow" << "提示" << "Note";
    QTest::newRow("message box button") << english << "MainWindow" << "否" << "No";
    // Spaces are part of the lookup key and of the result. If a tool trimmed either side, the
    // message would not be found or would run into the text joined to it.
    QTest::newRow("trailing space kept")
            << english << "MainWindow" << "未检测到文件 " << "File not found ";
    QTest::newRow("leading space kept") << english << "MainWindow" << " ！" << " !";
    QTest::newRow("report title default")
            << english << "MainWindow" << "基桩检测报告" << "Pile Test Report";
    QTest::newRow("shared widget") << english << "FileListWidget" << "当前目录" << "Folder";
    QTest::newRow("full-width colon")
            << english << "ProgressDialog" << "完成进度：" << "Progress:";
    // The context is the class or form that owns the text. A correct translation filed under
    // another context would not be found, so these rows guard the context names as well as the
    // wording.
    QTest::newRow("dialog button in its dialog's context")
            << english << "HvrProjectInfoDlg" << "确认" << "OK";
    QTest::newRow("header caption") << english << "HvrPileInfoDlg" << "施工桩号：" << "Pile No.:";
    QTest::newRow("group title") << english << "HvrFlawSetupDlg" << "起终点" << "Start/End";
    QTest::newRow("designer form context")
            << english << "dkSampleInfoDlg" << "检测参数信息" << "Test Parameters";
    QTest::newRow("page table title") << english << "HvrDataTableWidget" << "声时(μs)" << "Sound Time (μs)";
    QTest::newRow("critical value heading") << english << "HvrAnalysisInfoWidget" << "判据值" << "Critical";
    // The line break stands inside the source text, so it must match too; the translation has its
    // own break to fit the heading.
    QTest::newRow("mean rebound value heading")
            << english << "CqAllDataTableWidget" << "回弹平均\n值" << "Mean\nRebound";
    QTest::newRow("single-wave display menu") << english << "SingleWaveDisplay" << "显示频谱波形" << "Show Spectrum";
    QTest::newRow("manual-assist switch") << english << "MainWindow" << "启用辅助判读" << "Enable Pick Guide";
    // The "%1" markers must survive translation, because the program fills them in afterwards.
    // Rows with several markers check their number and order as well.
    QTest::newRow("repair source line") << english << "HvrFileRepairDlg" << "文件 \"%1\" 信息：" << "File \"%1\":";
    QTest::newRow("save message") << english << "FileRoad" << "文件 %1保存成功!" << "File %1 was saved.";
    QTest::newRow("replace question") << english << "Prompts" << "%1 已存在。\n您想要替换它吗？"
                                      << "%1 already exists.\nDo you want to replace it?";
    QTest::newRow("apostrophe") << english << "FileRoad" << "磁盘剩余空间不足，无法写入保存日志：需要 %1 MB"
                                << "Not enough free space for the save's journal: %1 MB needed";
    QTest::newRow("cause of a failed write") << english << "WriteFailure" << "磁盘空间已满" << "the disk is full";
    QTest::newRow("refused value") << english << "ValueRules" << "%1 %2 %3（%4）" << "%1, %2, %3 (%4)";
    QTest::newRow("settings notice") << english << "Settings" << "设置文件 %1 过大，已使用默认设置，更改不会保存"
                                     << "The settings file %1 is too large: the default settings are used and changes "
                                        "are not kept";
    QTest::newRow("start-up box") << english << "QObject" << "已经有一个实例正在运行!"
                                  << "There is already an instance running!";
    // The one row that runs from English to Chinese, with the other language file.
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
    // The lookup takes UTF-8 bytes and needs an exact match of context and source. A message that
    // is not found gives a null string, which differs from the expected text and fails the row.
    // The translator is not installed, so it does not affect other rows.
    QCOMPARE(translator.translate(context.toUtf8().constData(), source.toUtf8().constData()),
             translation);
}

// One English word for each term of the test method, wherever the Chinese
// term stands.
void TestResources::termsAreThoseOfTheTestMethod_data()
{
    // The second column is a regular expression that lists the accepted renderings. The symbols
    // are fenced with \b: "T (μs)" counts as sound time, but the "t" in "Start" does not.
    QTest::addColumn<QString>("term");
    QTest::addColumn<QString>("english");
    QTest::newRow("sound time") << "声时" << "sound time|\\bT\\b|time pick";
    QTest::newRow("sonic speed") << "声速" << "speed|\\bv\\b|\\bV[mc]\\b";
    QTest::newRow("amplitude") << "波幅" << "amplitude|\\bA\\b|\\bA[mc]\\b";
    QTest::newRow("critical value") << "临界值" << "critical|\\b[VA]c\\b";
    QTest::newRow("rebound value") << "回弹" << "rebound";
    QTest::newRow("test region") << "测区" << "test region";
    QTest::newRow("integrity class") << "完整性类别" << "integrity class";
    QTest::newRow("profile") << "剖面" << "profile";
    QTest::newRow("tube") << "声测管" << "tube";
}

void TestResources::termsAreThoseOfTheTestMethod()
{
    QFETCH(QString, term);
    QFETCH(QString, english);
    const QRegularExpression expected(english, QRegularExpression::CaseInsensitiveOption);
    QStringList others;
    int uses = 0;
    for (const Message &message : englishMessages()) {
        // The term may stand anywhere in the source. For example, the heading with "回弹" is
        // rendered "Mean\nRebound" and passes because it contains "rebound" in any case.
        if (!message.source.contains(term))
            continue;
        ++uses;
        // Offending messages are collected rather than failed one by one, so a single run lists
        // them all.
        if (!message.translation.contains(expected))
            others << described(message);
    }
    // Guards against an empty pass: a term that is no longer found in the sources would otherwise
    // succeed without checking anything.
    QVERIFY(uses > 0);
    QVERIFY2(others.isEmpty(), qPrintable(others.join(QLatin1Char('\n'))));
}

void TestResources::wordsNoEngineerUses_data()
{
    QTest::addColumn<QString>("word");
    // Unwanted terms come first, then misspellings. The entries are regular expressions, so
    // "interpretat(e|ing)" rejects "interpretate" and "interpretating" but lets "interpretation"
    // through.
    for (const char *word : {"echo", "pipe", "interpretat(e|ing)", "test area", "test unit", "test member", "deflect",
                             "element name", "trech", "infomation", "proile", "cruve", "pring ",
                             "paramters", "axix", "streching", "gridline"})
        QTest::newRow(word) << QString::fromLatin1(word);
}

void TestResources::wordsNoEngineerUses()
{
    QFETCH(QString, word);
    QStringList uses;
    for (const Message &message : englishMessages()) {
        // Matches inside longer words too and ignores case, so "deflect" also rejects
        // "Deflection". Keep this in mind when adding a short word to the list.
        if (message.translation.contains(QRegularExpression(word, QRegularExpression::CaseInsensitiveOption)))
            uses << described(message);
    }
    QVERIFY2(uses.isEmpty(), qPrintable(uses.join(QLatin1Char('\n'))));
}

void TestResources::iconLoads_data()
{
    QTest::addColumn<QString>("fileName");
    // Names only; iconLoads() puts the resource folder in front. An icon that is renamed or added
    // has to be changed here by hand.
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
    // The image is null both when the resource is missing and when its data cannot be decoded. The
    // size checks set a lower bound of 32 pixels on each side, so larger icons pass.
    QVERIFY(!image.isNull());
    QVERIFY(image.width() >= 32);
    QVERIFY(image.height() >= 32);
}

// The cursor's hot spot is the image's top-left corner: the pen must touch
// it, and the picture must not cover the whole square.
void TestResources::penTipIsAtHotSpot()
{
    const QImage pen(QStringLiteral(":/images/Resources/png/draw_pen_ali.png"));
    // Must come before the pixel checks, as pixel() needs coordinates inside the image.
    QVERIFY(!pen.isNull());
    QVERIFY(qAlpha(pen.pixel(0, 0)) > 0);
    // The last column is width - 1, for instance 31 in an image 32 pixels wide. The top right and
    // bottom left corners must be fully transparent, while for the tip any alpha above 0 will do,
    // so a softened edge passes.
    QCOMPARE(qAlpha(pen.pixel(pen.width() - 1, 0)), 0);
    QCOMPARE(qAlpha(pen.pixel(0, pen.height() - 1)), 0);
}

// No GUI application is needed: QImage, unlike QPixmap, works without one, so the tests can run
// where there is no display.
QTEST_GUILESS_MAIN(TestResources)

#include "tst_resources.moc"
