// The strength slots of the main window, forwarded to StrengthEditing.
#include "mainwindow.h"

#include "strengthediting.h"

// Nothing is checked on the way through: region and keepFlags reach StrengthEditing exactly as
// given, and m_strengthEditing must exist before any of these functions is called.
void MainWindow::updateRegionRebound(int region, bool keepFlags)
{
    m_strengthEditing->updateRegionRebound(region, keepFlags);
}
void MainWindow::updateRegionSpeed(int region, bool keepFlags)
{
    m_strengthEditing->updateRegionSpeed(region, keepFlags);
}
void MainWindow::updateStrengthResults() { m_strengthEditing->updateStrengthResults(); }
void MainWindow::calcStrFirstArrival(int point, bool keepFlags)
{
    m_strengthEditing->calcStrFirstArrival(point, keepFlags);
}
void MainWindow::calcStrMainFreq(int point, bool keepFlags) { m_strengthEditing->calcStrMainFreq(point, keepFlags); }
void MainWindow::calcStrAllProfileParams(bool keepFlags) { m_strengthEditing->calcStrAllProfileParams(keepFlags); }

// Reached from strReboundDataChanged(int,int,float) through strengthPageWiring(). The connection
// is made by text, so the spelling of this name and its parameter types must stay equal to the
// SLOT() entry there; a difference compiles and only shows up when connecting at run time.
void MainWindow::onStrReboundthDataChanged(int region, int reading, float value)
{
    m_strengthEditing->reboundChanged(region, reading, value);
}

void MainWindow::onStrTestAngleChanged(int region, int index) { m_strengthEditing->testAngleChanged(region, index); }
void MainWindow::onStrTestMethodChanged(int region, int index) { m_strengthEditing->testMethodChanged(region, index); }
void MainWindow::onStrTestSideChanged(int region, int index) { m_strengthEditing->testSideChanged(region, index); }
// SLOT() normalizes signatures, so taking the name by value or by const reference both match the
// wiring entry with a plain QString.
void MainWindow::onStrComponentNameChanged(QString name) { m_strengthEditing->componentNameChanged(name); }
void MainWindow::onStrRegionIndexChanged(int region) { m_strengthEditing->regionIndexChanged(region); }
void MainWindow::onStrTestStandardChanged(int standard) { m_strengthEditing->testStandardChanged(standard); }
void MainWindow::onStrAggregateTypeChanged(int type) { m_strengthEditing->aggregateTypeChanged(type); }
void MainWindow::onStrStrengthCoeffChanged(float a, float b, float c)
{
    m_strengthEditing->strengthCoeffChanged(a, b, c);
}
void MainWindow::onStrSideSpeedCoeffChanged(float coeff) { m_strengthEditing->sideSpeedCoeffChanged(coeff); }
void MainWindow::onStrPlanarSpeedCoeffChanged(float coeff) { m_strengthEditing->planarSpeedCoeffChanged(coeff); }
void MainWindow::onStrStrengthAmendCoeffChanged(float coeff) { m_strengthEditing->strengthAmendCoeffChanged(coeff); }
// The strength page sends customFirstPoint(int,int) here, while the same signal of the cross-hole
// page goes to onCustomFirstPoint.
void MainWindow::onStrCustomFirstPoint(int timePos, int ampPos)
{
    m_strengthEditing->customFirstPoint(timePos, ampPos);
}
// The signal carries no values. It shares its name with the one of the other two pages, which
// reaches onFirstLimenChanged instead.
void MainWindow::onStrFirstLimenChanged() { m_strengthEditing->firstLimenChanged(); }

void MainWindow::onStrHoleDistanceChanged(int region, int point, float value)
{
    m_strengthEditing->holeDistanceChanged(region, point, value);
}

void MainWindow::onStrSonicTimeChanged(int region, int point, float value)
{
    m_strengthEditing->sonicTimeChanged(region, point, value);
}
