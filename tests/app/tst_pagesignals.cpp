/*
 * Checks, without creating an object of them, that six classes carry the signals listed in a
 * table. signalExists_data supplies pairs of class name and signature, and Qt Test runs
 * signalExists once for each pair. That test asks metaObjectOf for the static meta-object of the
 * class, brings the signature into Qt's normalized form and searches the meta-object for it. The
 * rows share no state, so a failing pair does not hide the result of the others. A pair for a
 * further class also needs that class in the list inside metaObjectOf.
 */
#include "hvrcurveadjustdlg.h"
#include "hvrpileleanamenddlg.h"
#include "printeroperation.h"
#include "showcqwavedatawidget.h"
#include "showdkwavedatawidget.h"
#include "showhvrwavedatawidget.h"

#include <QtTest>

namespace {

// Finds the meta-object by a linear search over the classes under test. The name must match in
// full and in case. The result points to a static object, so the caller owns nothing and must not
// delete it.
const QMetaObject *metaObjectOf(const QByteArray &className)
{
    // Static meta-objects exist without an instance, so no constructor of these classes has to
    // run. If one of them lost its Q_OBJECT macro, the entry would be the inherited meta-object of
    // its base class; the search for the class's own name would then find nothing and its rows
    // would fail.
    const QMetaObject *const senders[] = {
        &ShowHvrWaveDataWidget::staticMetaObject, &ShowDkWaveDataWidget::staticMetaObject,
        &ShowCqWaveDataWidget::staticMetaObject,  &PrinterOperation::staticMetaObject,
        &HvrPileLeanAmendDlg::staticMetaObject,   &HvrCurveAdjustDlg::staticMetaObject,
    };
    for (const QMetaObject *sender : senders) {
        // className() returns a plain character pointer. The comparison looks at the text and not
        // at addresses because the left side is a QByteArray.
        if (className == sender->className())
            return sender;
    }
    // A name outside the list ends here. signalExists turns the null into a test failure, so a
    // mistyped class name in the table cannot pass unnoticed.
    return nullptr;
}

} // namespace

// The main window connects to these signals by their signature strings, so a
// signal missing or declared with other argument types breaks a connection
// only at run time.
class TestPageSignals : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs these two slots by name: the one with the _data suffix fills the table and is
    // not counted as a test itself. If one is renamed alone, QFETCH in the test no longer has its
    // columns.
    void signalExists_data();
    void signalExists();
};

// Builds one row for each expected signal, grouped by class. The row name serves the report and
// the choice of a single row on the command line; the test reads the two values after it. Name and
// values therefore have to be edited together, or a failure is reported under the wrong signal.
void TestPageSignals::signalExists_data()
{
    // The values of a row are taken in the order of the columns. Both columns have the same type,
    // so swapped values pass Qt Test's type check and show up later, when metaObjectOf finds no
    // class of that name.
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<QByteArray>("signature");

    // The signature may contain spaces, since signalExists normalizes it: selectedFile(QString,
    // QString) becomes selectedFile(QString,QString). A signal declared with const QString &
    // parameters matches too, because moc records that type as QString.
    QTest::newRow("ShowHvrWaveDataWidget::selectedFile(QString,QString)") << QByteArray("ShowHvrWaveDataWidget") << QByteArray("selectedFile(QString, QString)");
    QTest::newRow("ShowHvrWaveDataWidget::stretchScaleReset(bool,bool)") << QByteArray("ShowHvrWaveDataWidget") << QByteArray("stretchScaleReset(bool, bool)");
    QTest::newRow("ShowHvrWaveDataWidget::projectNameChanged()") << QByteArray("ShowHvrWaveDataWidget") << QByteArray("projectNameChanged()");
    QTest::newRow("ShowHvrWaveDataWidget::detectUnitChanged()") << QByteArray("ShowHvrWaveDataWidget") << QByteArray("detectUnitChanged()");
    QTest::newRow("ShowHvrWaveDataWidget::detectNameChanged()") << QByteArray("ShowHvrWaveDataWidget") << QByteArray("detectNameChanged()");
    QTest::newRow("ShowHvrWaveDataWidget::detectDataChanged()") << QByteArray("ShowHvrWaveDataWidget") << QByteArray("detectDataChanged()");
    QTest::newRow("ShowHvrWaveDataWidget::pileNumChanged()") << QByteArray("ShowHvrWaveDataWidget") << QByteArray("pileNumChanged()");
    QTest::newRow("ShowHvrWaveDataWidget::pileLengthChanged()") << QByteArray("ShowHvrWaveDataWidget") << QByteArray("pileLengthChanged()");
    // The argument list is part of what is compared. A detectDepthChanged() without the int would
    // not satisfy this row, just as an added int would break the rows with empty parentheses.
    QTest::newRow("ShowHvrWaveDataWidget::detectDepthChanged(int)") << QByteArray("ShowHvrWaveDataWidget") << QByteArray("detectDepthChanged(int)");
    QTest::newRow("ShowHvrWaveDataWidget::holeDistanceChanged()") << QByteArray("ShowHvrWaveDataWidget") << QByteArray("holeDistanceChanged()");
    QTest::newRow("ShowHvrWaveDataWidget::pileDiameterChanged()") << QByteArray("ShowHvrWaveDataWidget") << QByteArray("pileDiameterChanged()");
    QTest::newRow("ShowHvrWaveDataWidget::sectionShapeChanged()") << QByteArray("ShowHvrWaveDataWidget") << QByteArray("sectionShapeChanged()");
    QTest::newRow("ShowHvrWaveDataWidget::integrityChanged()") << QByteArray("ShowHvrWaveDataWidget") << QByteArray("integrityChanged()");
    QTest::newRow("ShowHvrWaveDataWidget::stdTypeChanged()") << QByteArray("ShowHvrWaveDataWidget") << QByteArray("stdTypeChanged()");
    QTest::newRow("ShowHvrWaveDataWidget::pileNameChanged()") << QByteArray("ShowHvrWaveDataWidget") << QByteArray("pileNameChanged()");
    // Two integers here, but three in the ShowDkWaveDataWidget row of the same signal name. The
    // rows are kept per class for such differences, so one cannot be copied to the other class
    // unchanged.
    QTest::newRow("ShowHvrWaveDataWidget::customFirstPoint(int,int)") << QByteArray("ShowHvrWaveDataWidget") << QByteArray("customFirstPoint(int, int)");
    QTest::newRow("ShowHvrWaveDataWidget::firstLimenChanged()") << QByteArray("ShowHvrWaveDataWidget") << QByteArray("firstLimenChanged()");
    QTest::newRow("ShowHvrWaveDataWidget::menuCopyTriggered()") << QByteArray("ShowHvrWaveDataWidget") << QByteArray("menuCopyTriggered()");
    QTest::newRow("ShowHvrWaveDataWidget::menuPasteTriggered()") << QByteArray("ShowHvrWaveDataWidget") << QByteArray("menuPasteTriggered()");
    QTest::newRow("ShowHvrWaveDataWidget::menuSectionCopyTriggered()") << QByteArray("ShowHvrWaveDataWidget") << QByteArray("menuSectionCopyTriggered()");
    QTest::newRow("ShowHvrWaveDataWidget::menuSectionPasteTriggered()") << QByteArray("ShowHvrWaveDataWidget") << QByteArray("menuSectionPasteTriggered()");
    QTest::newRow("ShowHvrWaveDataWidget::menuInsertUpTriggered()") << QByteArray("ShowHvrWaveDataWidget") << QByteArray("menuInsertUpTriggered()");
    QTest::newRow("ShowHvrWaveDataWidget::menuInsertDnTriggered()") << QByteArray("ShowHvrWaveDataWidget") << QByteArray("menuInsertDnTriggered()");
    QTest::newRow("ShowHvrWaveDataWidget::menuClearTriggered()") << QByteArray("ShowHvrWaveDataWidget") << QByteArray("menuClearTriggered()");
    QTest::newRow("ShowHvrWaveDataWidget::menuDeleteUpTriggered()") << QByteArray("ShowHvrWaveDataWidget") << QByteArray("menuDeleteUpTriggered()");
    QTest::newRow("ShowHvrWaveDataWidget::menuDeleteDnTriggered()") << QByteArray("ShowHvrWaveDataWidget") << QByteArray("menuDeleteDnTriggered()");
    QTest::newRow("ShowHvrWaveDataWidget::menuZoomInTriggered()") << QByteArray("ShowHvrWaveDataWidget") << QByteArray("menuZoomInTriggered()");
    QTest::newRow("ShowHvrWaveDataWidget::menuZoomOutTriggered()") << QByteArray("ShowHvrWaveDataWidget") << QByteArray("menuZoomOutTriggered()");
    QTest::newRow("ShowHvrWaveDataWidget::menuSpacerAddTriggered()") << QByteArray("ShowHvrWaveDataWidget") << QByteArray("menuSpacerAddTriggered()");
    QTest::newRow("ShowHvrWaveDataWidget::menuSpacerSubTriggered()") << QByteArray("ShowHvrWaveDataWidget") << QByteArray("menuSpacerSubTriggered()");
    QTest::newRow("ShowHvrWaveDataWidget::menuCurInterpretationTriggered()") << QByteArray("ShowHvrWaveDataWidget") << QByteArray("menuCurInterpretationTriggered()");
    QTest::newRow("ShowHvrWaveDataWidget::menuAllInterpretationTriggered()") << QByteArray("ShowHvrWaveDataWidget") << QByteArray("menuAllInterpretationTriggered()");
    QTest::newRow("ShowHvrWaveDataWidget::menuSingleWaveTriggered()") << QByteArray("ShowHvrWaveDataWidget") << QByteArray("menuSingleWaveTriggered()");
    QTest::newRow("ShowHvrWaveDataWidget::menuSingleFreqTriggered()") << QByteArray("ShowHvrWaveDataWidget") << QByteArray("menuSingleFreqTriggered()");
    QTest::newRow("ShowHvrWaveDataWidget::waveAnaDataChanged()") << QByteArray("ShowHvrWaveDataWidget") << QByteArray("waveAnaDataChanged()");
    // float and double are different types to the meta-object system. Declaring the last argument
    // as double would make this row fail, although C++ converts between the two without complaint.
    QTest::newRow("ShowHvrWaveDataWidget::measurePointDataChanged(int,int,float)") << QByteArray("ShowHvrWaveDataWidget") << QByteArray("measurePointDataChanged(int, int, float)");
    QTest::newRow("ShowHvrWaveDataWidget::pileLeanPosChanged()") << QByteArray("ShowHvrWaveDataWidget") << QByteArray("pileLeanPosChanged()");
    QTest::newRow("ShowHvrWaveDataWidget::pileLeanAmendStart()") << QByteArray("ShowHvrWaveDataWidget") << QByteArray("pileLeanAmendStart()");
    QTest::newRow("ShowHvrWaveDataWidget::manualAssistChanged()") << QByteArray("ShowHvrWaveDataWidget") << QByteArray("manualAssistChanged()");
    // The same signal is expected from ShowHvrWaveDataWidget and ShowCqWaveDataWidget as well.
    // Each class gets its own row because each lookup starts from a different meta-object.
    QTest::newRow("ShowDkWaveDataWidget::selectedFile(QString,QString)") << QByteArray("ShowDkWaveDataWidget") << QByteArray("selectedFile(QString, QString)");
    QTest::newRow("ShowDkWaveDataWidget::projectNameChanged()") << QByteArray("ShowDkWaveDataWidget") << QByteArray("projectNameChanged()");
    QTest::newRow("ShowDkWaveDataWidget::workNameChanged()") << QByteArray("ShowDkWaveDataWidget") << QByteArray("workNameChanged()");
    QTest::newRow("ShowDkWaveDataWidget::detectUnitChanged()") << QByteArray("ShowDkWaveDataWidget") << QByteArray("detectUnitChanged()");
    QTest::newRow("ShowDkWaveDataWidget::detectNameChanged()") << QByteArray("ShowDkWaveDataWidget") << QByteArray("detectNameChanged()");
    QTest::newRow("ShowDkWaveDataWidget::detectDataChanged()") << QByteArray("ShowDkWaveDataWidget") << QByteArray("detectDataChanged()");
    QTest::newRow("ShowDkWaveDataWidget::pileNumChanged()") << QByteArray("ShowDkWaveDataWidget") << QByteArray("pileNumChanged()");
    QTest::newRow("ShowDkWaveDataWidget::detectDepthChanged(int)") << QByteArray("ShowDkWaveDataWidget") << QByteArray("detectDepthChanged(int)");
    QTest::newRow("ShowDkWaveDataWidget::customFirstPoint(int,int,int)") << QByteArray("ShowDkWaveDataWidget") << QByteArray("customFirstPoint(int, int, int)");
    QTest::newRow("ShowDkWaveDataWidget::firstLimenChanged()") << QByteArray("ShowDkWaveDataWidget") << QByteArray("firstLimenChanged()");
    QTest::newRow("ShowDkWaveDataWidget::menuCopyTriggered()") << QByteArray("ShowDkWaveDataWidget") << QByteArray("menuCopyTriggered()");
    // Takes an int here, while the ShowHvrWaveDataWidget row of the same name takes nothing. A
    // change that makes the two classes alike has to change one of these rows too.
    QTest::newRow("ShowDkWaveDataWidget::menuPasteTriggered(int)") << QByteArray("ShowDkWaveDataWidget") << QByteArray("menuPasteTriggered(int)");
    QTest::newRow("ShowDkWaveDataWidget::menuSectionCopyTriggered()") << QByteArray("ShowDkWaveDataWidget") << QByteArray("menuSectionCopyTriggered()");
    QTest::newRow("ShowDkWaveDataWidget::menuSectionPasteTriggered()") << QByteArray("ShowDkWaveDataWidget") << QByteArray("menuSectionPasteTriggered()");
    QTest::newRow("ShowDkWaveDataWidget::menuInsertUpTriggered()") << QByteArray("ShowDkWaveDataWidget") << QByteArray("menuInsertUpTriggered()");
    QTest::newRow("ShowDkWaveDataWidget::menuInsertDnTriggered()") << QByteArray("ShowDkWaveDataWidget") << QByteArray("menuInsertDnTriggered()");
    QTest::newRow("ShowDkWaveDataWidget::menuClearTriggered()") << QByteArray("ShowDkWaveDataWidget") << QByteArray("menuClearTriggered()");
    QTest::newRow("ShowDkWaveDataWidget::menuDeleteUpTriggered()") << QByteArray("ShowDkWaveDataWidget") << QByteArray("menuDeleteUpTriggered()");
    QTest::newRow("ShowDkWaveDataWidget::menuDeleteDnTriggered()") << QByteArray("ShowDkWaveDataWidget") << QByteArray("menuDeleteDnTriggered()");
    QTest::newRow("ShowDkWaveDataWidget::menuZoomInTriggered()") << QByteArray("ShowDkWaveDataWidget") << QByteArray("menuZoomInTriggered()");
    QTest::newRow("ShowDkWaveDataWidget::menuZoomOutTriggered()") << QByteArray("ShowDkWaveDataWidget") << QByteArray("menuZoomOutTriggered()");
    QTest::newRow("ShowDkWaveDataWidget::menuSpacerAddTriggered()") << QByteArray("ShowDkWaveDataWidget") << QByteArray("menuSpacerAddTriggered()");
    QTest::newRow("ShowDkWaveDataWidget::menuSpacerSubTriggered()") << QByteArray("ShowDkWaveDataWidget") << QByteArray("menuSpacerSubTriggered()");
    QTest::newRow("ShowDkWaveDataWidget::menuCurInterpretationTriggered()") << QByteArray("ShowDkWaveDataWidget") << QByteArray("menuCurInterpretationTriggered()");
    QTest::newRow("ShowDkWaveDataWidget::menuAllInterpretationTriggered()") << QByteArray("ShowDkWaveDataWidget") << QByteArray("menuAllInterpretationTriggered()");
    QTest::newRow("ShowDkWaveDataWidget::menuSingleWaveTriggered()") << QByteArray("ShowDkWaveDataWidget") << QByteArray("menuSingleWaveTriggered()");
    QTest::newRow("ShowDkWaveDataWidget::menuSingleFreqTriggered()") << QByteArray("ShowDkWaveDataWidget") << QByteArray("menuSingleFreqTriggered()");
    QTest::newRow("ShowDkWaveDataWidget::manualAssistChanged()") << QByteArray("ShowDkWaveDataWidget") << QByteArray("manualAssistChanged()");
    QTest::newRow("ShowCqWaveDataWidget::selectedFile(QString,QString)") << QByteArray("ShowCqWaveDataWidget") << QByteArray("selectedFile(QString, QString)");
    // This signal and the measurePointDataChanged signal of ShowHvrWaveDataWidget take the same
    // argument types. Types alone do not identify a signal: the name before the parenthesis is
    // compared as well.
    QTest::newRow("ShowCqWaveDataWidget::strReboundDataChanged(int,int,float)") << QByteArray("ShowCqWaveDataWidget") << QByteArray("strReboundDataChanged(int, int, float)");
    QTest::newRow("ShowCqWaveDataWidget::strTestAngleChanged(int,int)") << QByteArray("ShowCqWaveDataWidget") << QByteArray("strTestAngleChanged(int, int)");
    QTest::newRow("ShowCqWaveDataWidget::strTestMethodChanged(int,int)") << QByteArray("ShowCqWaveDataWidget") << QByteArray("strTestMethodChanged(int, int)");
    QTest::newRow("ShowCqWaveDataWidget::strTestSideChanged(int,int)") << QByteArray("ShowCqWaveDataWidget") << QByteArray("strTestSideChanged(int, int)");
    QTest::newRow("ShowCqWaveDataWidget::strComponentNameChanged(QString)") << QByteArray("ShowCqWaveDataWidget") << QByteArray("strComponentNameChanged(QString)");
    QTest::newRow("ShowCqWaveDataWidget::strRegionIndexChanged(int)") << QByteArray("ShowCqWaveDataWidget") << QByteArray("strRegionIndexChanged(int)");
    QTest::newRow("ShowCqWaveDataWidget::strTestStandardChanged(int)") << QByteArray("ShowCqWaveDataWidget") << QByteArray("strTestStandardChanged(int)");
    QTest::newRow("ShowCqWaveDataWidget::strAggregateTypeChanged(int)") << QByteArray("ShowCqWaveDataWidget") << QByteArray("strAggregateTypeChanged(int)");
    // The three arguments are all floats, so the row fixes their number and type but not their
    // order. Swapping two of them in the declaration would leave the test passing.
    QTest::newRow("ShowCqWaveDataWidget::strStrengthCoeffChanged(float,float,float)") << QByteArray("ShowCqWaveDataWidget") << QByteArray("strStrengthCoeffChanged(float, float, float)");
    QTest::newRow("ShowCqWaveDataWidget::strSideSpeedCoeffChanged(float)") << QByteArray("ShowCqWaveDataWidget") << QByteArray("strSideSpeedCoeffChanged(float)");
    QTest::newRow("ShowCqWaveDataWidget::strPlanarSpeedCoeffChanged(float)") << QByteArray("ShowCqWaveDataWidget") << QByteArray("strPlanarSpeedCoeffChanged(float)");
    QTest::newRow("ShowCqWaveDataWidget::strStrengthAmendCoeffChanged(float)") << QByteArray("ShowCqWaveDataWidget") << QByteArray("strStrengthAmendCoeffChanged(float)");
    QTest::newRow("ShowCqWaveDataWidget::customFirstPoint(int,int)") << QByteArray("ShowCqWaveDataWidget") << QByteArray("customFirstPoint(int, int)");
    QTest::newRow("ShowCqWaveDataWidget::firstLimenChanged()") << QByteArray("ShowCqWaveDataWidget") << QByteArray("firstLimenChanged()");
    QTest::newRow("ShowCqWaveDataWidget::menuSingleWaveTriggered()") << QByteArray("ShowCqWaveDataWidget") << QByteArray("menuSingleWaveTriggered()");
    QTest::newRow("ShowCqWaveDataWidget::menuSingleFreqTriggered()") << QByteArray("ShowCqWaveDataWidget") << QByteArray("menuSingleFreqTriggered()");
    // Carries two integers and a float, whereas holeDistanceChanged of ShowHvrWaveDataWidget
    // carries nothing. The row name includes the class, which keeps the two apart in the report.
    QTest::newRow("ShowCqWaveDataWidget::holeDistanceChanged(int,int,float)") << QByteArray("ShowCqWaveDataWidget") << QByteArray("holeDistanceChanged(int, int, float)");
    QTest::newRow("ShowCqWaveDataWidget::sonicTimeChanged(int,int,float)") << QByteArray("ShowCqWaveDataWidget") << QByteArray("sonicTimeChanged(int, int, float)");
    // The spelling Cilcked is part of the string compared. Renaming the signal in PrinterOperation
    // requires the same change here and in the row below.
    QTest::newRow("PrinterOperation::projectInfoCilcked()") << QByteArray("PrinterOperation") << QByteArray("projectInfoCilcked()");
    QTest::newRow("PrinterOperation::pileInfoCilcked()") << QByteArray("PrinterOperation") << QByteArray("pileInfoCilcked()");
    QTest::newRow("PrinterOperation::printCtrlParamsChanged()") << QByteArray("PrinterOperation") << QByteArray("printCtrlParamsChanged()");
    // pileLeanPosChanged() is also listed for ShowHvrWaveDataWidget. Both rows are needed, since
    // finding the signal in one class says nothing about the other.
    QTest::newRow("HvrPileLeanAmendDlg::pileLeanPosChanged()") << QByteArray("HvrPileLeanAmendDlg") << QByteArray("pileLeanPosChanged()");
    QTest::newRow("HvrCurveAdjustDlg::curveAdjustChanged()") << QByteArray("HvrCurveAdjustDlg") << QByteArray("curveAdjustChanged()");
}

// Runs once per row. The lookup goes by strings at run time, so a renamed signal still compiles
// here and is reported as a failed row instead of a build error.
void TestPageSignals::signalExists()
{
    // QFETCH finds a column by the variable's name and checks its type, so both must agree with
    // the addColumn calls in signalExists_data.
    QFETCH(QByteArray, className);
    QFETCH(QByteArray, signature);

    const QMetaObject *metaObject = metaObjectOf(className);
    // QVERIFY leaves the function when it fails, so the pointer is not used below when the class
    // was not found.
    QVERIFY(metaObject);
    // indexOfSignal compares strings exactly and expects the normalized form. Without this step
    // the rows written with a space after the comma would fail even when the signal exists.
    const QByteArray normalized = QMetaObject::normalizedSignature(signature.constData());
    // The index is -1 when there is no such signal, and 0 is a valid index, hence the comparison
    // with >= 0. Slots with the same signature do not count, but signals inherited from a base
    // class do. The message prints the normalized signature that was searched for.
    QVERIFY2(metaObject->indexOfSignal(normalized.constData()) >= 0, normalized.constData());
}

// Supplies main(), which creates the application object and runs the test class. The moc output
// has to be included below because the Q_OBJECT class is declared in a source file and not in a
// header.
QTEST_MAIN(TestPageSignals)
#include "tst_pagesignals.moc"
