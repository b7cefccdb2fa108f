/*
 * Opens generated files in a main window and looks at every visible widget for Chinese left in the
 * English interface and for text that does not fit. The data functions choose file kind, screen
 * size and language; openWindow writes the file, sets the language, shows the window and lets its
 * layouts settle, and only then may texts be collected or measured. shownTexts with holdsChinese
 * finds untranslated text, UsersTexts excuses what belongs to the user, and cutText compares
 * widths. Findings are gathered over all views or dialogs and reported together by expectNone. A
 * last test runs the menu commands and puts the dialogs they open through the same checks.
 */
#include "applicationlanguage.h"
#include "mainwindow.h"
#include "maintoolbar.h"
#include "printeroperation.h"
#include "progressdialog.h"
#include "recordingprompts.h"
#include "scratchfolder.h"
#include "settings.h"
#include "scriptedwindow.h"
#include "startup.h"
#include "tmugenerator.h"
#include "viewstate.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// One text a user can see, and where.
struct ShownText
{
    QString where;
    QString text;
};

// The widget and the two around it, enough to find it in the code.
QString whereIs(const QObject *object)
{
    QStringList path;
    // Climbs at most three levels and puts each parent in front, so the outermost comes first, as
    // in QFrame(panel)/QWidget(form)/QLabel(title). An object without a parent ends the path
    // early.
    for (; object && path.size() < 3; object = object->parent())
        path.prepend(QStringLiteral("%1(%2)").arg(QLatin1String(object->metaObject()->className()),
                                                  object->objectName()));
    return path.join(QLatin1Char('/'));
}

void addMenuTexts(const QString &where, const QList<QAction *> &actions, QList<ShownText> *texts)
{
    for (const QAction *action : actions) {
        // A hidden entry is skipped together with its submenu. Disabled entries are kept, since
        // the user can read them.
        if (!action->isVisible() || action->isSeparator())
            continue;
        texts->append({where, action->text()});
        // Submenus are walked without being opened; the entry's own text is added to the path so
        // that a finding names its menu.
        if (action->menu())
            addMenuTexts(where + QLatin1Char('/') + action->text(), action->menu()->actions(), texts);
    }
}

// Reads the model and not the painted cells, so rows scrolled out of sight and hidden columns are
// included. Only the top level is read: for a tree, child rows are left out.
void addViewTexts(const QAbstractItemView *view, QList<ShownText> *texts)
{
    const QAbstractItemModel *model = view->model();
    // A view without a model has nothing to read and would crash the calls below.
    if (!model)
        return;
    const QString where = whereIs(view);
    for (int column = 0; column < model->columnCount(); ++column)
        texts->append({where + QStringLiteral(" head"), model->headerData(column, Qt::Horizontal).toString()});
    for (int row = 0; row < model->rowCount(); ++row) {
        texts->append({where + QStringLiteral(" row head"), model->headerData(row, Qt::Vertical).toString()});
        for (int column = 0; column < model->columnCount(); ++column)
            texts->append({where + QStringLiteral(" cell"), model->index(row, column).data().toString()});
    }
}

// Every text of a visible widget below root, the menus included.
QList<ShownText> shownTexts(QWidget *root)
{
    QList<ShownText> texts;
    // findChildren searches all levels but leaves out root itself, which is added so that its
    // window title is read too.
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *widget : qAsConst(widgets)) {
        // isVisible is false when any parent is hidden, so pages that are not in front do not
        // count.
        if (!widget->isVisible())
            continue;
        const QString where = whereIs(widget);
        if (widget->isWindow())
            texts.append({where, widget->windowTitle()});
        // The first matching type wins. Header views are left out of the last branch because they
        // share the model of their table, whose headings addViewTexts reads already.
        if (auto *label = qobject_cast<QLabel *>(widget))
            texts.append({where, label->text()});
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            texts.append({where, button->text()});
        else if (auto *box = qobject_cast<QGroupBox *>(widget))
            texts.append({where, box->title()});
        else if (auto *edit = qobject_cast<QLineEdit *>(widget))
            texts.append({where, edit->text()});
        else if (auto *textEdit = qobject_cast<QTextEdit *>(widget))
            texts.append({where, textEdit->toPlainText()});
        else if (auto *menuBar = qobject_cast<QMenuBar *>(widget))
            addMenuTexts(where, menuBar->actions(), &texts);
        else if (auto *view = qobject_cast<QAbstractItemView *>(widget); view && !qobject_cast<QHeaderView *>(view))
            addViewTexts(view, &texts);
        // Takes every item, not only the current one, since the user sees them all once the list
        // opens.
        if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            for (int item = 0; item < combo->count(); ++item)
                texts.append({where, combo->itemText(item)});
        }
        if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
            for (int tab = 0; tab < tabs->count(); ++tab)
                texts.append({where, tabs->tabText(tab)});
        }
    }
    return texts;
}

bool holdsChinese(const QString &text)
{
    // Covers ideographs with their extension and compatibility blocks, CJK punctuation and
    // full-width forms. A label whose only leftover is a full-width colon, U+FF1A, is therefore
    // found as well. The expression is built once and reused for each text.
    static const QRegularExpression chinese(
        QStringLiteral("[\\x{3000}-\\x{303F}\\x{3400}-\\x{4DBF}\\x{4E00}-\\x{9FFF}\\x{F900}-\\x{FAFF}\\x{FF00}-\\x{FFEF}]"));
    return text.contains(chinese);
}

// Texts that are the user's own and stay as typed: what the file stores
// (project, site, unit and tester names, in its GB18030 header) and the
// names of files and folders.
class UsersTexts
{
public:
    UsersTexts(const QString &dataFile)
    {
        QFile file(dataFile);
        // If the file cannot be opened the header stays empty, and only file names are then
        // recognised as the user's.
        if (file.open(QIODevice::ReadOnly))
            m_header = file.read(FILE_HEAD_SIZE);
        // Each file in the folder counts with three spellings: for a.b.tmu these are a.b.tmu, a.b
        // and the absolute path. The list is read once, so files written later are not known.
        for (const QFileInfo &entry : QFileInfo(dataFile).dir().entryInfoList(QDir::Files))
            m_fileNames << entry.fileName() << entry.completeBaseName() << entry.absoluteFilePath();
    }

    bool contains(const QString &text) const
    {
        // A file name has to match the whole text; a sentence that merely contains one is not
        // excused here.
        if (m_fileNames.contains(text))
            return true;
        // The text is encoded as the header stores it and searched for at any position, so part of
        // a stored name matches too. The test for empty matters because an empty byte array is
        // found in every other.
        const QByteArray stored = QTextCodec::codecForName("GB18030")->fromUnicode(text);
        return !stored.isEmpty() && m_header.contains(stored);
    }

private:
    QByteArray m_header;
    QStringList m_fileNames;
};

// Lists every finding, not only what fits into one failure message.
void expectNone(QStringList findings, const char *what)
{
    // The same widget is met again in each view; the count in the message is of different
    // findings. The list is passed by value because it is changed here.
    findings.removeDuplicates();
    for (const QString &finding : qAsConst(findings))
        QTest::qWarn(qPrintable(finding)); // the program's log handler takes qWarning
    // Returns from this helper only, so callers have to make it their last step.
    QVERIFY2(findings.isEmpty(), qPrintable(QStringLiteral("%1 %2").arg(findings.size()).arg(QLatin1String(what))));
}

int textWidth(const QFontMetrics &metrics, const QString &text)
{
    // Line breaks start a new line on screen, so the widest line decides: lines of 40 and 70 px
    // need 70, not 110. An empty text gives 0.
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, metrics.horizontalAdvance(line));
    return widest;
}

// Why a visible widget cuts its text; empty when the whole text shows.
QString cutText(QWidget *widget)
{
    // The order of the branches matters: check boxes, radio buttons and icon-only tool buttons are
    // buttons too and must be handled before the general button branch.
    const QFontMetrics metrics = widget->fontMetrics();
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        // A label that wraps puts long text on further lines, so its width says nothing about a
        // cut.
        if (label->wordWrap() || label->text().isEmpty())
            return QString();
        // Uses the contents rectangle, without frame and margins, though the message gives the
        // full width of the label.
        if (label->contentsRect().width() < textWidth(metrics, label->text()))
            return QStringLiteral("label \"%1\" is %2 px wide").arg(label->text()).arg(label->width());
    } else if (qobject_cast<QCheckBox *>(widget) || qobject_cast<QRadioButton *>(widget)) {
        // Both types derive from QAbstractButton, so the static cast is valid. The size hint is
        // used because it includes the indicator beside the text.
        auto *button = static_cast<QAbstractButton *>(widget);
        if (button->width() < button->sizeHint().width())
            return QStringLiteral("\"%1\" is %2 px wide").arg(button->text()).arg(button->width());
    } else if (auto *tool = qobject_cast<QToolButton *>(widget);
               tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull()) {
        return QString(); // shows its icon, not its text
    } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        // Leaves 4 px beyond the text, so a 60 px text needs a 64 px button. An ampersand that
        // marks the shortcut is measured with the rest, which makes the check slightly stricter.
        const int needed = textWidth(metrics, button->text()) + 4;
        if (!button->text().isEmpty() && button->width() < needed)
            return QStringLiteral("button \"%1\" is %2 px wide").arg(button->text()).arg(button->width());
    } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        // Measured as the combo box measures its items.
        const QSize content(metrics.boundingRect(combo->currentText()).width(), metrics.height());
        // The style adds the room for frame and arrow to the text. Only the current item is
        // measured; a longer one in the list does not count.
        const int needed = combo->style()->sizeFromContents(QStyle::CT_ComboBox, &option, content, combo).width();
        if (combo->width() < needed)
            return QStringLiteral("combo box \"%1\" is %2 px wide").arg(combo->currentText()).arg(combo->width());
    } else if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        // A value (a number, a date, a short code) shows whole; names
        // may scroll.
        const int needed = textWidth(metrics, edit->text()) + 8;
        // Twelve characters without Chinese are taken for a value: "12.50" has to fit with 8 px to
        // spare, while longer texts and Chinese names are let through.
        if (edit->text().size() <= 12 && !holdsChinese(edit->text()) && edit->width() < needed)
            return QStringLiteral("field \"%1\" is %2 px wide").arg(edit->text()).arg(edit->width());
    } else if (auto *area = qobject_cast<QScrollArea *>(widget)) {
        // A form in a panel may scroll down, never sideways.
        if (area->widget() && area->widget()->width() > area->viewport()->width())
            return QStringLiteral("form is %1 px wide in a %2 px panel").arg(area->widget()->width())
                .arg(area->viewport()->width());
    } else if (auto *header = qobject_cast<QHeaderView *>(widget)) {
        for (int section = 0; section < header->count(); ++section) {
            // Only visible columns are measured; a vertical header passes through the loop without
            // a finding.
            if (header->isSectionHidden(section) || header->orientation() != Qt::Horizontal)
                continue;
            // Returns at the first column that is too narrow, so further ones in the same header
            // show up only after that one fits.
            if (header->sectionSize(section) < header->sectionSizeHint(section))
                return QStringLiteral("column \"%1\" is %2 px wide, needs %3")
                    .arg(header->model()->headerData(section, Qt::Horizontal).toString())
                    .arg(header->sectionSize(section))
                    .arg(header->sectionSizeHint(section));
        }
    }
    return QString();
}

} // namespace

// The interface as an engineer meets it: every page kind open in a window
// that fills a screen of 1280 x 800 or 1600 x 1000, in Chinese, switched to
// English while running, or started in English.
class TestEnglishInterface : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    // QTest looks for the rows of a test under its name with _data added. Two tests share one
    // table through these wrappers.
    void everyVisibleTextIsEnglish_data() { pageKinds(Rows::EnglishSwitched); }
    void everyVisibleTextIsEnglish();
    void everyVisibleTextShowsWhole_data() { pageKinds(Rows::EverySizeAndLanguage); }
    void everyVisibleTextShowsWhole();
    void everyWindowTheMenusReachIsEnglish_data();
    void everyWindowTheMenusReachIsEnglish();

private:
    // May stand below its use in the wrappers, because the bodies of member functions are compiled
    // as if they followed the whole class.
    enum class Rows { EnglishSwitched, EverySizeAndLanguage };
    static void pageKinds(Rows rows);
    // Columns of the window: its screen, the language it starts in, and
    // whether it is switched to English while running.
    static void addWindowColumns();
    void openWindow();
    // Calls check on every view of the page that is shown.
    void forEachView(const std::function<void(const QString &view)> &check);

    // Declared before the window and so destroyed after it, which keeps the folder in place for as
    // long as the file may be open.
    QTemporaryDir m_scratch;
    std::unique_ptr<MainWindow> m_window;
    // Set by openScriptedWindow together with m_prompts for each new window, and not to be used
    // after that window is gone.
    ScriptedDialogs *m_dialogs = nullptr;
    ScriptedPrompts *m_prompts = nullptr;
    // Written by openWindow for the current row. UsersTexts reads it, so it has to be built
    // afterwards.
    QString m_file;
};

void TestEnglishInterface::initTestCase()
{
    QVERIFY(m_scratch.isValid());
    useScratchFolder(m_scratch);
    // The measured widths depend on the font, so it is set before any window is made.
    setApplicationFont();
}

void TestEnglishInterface::cleanup()
{
    // The window goes first, so it does not have to follow the change of language below. Chinese
    // is then restored, so that a row in English leaves nothing behind for the next one.
    m_window.reset();
    setLanguage(QStringLiteral("zh_CN"));
    installApplicationLanguage(QStringLiteral("zh_CN"));
}

void TestEnglishInterface::addWindowColumns()
{
    // Added after a table's own columns, so each row streams these three values last. openWindow
    // fetches by column name and so works with either table.
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("switchToEnglish");
}

void TestEnglishInterface::pageKinds(Rows rows)
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("sections");
    QTest::addColumn<int>("standard");
    QTest::addColumn<QStringList>("views");
    addWindowColumns();
    // Object names of actions, which forEachView looks up and triggers. The single-hole list has
    // no histogram view.
    const QStringList crossHoleViews{"activeViewWaveListGraph", "activeViewGrayGraph", "activeViewHistogramGraph",
                                     "activeViewDataListGraph", "activeViewDispCurveGraph"};
    const QStringList singleHoleViews{"activeViewWaveListGraph", "activeViewGrayGraph", "activeViewDataListGraph",
                                      "activeViewDispCurveGraph"};
    const int crossHole = GeneratorOptions::CrossHole;
    const int singleHole = GeneratorOptions::SingleHole;
    const int strength = GeneratorOptions::Strength;
    const QString chinese = QStringLiteral("zh_CN");
    const QString english = QStringLiteral("en_US");
    const QSize small(1280, 800);
    const QSize large(1600, 1000);
    struct Window
    {
        const char *name;
        QSize screen;
        QString start;
        bool switchToEnglish;
    };
    // One window gives five rows, one for each file below. With all sizes and languages it is 4 x
    // 5 rows plus the three started in English, 23 in all.
    QVector<Window> windows{{"1600 x 1000, English", large, chinese, true}};
    if (rows == Rows::EverySizeAndLanguage) {
        windows = {{"1280 x 800, Chinese", small, chinese, false},
                   {"1280 x 800, English", small, chinese, true},
                   {"1600 x 1000, Chinese", large, chinese, false},
                   {"1600 x 1000, English", large, chinese, true}};
    }
    for (const Window &window : qAsConst(windows)) {
        // Builds a tag such as "single-hole, 1280 x 800, Chinese" and returns the new row to
        // stream into. The tag becomes part of the file name too, so it must hold no character
        // that file names forbid.
        const auto row = [&window](const char *kind) {
            return &QTest::addRow("%s, %s", kind, window.name);
        };
        *row("cross-hole, six sections") << crossHole << 6 << 0 << crossHoleViews << window.screen << window.start
                                         << window.switchToEnglish;
        *row("cross-hole, three sections") << crossHole << 3 << 0 << crossHoleViews << window.screen << window.start
                                           << window.switchToEnglish;
        *row("single-hole") << singleHole << 6 << 0 << singleHoleViews << window.screen << window.start
                            << window.switchToEnglish;
        *row("strength CECS02-2005") << strength << 6 << 0 << QStringList() << window.screen << window.start
                                     << window.switchToEnglish;
        *row("strength CECS02-2020") << strength << 6 << 1 << QStringList() << window.screen << window.start
                                     << window.switchToEnglish;
    }
    // The shorter table ends here; starting in English is checked for every text's width, on the
    // smaller screen only.
    if (rows != Rows::EverySizeAndLanguage)
        return;
    QTest::newRow("cross-hole, 1280 x 800, started in English")
        << crossHole << 6 << 0 << crossHoleViews << small << english << false;
    QTest::newRow("single-hole, 1280 x 800, started in English")
        << singleHole << 6 << 0 << singleHoleViews << small << english << false;
    QTest::newRow("strength, 1280 x 800, started in English")
        << strength << 6 << 0 << QStringList() << small << english << false;
}

// A window that fills the row's screen on a file of the row's kind.
void TestEnglishInterface::openWindow()
{
    QFETCH(int, kind);
    QFETCH(int, sections);
    QFETCH(int, standard);
    QFETCH(QSize, screen);
    QFETCH(QString, start);
    QFETCH(bool, switchToEnglish);

    GeneratorOptions options;
    options.kind = GeneratorOptions::Kind(kind);
    // Strength files are written without an analysis and with only 4 points, the other kinds with
    // one and with 40.
    options.analysed = options.kind != GeneratorOptions::Strength;
    options.sections = sections;
    options.standard = standard;
    options.points = options.kind == GeneratorOptions::Strength ? 4 : 40;
    options.samples = 512;
    options.seed = 5;
    // The Chinese in the name will show in an English window. UsersTexts collects the names in
    // this folder, so a text that is just the name is not reported.
    m_file = m_scratch.filePath(QStringLiteral("测试%1.tmu").arg(QTest::currentDataTag()));
    QVERIFY(TmuGenerator(options).write(m_file));

    // Has to precede the window, so that its texts are made in the starting language; a later
    // switch then tests the change in a running window.
    setLanguage(start);
    installApplicationLanguage(start);
    m_window = openScriptedWindow(m_file, &m_dialogs, &m_prompts);
    // As placed on the screen: its free area less a title bar.
    m_window->resize(screen.width(), screen.height() - m_window->style()->pixelMetric(QStyle::PM_TitleBarHeight));
    // The style depends on the window's width, so the resize above has to come first.
    const Qt::ToolButtonStyle style = MainToolBar::toolButtonStyleForWidth(m_window->width());
    for (QToolButton *button : m_window->findChild<QToolBar *>()->findChildren<QToolButton *>())
        button->setToolButtonStyle(style);
    m_window->show();
    // Both checks pass over widgets that are not visible. On a window never shown they would find
    // nothing and pass.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));

    if (switchToEnglish) {
        // As the user switches: the second entry of the language menu.
        const auto *languages = m_window->findChild<QMenu *>(QStringLiteral("menuLanguage"));
        languages->actions().at(1)->trigger();
        // Delivers language changes still waiting, so that the new texts are in place before the
        // layouts are settled.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    // The layouts follow the texts, from the innermost panel out.
    for (int level = 0; level < 10; ++level) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
}

void TestEnglishInterface::forEachView(const std::function<void(const QString &)> &check)
{
    QFETCH(QStringList, views);
    // The strength rows list no views: the page is checked once, as it opened.
    if (views.isEmpty())
        return check(QStringLiteral("page"));
    for (const QString &view : views) {
        m_window->findChild<QAction *>(view)->trigger();
        // Lets the view just triggered lay itself out before its widgets are read.
        QCoreApplication::processEvents();
        check(view);
    }
}

void TestEnglishInterface::everyVisibleTextIsEnglish()
{
    openWindow();
    // Built after openWindow, which writes the file that is read here.
    const UsersTexts usersTexts(m_file);
    QStringList chinese;
    forEachView([&](const QString &) {
        for (const ShownText &shown : shownTexts(m_window.get())) {
            // Chinese alone is no finding; the text must also be unknown to the user's file and
            // folder.
            if (holdsChinese(shown.text) && !usersTexts.contains(shown.text))
                chinese << QStringLiteral("%1: \"%2\"").arg(shown.where, shown.text);
        }
    });
    expectNone(chinese, "texts hold Chinese");
}

void TestEnglishInterface::everyVisibleTextShowsWhole()
{
    openWindow();
    QStringList cut;
    forEachView([&](const QString &view) {
        for (QToolBar *toolBar : m_window->findChildren<QToolBar *>()) {
            // Qt's own name for the arrow button that a tool bar shows when its entries do not
            // fit. Cut texts cannot reveal those entries, because they are hidden.
            auto *more = toolBar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
            if (more && more->isVisible())
                cut << QStringLiteral("%1: the tool bar hides buttons behind its extension").arg(view);
        }
        // Leaves out the window itself, which cutText has no rule for.
        for (QWidget *widget : m_window->findChildren<QWidget *>()) {
            const QString why = widget->isVisible() ? cutText(widget) : QString();
            if (!why.isEmpty())
                cut << QStringLiteral("%1: %2").arg(whereIs(widget), why);
        }
    });
    expectNone(cut, "texts are cut");
}

void TestEnglishInterface::everyWindowTheMenusReachIsEnglish_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("sections");
    QTest::addColumn<int>("standard");
    addWindowColumns();
    const int crossHole = GeneratorOptions::CrossHole;
    const int singleHole = GeneratorOptions::SingleHole;
    const int strength = GeneratorOptions::Strength;
    const QSize screen(1600, 1000);
    // Three kinds in two orders make six rows, all on the larger screen. There is no views column,
    // so forEachView cannot be used with this table.
    for (const bool switched : {true, false}) {
        const char *order = switched ? "switched while running" : "English at start";
        const QString start = switched ? QStringLiteral("zh_CN") : QStringLiteral("en_US");
        QTest::addRow("cross-hole, %s", order) << crossHole << 6 << 0 << screen << start << switched;
        QTest::addRow("single-hole, %s", order) << singleHole << 6 << 0 << screen << start << switched;
        QTest::addRow("strength, %s", order) << strength << 6 << 0 << screen << start << switched;
    }
}

// Every command of the menus is run once, in menu order, as the page of the
// row's kind offers it; each dialog and window it opens, and every question
// and message it asks, speaks English and shows its values whole. Exit and
// the language entries stay untouched.
void TestEnglishInterface::everyWindowTheMenusReachIsEnglish()
{
    openWindow();
    const UsersTexts usersTexts(m_file);
    QStringList findings;
    QStringList opened;
    // Serves the window's dialogs, the report's dialogs and the progress dialog alike. It holds
    // the lists by reference, so it may run only while this method does.
    const auto check = [&](QDialog *dialog) {
        opened << QString::fromLatin1(dialog->metaObject()->className());
        // A dialog may arrive before it is shown, and hidden widgets are skipped by both checks.
        // It is therefore shown for the check and put back afterwards.
        const bool shown = dialog->isVisible();
        dialog->show();
        QCoreApplication::processEvents();
        for (const ShownText &text : shownTexts(dialog)) {
            if (holdsChinese(text.text) && !usersTexts.contains(text.text))
                findings << QStringLiteral("%1: \"%2\"").arg(text.where, text.text);
        }
        for (QWidget *widget : dialog->findChildren<QWidget *>()) {
            const QString why = widget->isVisible() ? cutText(widget) : QString();
            if (!why.isEmpty())
                findings << QStringLiteral("%1: %2").arg(whereIs(widget), why);
        }
        if (!shown)
            dialog->hide();
    };
    m_dialogs->onEveryDialog = check;
    PrinterOperation *printer = nullptr;
    // The printer object is a window of its own and not looked up below m_window, hence the search
    // through all top-level widgets.
    for (QWidget *topLevel : QApplication::topLevelWidgets()) {
        if (auto *found = qobject_cast<PrinterOperation *>(topLevel))
            printer = found;
    }
    QVERIFY(printer);
    auto report = std::make_unique<RecordingPrompts>();
    // The plain pointer is taken before ownership moves to the printer; the recorded questions are
    // read through it further down.
    RecordingPrompts *reportPrompts = report.get();
    reportPrompts->onDialog = check;
    printer->setPrompts(std::move(report));

    QList<QAction *> commands;
    for (const QAction *entry : m_window->menuBar()->actions()) {
        const QMenu *menu = entry->menu();
        if (!menu || menu->objectName() == QLatin1String("menuLanguage"))
            continue;
        // Gathers the direct entries that have an object name, before any of them runs, so that a
        // command cannot change the menus during the walk.
        for (QAction *action : menu->actions()) {
            if (!action->objectName().isEmpty() && action->objectName() != QLatin1String("actionFileExit"))
                commands << action;
        }
    }
    for (QAction *command : qAsConst(commands)) {
        // Asked when the command's turn comes and not while gathering, since an earlier command
        // can change what is offered.
        if (command->isVisible() && command->isEnabled())
            command->trigger();
        QCoreApplication::processEvents();
    }

    const AnsweringPrompts *askers[] = {m_prompts, reportPrompts};
    for (const AnsweringPrompts *asked : askers) {
        // The prompts record what they were asked, so captions, file filters and message texts are
        // checked after the run in one go.
        for (const QStringList &texts : {asked->openCaptions, asked->openFilters, asked->saveCaptions,
                                         asked->saveFilters, asked->boxes}) {
            for (const QString &text : texts) {
                if (holdsChinese(text) && !usersTexts.contains(text))
                    findings << QStringLiteral("question: \"%1\"").arg(text);
            }
        }
    }
    // Reached once an export has its file.
    check(printer->progressDialog());
    // The progress dialog above adds one entry itself, so more than one proves that at least one
    // other dialog was checked.
    QVERIFY(opened.size() > 1);
    expectNone(findings, "texts are Chinese or cut");
}

// Mesa's swrast driver, loaded for the 3D view, is unloaded at exit with two
// small blocks still held, which LeakSanitizer can then no longer attribute:
// keep it loaded.
extern "C" int dlclose(void *)
{
    // Zero is the value for success, so callers carry on as if the library had been unloaded.
    return 0;
}

QTEST_MAIN(TestEnglishInterface)
#include "tst_englishinterface.moc"
