#include "appresources.h"
#include "calendardialog.h"
#include "datelineedit.h"
#include "dialogsonscreen.h"
#include "filelistwidget.h"
#include "modalprompts.h"
#include "pipeindicatorwidget.h"
#include "progressdialog.h"
#include "scripteddialogs.h"
#include "showaboutdialog.h"

#include <QCalendarWidget>
#include <QDialog>
#include <QScreen>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTranslator>
#include <QVBoxLayout>
#include <QWindow>
#include <QtTest>

namespace {

QString dateText(const QDate &date)
{
    return date.toString(QStringLiteral("yyyy-M-d"));
}

// A form holding the date field, as the information panels do.
struct DateForm
{
    QWidget window;
    DateLineEdit *dateField = new DateLineEdit(&window);

    DateForm()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(dateField);
        window.setFocusPolicy(Qt::StrongFocus);
        window.show();
    }

    void tabIntoDateField()
    {
        QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(dateField, &focusIn);
    }
};

// The window the program's prompts show their boxes over.
class PromptsParent : public ModalPrompts
{
public:
    using ModalPrompts::ModalPrompts;
    using ModalPrompts::parentWindow;
};

// Installing or removing a translator makes the application post a language
// change to every window; deliver those now.
void deliverLanguageChange()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

} // namespace

class TestSmallWidgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void newDateFieldShowsToday();
    void dateFieldKeepsDateUnlessAccepted_data();
    void dateFieldKeepsDateUnlessAccepted();
    void progressDialogShowsValues();
    void boxesComeOverTheWindowInUse_data();
    void boxesComeOverTheWindowInUse();
    void pipeLegendEntriesFollowSectionCount_data();
    void pipeLegendEntriesFollowSectionCount();
    void pipeLegendNamesShowWholeInANarrowLegend_data();
    void pipeLegendNamesShowWholeInANarrowLegend();
    void sharedWidgetsFollowLanguageChange();
    void grownDialogStaysOnScreen();
    void dialogReopensWhereItWas();
};

void TestSmallWidgets::initTestCase()
{
    initAppResources();
}

void TestSmallWidgets::newDateFieldShowsToday()
{
    const DateLineEdit dateField;
    QCOMPARE(dateField.text(), dateText(QDate::currentDate()));
}

void TestSmallWidgets::dateFieldKeepsDateUnlessAccepted_data()
{
    QTest::addColumn<QDate>("pickedDate");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("expectedText");

    QTest::newRow("escape") << QDate() << false << "2021-4-9";
    QTest::newRow("escape after picking") << QDate(2023, 11, 15) << false << "2021-4-9";
    QTest::newRow("accepted pick") << QDate(2023, 11, 15) << true << "2023-11-15";
}

void TestSmallWidgets::dateFieldKeepsDateUnlessAccepted()
{
    QFETCH(QDate, pickedDate);
    QFETCH(bool, accept);
    QFETCH(QString, expectedText);

    DateForm form;
    form.dateField->setText(QStringLiteral("2021-4-9"));

    QDate openedAt;
    QRect openedOver;
    ScriptedDialogs dialogs;
    dialogs.answers << [&openedAt, &openedOver, field = form.dateField, pickedDate, accept](QDialog *calendarDialog) {
        auto *calendar = calendarDialog->findChild<QCalendarWidget *>(QStringLiteral("calendarWidget"));
        openedAt = calendar->selectedDate();
        openedOver = calendarDialog->frameGeometry();
        // The modal calendar takes the focus from the field as it shows.
        field->clearFocus();
        if (pickedDate.isValid())
            calendar->setSelectedDate(pickedDate);
        if (accept)
            calendarDialog->findChild<QPushButton *>(QStringLiteral("btnOK_2"))->click();
        else
            QTest::keyClick(calendarDialog, Qt::Key_Escape);
    };
    form.dateField->setDialogRunner(&dialogs);
    QStringList handedOn;
    connect(form.dateField, &QLineEdit::editingFinished, [&form, &handedOn] { handedOn << form.dateField->text(); });
    form.tabIntoDateField();

    QCOMPARE(dialogs.shown, QStringList{QStringLiteral("CalendarDialog")});
    QCOMPARE(openedAt, QDate(2021, 4, 9));
    QCOMPARE(form.dateField->text(), expectedText);
    // The date handed on last, to whoever stores the field's text, is the one
    // the field shows.
    QVERIFY(handedOn.isEmpty() ? !accept : handedOn.last() == expectedText);
    // The calendar opens on the screen, beside the field, not over it.
    const QRect field(form.dateField->mapToGlobal(QPoint(0, 0)), form.dateField->size());
    QVERIFY(form.dateField->screen()->availableGeometry().contains(openedOver));
    QVERIFY2(!openedOver.intersects(field), qPrintable(QStringLiteral("%1,%2").arg(openedOver.x()).arg(openedOver.y())));
    // The field never keeps the focus: it goes on to the parent.
    QCOMPARE(form.window.focusWidget(), &form.window);
}

void TestSmallWidgets::progressDialogShowsValues()
{
    ProgressDialog dialog;
    auto *percentage = dialog.findChild<QLabel *>(QStringLiteral("labelProgress"));
    auto *prompt = dialog.findChild<QLabel *>(QStringLiteral("labelPrompt"));
    auto *bar = dialog.findChild<QProgressBar *>();

    dialog.setProgress(30);
    QCOMPARE(percentage->text(), QStringLiteral("30%"));
    QCOMPARE(bar->value(), 30);
    QCOMPARE(bar->maximum(), 100);

    dialog.setPrompt(QStringLiteral("操作失败！"));
    QCOMPARE(prompt->text(), QStringLiteral("操作失败！"));

    dialog.reset();
    QVERIFY(percentage->text().isEmpty());
    QVERIFY(prompt->text().isEmpty());
    QCOMPARE(bar->value(), 0);
}

void TestSmallWidgets::boxesComeOverTheWindowInUse_data()
{
    QTest::addColumn<QString>("inUse");
    QTest::newRow("no window active") << "";
    QTest::newRow("progress window active") << "progress";
    QTest::newRow("modal dialog open") << "dialog";
}

// A box is a dialog of the window the user works in, so that it shows over
// that window: over the progress window of a report, over a dialog.
void TestSmallWidgets::boxesComeOverTheWindowInUse()
{
    QFETCH(QString, inUse);
    QWidget window;
    window.show();
    ProgressDialog progress(&window);
    progress.show();
    QDialog dialog(&window);
    const PromptsParent prompts(&window);

    QApplication::setActiveWindow(inUse == QLatin1String("progress") ? &progress : nullptr);
    if (inUse == QLatin1String("dialog")) {
        dialog.setModal(true);
        dialog.show();
    }
    const QHash<QString, QWidget *> expected{{"", &window}, {"progress", &progress}, {"dialog", &dialog}};
    QCOMPARE(prompts.parentWindow(), expected.value(inUse));
}

void TestSmallWidgets::pipeLegendEntriesFollowSectionCount_data()
{
    QTest::addColumn<int>("sectionCount");
    QTest::addColumn<int>("tubes");

    QTest::newRow("three sections") << 3 << 3;
    QTest::newRow("six sections") << 6 << 4;
    QTest::newRow("one section") << 1 << 2;
    QTest::newRow("two sections") << 2 << 3;
    QTest::newRow("four sections") << 4 << 4;
    QTest::newRow("no section") << 0 << 0;
}

void TestSmallWidgets::pipeLegendEntriesFollowSectionCount()
{
    QFETCH(int, sectionCount);
    QFETCH(int, tubes);

    PipeIndicatorWidget legend;
    legend.resize(200, 150);
    legend.setSectionCount(sectionCount);
    const QImage image = legend.grab().toImage();

    // The middle of each tube's line, drawn 30 pixels apart from y = 30.
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue, QColor(255, 0, 255)};
    for (int k = 0; k < 4; ++k)
        QCOMPARE(image.pixelColor(80, 30 + 30 * k) == colours[k], k < tubes);
}

void TestSmallWidgets::pipeLegendNamesShowWholeInANarrowLegend_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<int>("width");
    QTest::newRow("Chinese, the side panel at 1280 x 800") << false << 170;
    QTest::newRow("English, the side panel at 1280 x 800") << true << 170;
    QTest::newRow("English, very narrow") << true << 90;
}

// Each tube's name shows as wide as in a wide legend, inside the legend:
// beside a side panel of 1280 x 800 only "管" was left of "管1".
void TestSmallWidgets::pipeLegendNamesShowWholeInANarrowLegend()
{
    QFETCH(bool, english);
    QFETCH(int, width);
    QTranslator translator;
    if (english) {
        QVERIFY(translator.load(QStringLiteral(":/language/lan_en.qm")));
        QCoreApplication::installTranslator(&translator);
    }
    const auto removeTranslator = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    // The ink of the name right of its line: the columns after the last gap
    // of white in the entry's rows.
    const auto nameInk = [](const QImage &image, int y) {
        int last = -1;
        int first = -1;
        int white = 0;
        for (int x = image.width() - 1; x >= 0; --x) {
            bool ink = false;
            for (int row = y - 9; row <= y + 7; ++row)
                ink = ink || qGray(image.pixel(x, row)) < 200;
            if (ink && last < 0)
                last = x;
            if (ink) {
                first = x;
                white = 0;
            } else if (last >= 0 && ++white > 5) {
                break;
            }
        }
        return qMakePair(first, last);
    };
    PipeIndicatorWidget wide;
    wide.resize(400, 150);
    PipeIndicatorWidget narrow;
    narrow.resize(width, 150);
    const QImage wideImage = wide.grab().toImage();
    const QImage narrowImage = narrow.grab().toImage();
    for (int k = 0; k < 4; ++k) {
        const int y = 30 + 30 * k;
        const QPair<int, int> whole = nameInk(wideImage, y);
        const QPair<int, int> shown = nameInk(narrowImage, y);
        QVERIFY2(shown.second < width - 1, qPrintable(QString::number(k)));
        QCOMPARE(shown.second - shown.first, whole.second - whole.first);
    }
}

void TestSmallWidgets::sharedWidgetsFollowLanguageChange()
{
    FileListWidget fileList;
    ProgressDialog progress;
    CalendarDialog calendar;
    ShowAboutDialog about;
    const auto *directoryLabel = fileList.findChild<QLabel *>(QStringLiteral("labelCurrentDirName"));
    const auto *progressLabel = progress.findChild<QLabel *>(QStringLiteral("labelProgressName"));
    const auto *exitButton = progress.findChild<QPushButton *>(QStringLiteral("btnExit"));
    const auto *okButton = calendar.findChild<QPushButton *>(QStringLiteral("btnOK_2"));
    QCOMPARE(directoryLabel->text(), QStringLiteral("当前目录"));

    {
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(":/language/lan_en.qm")));
        QCoreApplication::installTranslator(&english);
        const auto removeEnglish = qScopeGuard([&english] { QCoreApplication::removeTranslator(&english); });
        deliverLanguageChange();

        QCOMPARE(directoryLabel->text(), QStringLiteral("Folder"));
        QCOMPARE(progress.windowTitle(), QStringLiteral("Progress"));
        QCOMPARE(progressLabel->text(), QStringLiteral("Progress:"));
        QCOMPARE(exitButton->text(), QStringLiteral("Close"));
        QCOMPARE(okButton->text(), QStringLiteral("OK"));
        QCOMPARE(about.windowTitle(), QStringLiteral("About Software"));
    }
    deliverLanguageChange();

    QCOMPARE(directoryLabel->text(), QStringLiteral("当前目录"));
    QCOMPARE(progressLabel->text(), QStringLiteral("完成进度："));
    QCOMPARE(okButton->text(), QStringLiteral("确定"));
}

// A dialog kept for the run opens where it was last; grown since (texts of
// another language), it is moved back onto the screen, and so it is when it
// grows while shown.
void TestSmallWidgets::grownDialogStaysOnScreen()
{
    QObject owner;
    DialogsOnScreen::install(&owner);
    QDialog dialog;
    auto *layout = new QVBoxLayout(&dialog);
    auto *text = new QLabel(QStringLiteral("打印设置"), &dialog);
    layout->addWidget(text);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QRect area = dialog.screen()->availableGeometry();
    dialog.move(area.right() - dialog.frameGeometry().width() - 10, area.top() + 40);
    const int right = dialog.frameGeometry().right();
    QVERIFY(area.contains(dialog.frameGeometry()));
    dialog.hide();

    text->setMinimumWidth(area.width() / 2);
    dialog.show();
    QVERIFY(dialog.frameGeometry().width() > area.width() / 2);
    QVERIFY(area.contains(dialog.frameGeometry()));
    QCOMPARE(dialog.frameGeometry().right(), area.right());
    QVERIFY(dialog.frameGeometry().right() > right);

    dialog.move(dialog.frameGeometry().left(), area.bottom() - dialog.frameGeometry().height() - 10);
    text->setMinimumHeight(area.height() / 2);
    QTRY_VERIFY(dialog.frameGeometry().height() > area.height() / 2);
    QVERIFY(area.contains(dialog.frameGeometry()));
    QCOMPARE(dialog.frameGeometry().bottom(), area.bottom());
}

// Moved by the window system, as when the user drags it, closed and opened
// again: the dialog is where the user left it, not centred anew.
void TestSmallWidgets::dialogReopensWhereItWas()
{
    QObject owner;
    DialogsOnScreen::install(&owner);
    QDialog dialog;
    dialog.resize(300, 200);
    // The frame of an offscreen window would begin off the screen, and the
    // dialog would be moved at its first show instead of centred.
    dialog.setWindowFlag(Qt::FramelessWindowHint);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QPoint dragged = dialog.geometry().topLeft() + QPoint(70, 45);
    dialog.windowHandle()->setPosition(dragged);
    QTRY_COMPARE(dialog.geometry().topLeft(), dragged);
    dialog.hide();

    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.geometry().topLeft(), dragged);
    dialog.hide();
    dialog.show();
    QCOMPARE(dialog.geometry().topLeft(), dragged);
}

QTEST_MAIN(TestSmallWidgets)
#include "tst_smallwidgets.moc"
