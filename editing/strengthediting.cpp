/*
 * Turns each edit of a strength test into a value written to a region or the header, then
 * recomputes what depends on it. Region edits write through a detached record or a fresh pipeline;
 * header edits set the header's change mark. Where stages follow, the earlier ones run first:
 * first arrival, speed, rebound, and last finishEdit, which computes the strengths, repaints and
 * tells of the modification. A value has to be written before its stages run, since they work on
 * the same header and records.
 */
#include "strengthediting.h"

#include "openfile.h"
#include "regionview.h"
#include "strengthevaluation.h"
#include "strengthtables.h"

namespace {

void setStrengthCoeffs(FileHeader *header, float a, float b, float c)
{
    header->setStrengthCoeffA(a);
    header->setStrengthCoeffB(b);
    header->setStrengthCoeffC(c);
}

void applyStandardCoeffs(FileHeader *header, int standard, int aggregateType)
{
    // Zero until the lookup fills them, so a coefficient it left alone would reach the header as 0
    // and not as a random value.
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    getStrengthCoeffs(standard, aggregateType, &a, &b, &c);
    setStrengthCoeffs(header, a, b, c);
}

} // namespace

StrengthEditing::StrengthEditing(const FileHeaderPtr &header, OpenFile *file, RegionView *view, QObject *parent)
    : QObject(parent)
    , m_header(header)
    , m_file(file)
    , m_view(view)
{
}

// Strength edits have no undo, so no state holds these records; they go the
// same road into change as every other record all the same.
StrengthPipeline StrengthEditing::pipeline() const
{
    // Detaching comes first: it may put copies into the file's lists, and pointers collected
    // before it would lead to records that undo states still hold. The range covers all points
    // because the pipeline is given every region, whichever one is edited.
    m_file->detachHeldRecords(0, m_file->pointCount() - 1);
    QList<WaveAnalyzeInfoPtr> regions;
    QList<WaveGroupPtr> groups;
    for (int i = 0; i < m_file->pointCount(); ++i) {
        regions.append(m_file->pointAt(i));
        groups.append(m_file->groupAt(i));
    }
    return StrengthPipeline(m_header.data(), regions, groups);
}

// A pipeline is built anew for each stage, so it works on the records the file's lists hold at
// that moment.
void StrengthEditing::updateRegionRebound(int region, bool keepFlags)
{
    pipeline().updateRegionRebound(region, keepFlags);
}

void StrengthEditing::updateRegionSpeed(int region, bool keepFlags)
{
    pipeline().updateRegionSpeed(region, keepFlags);
}

void StrengthEditing::updateStrengthResults()
{
    pipeline().updateStrengthResults();
}

void StrengthEditing::calcStrFirstArrival(int point, bool keepFlags)
{
    pipeline().calcStrFirstArrival(point, keepFlags);
}

void StrengthEditing::calcStrMainFreq(int point, bool keepFlags)
{
    pipeline().calcStrMainFreq(point, keepFlags);
}

void StrengthEditing::calcStrAllProfileParams(bool keepFlags)
{
    pipeline().calcStrAllProfileParams(keepFlags);
}

void StrengthEditing::initStrCoefficients()
{
    applyStandardCoeffs(m_header.data(), m_header->checkStandard(), m_header->aggregateType());
}

// Replaces the face factor by the one for the header's method and side; the strength correction is
// only logged.
void StrengthEditing::initStrRuleParams()
{
    m_header->setSiteCoeff(getSiteCoeff(m_header->testMethod(), m_header->testSide()));
    qDebug("initStrRuleParams: 测面声速修正系数 ... %f", double(m_header->siteCoeff()));
    qDebug("initStrRuleParams: 强度修正系数 ... %f", double(m_header->strengthAmendCoeff()));
}

void StrengthEditing::parametersEdited()
{
    m_view->updateInfoWidget();
    markHeaderChanged();
}

void StrengthEditing::markHeaderChanged()
{
    m_file->markHeaderChanged();
}

// The strengths are computed before the repaint, so that the view is redrawn from the new results.
void StrengthEditing::finishEdit()
{
    updateStrengthResults();
    m_view->updateWaveWidget(false);
    m_file->tellModified();
}

void StrengthEditing::testAngleChanged(int region, int angle)
{
    qDebug("测试角度改变 ... %d, %d", region, angle);
    // Detached before the pointer is read, as this may replace the file's record with a copy. Only
    // this region's record is written here.
    m_file->detachHeldRecords(region, region);
    const WaveAnalyzeInfoPtr &info = m_file->pointAt(region);
    // A missing record ends the edit before the header is changed or marked.
    if (!info)
        return;
    info->setTestAngle(angle);
    m_header->setTestAngle(angle);
    markHeaderChanged();
    updateRegionRebound(region, false);
    // The strengths changed too: the region table and the member's results
    // are redrawn with the rebound table.
    finishEdit();
}

void StrengthEditing::testSideChanged(int region, int side)
{
    qDebug("测试面改变 ... %d, %d", region, side);
    m_file->detachHeldRecords(region, region);
    const WaveAnalyzeInfoPtr &info = m_file->pointAt(region);
    if (!info)
        return;
    info->setTestSide(side);
    m_header->setTestSide(side);
    // The factor follows the new side together with the method the header already has. It is set
    // before the stages because they are handed this header.
    m_header->setSiteCoeff(getSiteCoeff(m_header->testMethod(), side));
    markHeaderChanged();
    updateRegionSpeed(region, false);
    updateRegionRebound(region, false);
    finishEdit();
}

void StrengthEditing::testMethodChanged(int region, int method)
{
    qDebug("测试方法改变 ... %d, %d", region, method);
    m_file->detachHeldRecords(region, region);
    const WaveAnalyzeInfoPtr &info = m_file->pointAt(region);
    if (!info)
        return;
    info->setTestMethod(method);
    m_header->setTestMethod(method);
    markHeaderChanged();
    updateRegionSpeed(region, false);
    finishEdit();
}

void StrengthEditing::componentNameChanged(const QString &name)
{
    qDebug("构件名称改变 strNew ... %s", name.toLocal8Bit().constData());
    // An unchanged name leaves the header without a change mark.
    if (name == m_header->workName())
        return;
    m_header->setWorkName(name);
    markHeaderChanged();
}

void StrengthEditing::regionIndexChanged(int region)
{
    qDebug("测区编号改变 ... %d\r", region);
    m_view->setCurrentRegionIndex(region);
}

// Choosing the standard or the aggregate replaces the three coefficients by
// the standard's ones; choosing the current one changes nothing.
void StrengthEditing::testStandardChanged(int standard)
{
    qDebug("测强规程改变 ... %d", standard);
    // Any positive number counts as 1 and the rest as 0, so 2 gives 1 and -1 gives 0; the
    // comparison below needs the reduced value.
    const int chosen = standard > 0 ? 1 : 0;
    if (m_header->checkStandard() == chosen)
        return;
    // Has to run while the header still holds the old standard, which it compares with the new
    // one.
    carryStrengthCorrection(chosen);
    applyStandardCoeffs(m_header.data(), chosen, m_header->aggregateType());
    m_header->setCheckStandard(chosen);
    markHeaderChanged();
    // The standard holds for the whole file, so the rebound stage runs on every region.
    updateRegionRebound(-1, false);
    finishEdit();
}

// The old standard's neutral correction becomes the new one's; any other
// value keeps its number, which now means a factor or an addend.
void StrengthEditing::carryStrengthCorrection(int standard)
{
    const bool toAddend = usesCecs2020Rules(standard);
    // Both standards use the correction in the same way, so its number keeps its meaning and
    // stays.
    if (toAddend == usesCecs2020Rules(m_header->checkStandard()))
        return;
    const float correction = m_header->strengthAmendCoeff();
    // An exact comparison: a value only slightly off the neutral one counts as chosen and is kept.
    if (correction == neutralStrengthCorrection(m_header->checkStandard())) {
        m_header->setStrengthAmendCoeff(neutralStrengthCorrection(standard));
        return;
    }
    // The number stays while its meaning changes, so the user is told: a kept 0.95 that multiplied
    // the strength is now 0.95 MPa added to it, or the reverse.
    const QString value = QString::number(double(correction));
    emit statusMessage(toAddend ? tr("强度修正值 %1 现为修正量(MPa)，加在强度上").arg(value)
                                : tr("强度修正值 %1 现为修正系数，与强度相乘").arg(value));
}

void StrengthEditing::aggregateTypeChanged(int type)
{
    qDebug("骨料类型改变 ... %d", type);
    const int chosen = type > 0 ? 1 : 0;
    if (m_header->aggregateType() == chosen)
        return;
    applyStandardCoeffs(m_header.data(), m_header->checkStandard(), chosen);
    m_header->setAggregateType(chosen);
    markHeaderChanged();
    finishEdit();
}

// Coefficients entered by hand last until the standard or the aggregate changes or
// initStrCoefficients runs, each of which overwrites all three.
void StrengthEditing::strengthCoeffChanged(float a, float b, float c)
{
    qDebug("强度换算值计算系数改变 ... %f, %f, %f", double(a), double(b), double(c));
    setStrengthCoeffs(m_header.data(), a, b, c);
    markHeaderChanged();
    finishEdit();
}

void StrengthEditing::strengthAmendCoeffChanged(float coeff)
{
    qDebug("强度修正系数改变 ... %f", double(coeff));
    m_header->setStrengthAmendCoeff(coeff);
    markHeaderChanged();
    finishEdit();
}

void StrengthEditing::holeDistanceChanged(int region, int point, float value)
{
    qDebug("测距改变 ... %d, %d, %f", region, point, double(value));
    // The pipeline writes the value itself; when it returns false, the edit ends with no stage
    // run, no repaint and no word of a modification.
    if (!pipeline().setMeasureDistance(region, point, value))
        return;
    updateRegionSpeed(region, false);
    finishEdit();
}

void StrengthEditing::sideSpeedCoeffChanged(float coeff)
{
    qDebug("测面声速修正系数改变 ... %f", double(coeff));
    m_header->setSiteCoeff(coeff);
    markHeaderChanged();
    if (pipeline().applyPlanarSpeedCoeff(coeff))
        finishEdit();
}

void StrengthEditing::planarSpeedCoeffChanged(float coeff)
{
    qDebug("平测声速修正系数改变 ... %f", double(coeff));
    // The header keeps the new coefficient and its change mark even when the pipeline returns
    // false below; only the strength stage and the repaint depend on that result.
    m_header->setSonicSpeedCoeff(coeff);
    markHeaderChanged();
    if (pipeline().applyPlanarSpeedCoeff(coeff))
        finishEdit();
}

void StrengthEditing::reboundChanged(int region, int reading, float value)
{
    qDebug("测强回弹值改变 ... %d, %d, %f", region, reading, double(value));
    if (!pipeline().setRebound(region, reading, value))
        return;
    updateRegionRebound(region, false);
    finishEdit();
}

void StrengthEditing::firstLimenChanged()
{
    qDebug("测强首波阈值改变!");
    markHeaderChanged();
    interpretAll();
}

void StrengthEditing::interpretAll()
{
    // The speed stage comes after the picks because a region's speed rests on its arrival times.
    calcStrFirstArrival(-1, false);
    updateRegionSpeed(-1, false);
    finishEdit();
}

void StrengthEditing::customFirstPoint(int timePoint, int ampPoint)
{
    // The picked point is the one selected in the view, so the selection must still be on that
    // waveform when this is called.
    const int region = m_view->currentRegionIndex();
    const int point = m_view->currentPointIndex();
    qDebug("测强波形的人工判读 region, ch, timePoint, ampPoint ... %d, %d, %d, %d", region, point, timePoint, ampPoint);
    if (!pipeline().setCustomFirstPoint(region, point, timePoint, ampPoint))
        return;
    updateRegionSpeed(region, false);
    finishEdit();
}

void StrengthEditing::sonicTimeChanged(int region, int point, float value)
{
    qDebug("声时改变 ... %d, %d, %f", region, point, double(value));
    if (!pipeline().setSonicTime(region, point, value))
        return;
    updateRegionSpeed(region, false);
    finishEdit();
}
