/*
 * Checks the panel that shows a member's standard, coefficients, corrections and results, and
 * reports what the user changes. Panel fills a file header, hands it to the widget and refreshes
 * it; tests then find the fields by object name, change the header or act as the user, and read
 * the texts and the signals. A change to the header or to a region shows only after
 * updateAllParams(). Most inputs are judged against the header, so its state before an action
 * decides whether a signal is expected.
 */
#include "appresources.h"
#include "cqpileinfowidget.h"
#include "showcqfileinfowidget.h"
#include "showcqinfowidget.h"
#include "strengthfixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

namespace {

// A filled panel with its header. The header is shared with the widget, so a test can change it
// after construction and refresh.
struct Panel
{
    explicit Panel(int standard, int aggregate = 1, int regions = 12)
        : header(FileHeaderPtr::create())
    {
        header->setCheckStandard(standard);
        header->setAggregateType(aggregate);
        // The region selector gets its entries from this count, with no region list set.
        header->setWaveCount(regions);
        header->setStrengthCoeffA(0.0162f);
        header->setStrengthCoeffB(1.656f);
        header->setStrengthCoeffC(1.41f);
        header->setSiteCoeff(1.034f);
        header->setSonicSpeedCoeff(1.05f);
        // The correction is a factor under standard 0, where 1 changes nothing, and an amount in
        // MPa under the others.
        header->setStrengthAmendCoeff(standard == 0 ? 1.0f : 0.5f);
        header->setStrengthAvg(32.46f);
        header->setStrengthStd(2.5f);
        header->setStrengthGuess(28.0f);
        info.setFileHeader(header);
        info.updateAllParams(true);
    }

    template <typename T>
    T *field(const char *name) const
    {
        // The result is null when no child has this name and type; text() and type() use it
        // unchecked, so the names must match the form's.
        return info.findChild<T *>(QLatin1String(name));
    }
    QString text(const char *name) const { return field<QLineEdit>(name)->text(); }

    // What the user does: type into the field and leave it.
    void type(const char *name, const QString &text)
    {
        QLineEdit *edit = field<QLineEdit>(name);
        // setText() clears the modified mark, unlike real typing, so the mark has to be set after
        // it. The field has no keyboard focus here, so the signal for leaving it is emitted by
        // hand.
        edit->setText(text);
        edit->setModified(true);
        emit edit->editingFinished();
    }

    // Built before the widget, whose setup in the constructor's body needs the header filled.
    FileHeaderPtr header;
    ShowCqInfoWidget info;
};

} // namespace

// Every test makes its own Panel, so nothing typed or chosen in one carries over to the next.
class TestShowCqInfoWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void captionsAndDecimalsFollowTheStandard_data();
    void captionsAndDecimalsFollowTheStandard();
    void resultsShowTheHeader_data();
    void resultsShowTheHeader();
    void resultsNeedAStrengthInEveryRegion();
    void noteOfMissingResultsShowsWhole();
    void choosingAStandardShowsItsCoefficients_data();
    void choosingAStandardShowsItsCoefficients();
    void aggregateChoiceIsReported();
    void readOnlyCoefficientsReportNothing();
    void typedCorrectionsAreReportedWhenTheyAreNumbers_data();
    void typedCorrectionsAreReportedWhenTheyAreNumbers();
    void componentNameIsReportedAsTyped();
    void longComponentNameShowsItsStart();
    void regionSelectorListsTheRegions();
};

void TestShowCqInfoWidget::captionsAndDecimalsFollowTheStandard_data()
{
    QTest::addColumn<int>("standard");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("correction");
    QTest::addColumn<bool>("aggregateEnabled");
    QTest::addColumn<int>("shownStandard");

    // The factor of standard 0 has three decimals and the amount of the others one. The aggregate
    // can be chosen only under standard 0.
    QTest::newRow("CECS02-2005") << 0 << "强度修正系数η：" << "1.000" << true << 0;
    QTest::newRow("CECS02-2020") << 1 << "强度修正量(MPa)：" << "0.5" << false << 1;
    // A number outside the list is shown as the 2020 standard, with its caption and decimals.
    QTest::newRow("unknown standard") << 3 << "强度修正量(MPa)：" << "0.5" << false << 1;
}

void TestShowCqInfoWidget::captionsAndDecimalsFollowTheStandard()
{
    QFETCH(int, standard);
    QFETCH(QString, caption);
    QFETCH(QString, correction);
    QFETCH(bool, aggregateEnabled);
    QFETCH(int, shownStandard);

    Panel panel(standard);
    QCOMPARE(panel.field<QLabel>("labelStrengthCoeff")->text(), caption);
    QCOMPARE(panel.text("lEditStrengthCoeff"), correction);
    QCOMPARE(panel.field<QComboBox>("cBoxAggregateType")->isEnabled(), aggregateEnabled);
    QCOMPARE(panel.field<QComboBox>("cBoxCheckStandard")->currentIndex(), shownStandard);
    // Coefficient a has four decimals where the other coefficients have three; 1.41 is filled up
    // to "1.410".
    QCOMPARE(panel.text("lEditCoeffA"), QStringLiteral("0.0162"));
    QCOMPARE(panel.text("lEditCoeffB"), QStringLiteral("1.656"));
    QCOMPARE(panel.text("lEditCoeffC"), QStringLiteral("1.410"));
    QCOMPARE(panel.text("lEditSiteCoeff"), QStringLiteral("1.034"));
    QCOMPARE(panel.text("lEditSonicSpeedCoeff"), QStringLiteral("1.050"));
}

void TestShowCqInfoWidget::resultsShowTheHeader_data()
{
    QTest::addColumn<float>("mean");
    QTest::addColumn<QStringList>("shown");

    // The deviation has two decimals, the mean and the estimate one: 32.46 is shown as "32.5" and
    // 2.5 as "2.50".
    QTest::newRow("computed") << 32.46f << QStringList{"32.5", "2.50", "28.0"};
    QTest::newRow("not computed") << NO_VALUE_F << QStringList{"", "", ""};
    // A value merely near the mark for "not computed" is an ordinary number and must not be
    // blanked.
    QTest::newRow("close to the mark") << -99.9f << QStringList{"-99.9", "-99.90", "-99.9"};
}

void TestShowCqInfoWidget::resultsShowTheHeader()
{
    QFETCH(float, mean);
    QFETCH(QStringList, shown);

    Panel panel(0);
    panel.header->setStrengthAvg(mean);
    // Comparing floats for equality works here because both sides come from the same literal. In
    // the other rows the mean's value goes into all three results.
    panel.header->setStrengthStd(mean == 32.46f ? 2.5f : mean);
    panel.header->setStrengthGuess(mean == 32.46f ? 28.0f : mean);
    panel.info.updateAllParams(false);

    QCOMPARE(panel.text("lEditStrengthAvg"), shown.at(0));
    QCOMPARE(panel.text("lEditStrengthStd"), shown.at(1));
    QCOMPARE(panel.text("lEditStrengtGuessh"), shown.at(2));
    QVERIFY(panel.field<QLineEdit>("lEditStrengthAvg")->isEnabled());
}

// A region without readings has no strength, so the member's results, taken
// over every region, were not computed either (the evaluation stores 0 MPa).
void TestShowCqInfoWidget::initTestCase()
{
    // Qt Test runs this slot once before all the others, so its setup is in place for every test,
    // among them the one that loads a translation from a resource path.
    initAppResources();
}

void TestShowCqInfoWidget::resultsNeedAStrengthInEveryRegion()
{
    Panel panel(0);
    StrengthFixture fixture(2);
    for (const WaveAnalyzeInfoPtr &region : fixture.regions) {
        // A region counts as having a strength once both its amended speed and its amended rebound
        // are there.
        region->setSpeedAmended(4.1f);
        region->setReboundAmended(35.0f);
    }
    panel.info.setRegions(fixture.regions);
    panel.info.updateAllParams(false);
    QCOMPARE(panel.text("lEditStrengtGuessh"), QStringLiteral("28.0"));
    const char *results[] = {"lEditStrengthAvg", "lEditStrengthStd", "lEditStrengtGuessh"};
    auto *note = panel.field<QLabel>("labelWhyNoResults");
    // The panel is never shown in this test, so isVisible() would be false in any case; isHidden()
    // tells whether the note itself was switched off.
    QVERIFY(note && note->isHidden());

    // The empty fields say why.
    fixture.regions.at(1)->setReboundAmended(NO_VALUE_F);
    // The regions are shared pointers, so the cleared rebound is seen without another
    // setRegions(). The header still holds its results, yet one region without a strength must
    // blank all three.
    panel.info.updateAllParams(false);
    for (const char *name : results) {
        QCOMPARE(panel.text(name), QString());
        QCOMPARE(panel.field<QLineEdit>(name)->toolTip(), QStringLiteral("需要每个测区都有强度"));
    }
    QVERIFY(!note->isHidden());
    QCOMPARE(note->text(), QStringLiteral("需要每个测区都有强度"));
}

// In a panel as narrow as at 1280 x 800 the English note shows whole, on
// two lines where it takes them: in the result fields it read "needs a
// strength in eve…".
void TestShowCqInfoWidget::noteOfMissingResultsShowsWhole()
{
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/language/lan_en.qm")));
    // Installed before the Panel is built, so that the widget's texts are English from the start.
    QCoreApplication::installTranslator(&english);
    // A failed check returns from the test at once, and the guard removes the translator on that
    // way too. It is declared after the translator, so it runs before the translator is destroyed.
    const auto removeEnglish = qScopeGuard([&english] { QCoreApplication::removeTranslator(&english); });
    Panel panel(0);
    StrengthFixture fixture(2);
    // Only region 0 gets a strength; region 1 stays as the fixture made it, which is what calls up
    // the note.
    fixture.regions.at(0)->setSpeedAmended(4.1f);
    fixture.regions.at(0)->setReboundAmended(35.0f);
    panel.info.setRegions(fixture.regions);
    panel.info.updateAllParams(false);
    panel.info.resize(300, 760);
    panel.info.show();
    // Sizes and visibility are final only once the window is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&panel.info));

    const QString note = QStringLiteral("Needs a strength in every test region");
    // True for a visible widget that holds the text unshortened and has room for it: wrapped at
    // words, the text must be no wider than the contents and no taller than the widget. Reading
    // "text" as a property works for labels and line edits alike.
    const auto shown = [&](QWidget *widget, const QString &text) {
        return widget->isVisible() && widget->property("text").toString() == text
            && widget->fontMetrics()
                       .boundingRect(widget->contentsRect(), Qt::TextWordWrap, text)
                       .width() <= widget->contentsRect().width()
            && widget->fontMetrics()
                       .boundingRect(widget->contentsRect(), Qt::TextWordWrap, text)
                       .height() <= widget->height();
    };
    // Every child is searched, so the test does not fix which widget carries the note.
    const QList<QWidget *> widgets = panel.info.findChildren<QWidget *>();
    QVERIFY(std::any_of(widgets.cbegin(), widgets.cend(), [&](QWidget *w) { return shown(w, note); }));
    // The note must not also stand in the result fields, where it would be cut off.
    for (const char *name : {"lEditStrengthAvg", "lEditStrengthStd", "lEditStrengtGuessh"})
        QVERIFY(panel.field<QLineEdit>(name)->placeholderText().isEmpty());
}

void TestShowCqInfoWidget::choosingAStandardShowsItsCoefficients_data()
{
    QTest::addColumn<int>("standard");
    QTest::addColumn<int>("aggregate");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QStringList>("coefficients");

    // The 2020 standard has one set of coefficients for both aggregates, whereas 2005 has one for
    // each: 1 is crushed stone and 0 pebble.
    QTest::newRow("2020 from crushed stone") << 0 << 1 << 1 << QStringList{"0.0286", "1.999", "1.155"};
    QTest::newRow("2020 from pebble") << 0 << 0 << 1 << QStringList{"0.0286", "1.999", "1.155"};
    QTest::newRow("2005 crushed stone") << 1 << 1 << 0 << QStringList{"0.0162", "1.656", "1.410"};
    QTest::newRow("2005 pebble") << 1 << 0 << 0 << QStringList{"0.0056", "1.439", "1.769"};
    // Choosing the entry already shown is no change; the empty list stands for no signal and no
    // new text.
    QTest::newRow("the standard held") << 1 << 0 << 1 << QStringList{};
}

void TestShowCqInfoWidget::choosingAStandardShowsItsCoefficients()
{
    QFETCH(int, standard);
    QFETCH(int, aggregate);
    QFETCH(int, chosen);
    QFETCH(QStringList, coefficients);

    Panel panel(standard, aggregate);
    // Set after the panel was filled and without a refresh, so the field still shows 0.0162. Were
    // the coefficients read from the header on a choice, 9 would appear instead of the standard's
    // own value.
    panel.header->setStrengthCoeffA(9.0f);
    QSignalSpy spy(&panel.info, &ShowCqInfoWidget::strTestStandardChanged);
    const QString before = panel.text("lEditCoeffA");
    panel.field<QComboBox>("cBoxCheckStandard")->setCurrentIndex(chosen);

    QCOMPARE(spy.count(), coefficients.isEmpty() ? 0 : 1);
    if (coefficients.isEmpty()) {
        QCOMPARE(panel.text("lEditCoeffA"), before);
        return;
    }
    QCOMPARE(spy.first().first().toInt(), chosen);
    QCOMPARE((QStringList{panel.text("lEditCoeffA"), panel.text("lEditCoeffB"), panel.text("lEditCoeffC")}),
             coefficients);
}

void TestShowCqInfoWidget::aggregateChoiceIsReported()
{
    Panel panel(0, 1);
    QSignalSpy spy(&panel.info, &ShowCqInfoWidget::strAggregateTypeChanged);
    auto *aggregate = panel.field<QComboBox>("cBoxAggregateType");
    aggregate->setCurrentIndex(0);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().first().toInt(), 0);

    // The test writes the header itself here, as if the reported choice had been accepted.
    panel.header->setAggregateType(0);
    aggregate->setCurrentIndex(1);
    aggregate->setCurrentIndex(0);
    // Choices are compared with the header, now 0: going to 1 is reported, going back to 0 is not,
    // so the count is 2 and not 3.
    QCOMPARE(spy.count(), 2);
}

// a, b, c and beta follow the standard, the aggregate and the face: leaving
// them must not change the header or any strength.
void TestShowCqInfoWidget::readOnlyCoefficientsReportNothing()
{
    Panel panel(0);
    QSignalSpy coeffs(&panel.info, &ShowCqInfoWidget::strStrengthCoeffChanged);
    QSignalSpy site(&panel.info, &ShowCqInfoWidget::strSideSpeedCoeffChanged);
    for (const char *name : {"lEditCoeffA", "lEditCoeffB", "lEditCoeffC", "lEditSiteCoeff"}) {
        QLineEdit *edit = panel.field<QLineEdit>(name);
        QVERIFY(edit->isReadOnly());
        // Both ways of finishing an edit are tried, the bare signal and the Return key; neither
        // may report a value.
        emit edit->editingFinished();
        QTest::keyClick(edit, Qt::Key_Return);
    }
    QCOMPARE(coeffs.count(), 0);
    QCOMPARE(site.count(), 0);
}

void TestShowCqInfoWidget::typedCorrectionsAreReportedWhenTheyAreNumbers_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("reported");
    QTest::addColumn<QString>("shown");

    // An accepted text stays as typed and is not filled up to "1.200"; a refused one gives way to
    // the header's value, "1.050".
    QTest::newRow("lambda") << QByteArray("lEditSonicSpeedCoeff") << "1.2" << true << "1.2";
    QTest::newRow("lambda no number") << QByteArray("lEditSonicSpeedCoeff") << "abc" << false << "1.050";
    QTest::newRow("lambda empty") << QByteArray("lEditSonicSpeedCoeff") << "" << false << "1.050";
    // The number must make up the whole text: neither the leading 2 nor the 1.5 inside may be
    // taken out of it.
    QTest::newRow("lambda before text") << QByteArray("lEditSonicSpeedCoeff") << "2x1.5abc" << false << "1.050";
    // As a float this would be 10, but it is refused like other unusable input.
    QTest::newRow("lambda exponent") << QByteArray("lEditSonicSpeedCoeff") << "1e1" << false << "1.050";
    QTest::newRow("eta") << QByteArray("lEditStrengthCoeff") << "0.95" << true << "0.95";
    QTest::newRow("eta no number") << QByteArray("lEditStrengthCoeff") << "x1" << false << "1.000";
    // Corrections within what the standards' factors may be.
    QTest::newRow("lambda beyond a factor") << QByteArray("lEditSonicSpeedCoeff") << "99999" << false << "1.050";
    QTest::newRow("lambda below a factor") << QByteArray("lEditSonicSpeedCoeff") << "0.3" << false << "1.050";
    QTest::newRow("eta beyond a factor") << QByteArray("lEditStrengthCoeff") << "99999" << false << "1.000";
    QTest::newRow("eta doubling") << QByteArray("lEditStrengthCoeff") << "2" << true << "2";
}

void TestShowCqInfoWidget::typedCorrectionsAreReportedWhenTheyAreNumbers()
{
    QFETCH(QByteArray, field);
    QFETCH(QString, typed);
    QFETCH(bool, reported);
    QFETCH(QString, shown);

    Panel panel(0);
    QSignalSpy lambda(&panel.info, &ShowCqInfoWidget::strPlanarSpeedCoeffChanged);
    QSignalSpy eta(&panel.info, &ShowCqInfoWidget::strStrengthAmendCoeffChanged);
    // The spy for the field under test; the other one must stay at zero, which the last check
    // uses.
    QSignalSpy &spy = field == "lEditSonicSpeedCoeff" ? lambda : eta;

    panel.type(field.constData(), typed);
    QCOMPARE(spy.count(), reported ? 1 : 0);
    if (reported)
        QCOMPARE(spy.first().first().toFloat(), typed.toFloat());
    QCOMPARE(panel.text(field.constData()), shown);

    // Leaving the field again without typing sends nothing more.
    emit panel.field<QLineEdit>(field.constData())->editingFinished();
    // type() marked the field as modified for the first report. This second signal comes without
    // new typing, so the count must not grow.
    QCOMPARE(spy.count(), reported ? 1 : 0);
    // The sum equals the count of one spy only if the other correction sent nothing.
    QCOMPARE(lambda.count() + eta.count(), spy.count());
}

void TestShowCqInfoWidget::componentNameIsReportedAsTyped()
{
    Panel panel(0);
    panel.header->setWorkName(QStringLiteral("梁 B-3"));
    panel.info.updateAllParams(false);
    QCOMPARE(panel.text("lEditComponent"), QStringLiteral("梁 B-3"));
    QSignalSpy spy(&panel.info, &ShowCqInfoWidget::strComponentNameChanged);

    // Unlike the corrections, the name is reported even when the field is left without typing, so
    // this signal is the first of the two counted below.
    emit panel.field<QLineEdit>("lEditComponent")->editingFinished();
    panel.type("lEditComponent", QStringLiteral(" 柱 C1 "));

    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).first().toString(), QStringLiteral("梁 B-3"));
    // The spaces around the name are kept; the panel does not trim it.
    QCOMPARE(spy.at(1).first().toString(), QStringLiteral(" 柱 C1 "));
}

void TestShowCqInfoWidget::regionSelectorListsTheRegions()
{
    Panel panel(0, 1, 12);
    auto *regions = panel.field<QComboBox>("cBoxTestRegionIdx");
    QCOMPARE(regions->count(), 12);
    // Entries are numbered from 1 and indexes from 0, so index 11 reads "12". The signal below
    // carries the index, not the number shown.
    QCOMPARE(regions->itemText(11), QStringLiteral("12"));
    QSignalSpy spy(&panel.info, &ShowCqInfoWidget::strRegionIndexChanged);

    regions->setCurrentIndex(4);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().first().toInt(), 4);
    panel.info.setCurrentRegionIndex(7);
    QCOMPARE(regions->currentIndex(), 7);

    // A header without regions leaves the selector empty, with no placeholder entry.
    Panel none(0, 1, 0);
    QCOMPARE(none.field<QComboBox>("cBoxTestRegionIdx")->count(), 0);
}

// A name too long for its field shows its beginning, by which one member is
// told from another.
void TestShowCqInfoWidget::longComponentNameShowsItsStart()
{
    Panel panel(0);
    panel.header->setWorkName(QStringLiteral("城北快速路高架桥主线第十二跨预应力混凝土箱梁"));
    panel.info.resize(240, 700);
    panel.info.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel.info));
    // The refresh comes after the window is shown, so the name is put into a field that already
    // has its narrow width.
    panel.info.updateAllParams(false);
    QLineEdit *field = panel.field<QLineEdit>("lEditComponent");
    // Makes sure that the name really overflows in the font in use; otherwise the next check would
    // prove nothing.
    QVERIFY(field->fontMetrics().horizontalAdvance(field->text()) > field->width());
    // A line edit scrolls to keep its cursor in view, and setText() leaves the cursor at the end.
    // It has to be moved to 0 for the start of the name to show.
    QCOMPARE(field->cursorPosition(), 0);
}

QTEST_MAIN(TestShowCqInfoWidget)
#include "tst_showcqinfowidget.moc"
