/*
 * Writes start values straight into a header that holds a file's bytes: filter, view, report and
 * curve settings, and the machine name. The raw-file functions overwrite what is there, while the
 * analysed-file functions fill a block only when it reads as unset. Both are put together from the
 * same small helpers, so a changed default reaches both. The file's bytes must be in the header
 * first, because the section count and the instrument's threshold are read from it along the way.
 */
#include "openingdefaults.h"

#include "fileheader.h"
#include "strengthtables.h"

#include <array>
#include <cstring>

namespace {

constexpr qint32 rawFirstArrivalThreshold = 300;
constexpr qint32 defaultCheckStandard = 0;
constexpr qint32 defaultHighPass = 60000;
constexpr qint32 defaultLowPass = 20000;
constexpr qint32 defaultFilterOrder = 10;
constexpr std::array<quint8, 5> defaultViewFlags = {0, 0, 1, 1, 1};

// Two further text areas of the report title block, read by nobody.
constexpr int titleExtraOffset = 3160;
constexpr int titleExtraSize = 256;
constexpr int reservedAfterFontsOffset = 3418;
constexpr int reservedAfterFontsSize = 3;
constexpr int reservedAfterFooterOffset = 3444;

constexpr quint8 defaultTitleFontSize = 3;
constexpr quint8 defaultHeadFontSize = 2;
constexpr quint8 defaultMargin = 20;
constexpr std::array<quint8, 15> defaultHeaderItems = {1, 1, 1, 1, 0, 0, 1, 0, 1, 1, 0, 0, 0, 1, 1};

constexpr int curveKinds = 3; // speed, amplitude, PSD
constexpr std::array<float, curveKinds> defaultCurveMax = {7.0f, 120.0f, 50000.0f};

constexpr char singleHoleMachine[] = "HX-R3003(A)";
constexpr char crossHoleMachine[] = "HX-R3006(B)";

constexpr qint32 pebbleAggregate = 0;

void applyFilterDefaults(FileHeader *header)
{
    header->setFilterHighPass(defaultHighPass);
    header->setFilterLowPass(defaultLowPass);
    header->setFilterOrder(defaultFilterOrder);
}

void applyFilterDefaultsWhenUnset(FileHeader *header)
{
    // Zero in both cut-offs stands for a filter that was never set. One value other than zero
    // keeps all three settings: with 60000 and 0, the low pass and the order stay as read.
    if (header->filterHighPass() == 0 && header->filterLowPass() == 0)
        applyFilterDefaults(header);
}

void applyViewFlagDefaults(FileHeader *header)
{
    for (int i = 0; i < int(defaultViewFlags.size()); ++i)
        header->setViewFlags(i, defaultViewFlags[size_t(i)]);
}

} // namespace

void applyReportDefaults(FileHeader *header, const QString &printTitle, bool english)
{
    header->setPrintTitle(printTitle);
    // Cleared by offset, bytes 3160 to 3415, so no text from the file stays there.
    std::memset(header->data() + titleExtraOffset, 0, titleExtraSize);
    header->setTitleFontSize(defaultTitleFontSize);
    header->setHeadFontSize(defaultHeadFontSize);
    std::memset(header->data() + reservedAfterFontsOffset, 0, reservedAfterFontsSize);
    header->setMarginLeft(defaultMargin);
    header->setMarginTop(defaultMargin);
    header->setMarginRight(defaultMargin);
    header->setMarginBottom(defaultMargin);
    header->setDispMode(0);
    header->setSectionMode(0);
    for (int i = 0; i < int(defaultHeaderItems.size()); ++i)
        header->setHeaderItems(i, defaultHeaderItems[size_t(i)]);
    header->setPageHeader(0);
    header->setPageFooter(0);
    header->data()[reservedAfterFooterOffset] = 0;
    header->setPrintCurve(1);
    header->setPrintWaveList(1);
    header->setPrintDataTable(1);
    header->setPrintGrayGraph(1);
    // Every flag is written, so none is left over from the file: with 3 sections, flags 0 to 2
    // become 1 and those from 3 on become 0.
    for (int s = 0; s < MAX_SECTIONS; ++s)
        header->setSectionPrintFlags(s, s < header->sectionCount() ? 1 : 0);
    header->setCurveSpeed(english ? 0 : 1);
    header->setCurveAmp(1);
    header->setCurvePSD(1);
    header->setCurveFreq(0);
    header->setCurveFlaw(1);
    header->setCurveDepth(1);
    header->setCurvePSDHeader(0);
    header->setDataCollect(1);
    header->setDataFreq(1);
    header->setDataAmp(1);
    header->setDataPSD(1);
    header->setDataSpeed(1);
    header->setDataTime(1);
}

void applyCurveDefaults(FileHeader *header)
{
    for (int s = 0; s < MAX_SECTIONS; ++s) {
        for (int curve = 0; curve < curveKinds; ++curve) {
            header->setCurveShow(s, curve, 1);
            header->setCurveCustom(s, curve, 0);
            header->setCurveMin(s, curve, 0.0f);
            header->setCurveMax(s, curve, defaultCurveMax[size_t(curve)]);
        }
    }
    // The flag stays at 0, which applyAnalysedFileDefaults reads as unset: it fills the block
    // again until something else sets the flag.
    header->setCurveAdjustValid(0);
}

void applyRawFileDefaults(FileHeader *header, const QString &printTitle, bool english)
{
    header->setFirstArrivalThreshold(rawFirstArrivalThreshold);
    header->setCheckStandard(defaultCheckStandard);
    applyFilterDefaults(header);
    applyViewFlagDefaults(header);
    applyReportDefaults(header, printTitle, english);
    applyCurveDefaults(header);
}

void applyAnalysedFileDefaults(FileHeader *header)
{
    applyFilterDefaultsWhenUnset(header);
    if (header->curveAdjustValid() == 0)
        applyCurveDefaults(header);
}

void applyMachineName(FileHeader *header, bool singleHole)
{
    header->setMachineName(QString::fromLatin1(singleHole ? singleHoleMachine : crossHoleMachine));
}

void applyRawStrengthDefaults(FileHeader *header)
{
    header->setCheckStandard(defaultCheckStandard);
    header->setAggregateType(pebbleAggregate);
    // The coefficient has to fit the standard set above, so both use the same constant.
    header->setStrengthAmendCoeff(neutralStrengthCorrection(defaultCheckStandard));
    applyFilterDefaults(header);
    applyViewFlagDefaults(header);
    // Taken from the header itself, unlike the fixed 300 of applyRawFileDefaults.
    header->setFirstArrivalThreshold(header->instrumentThreshold());
}

void applyAnalysedStrengthDefaults(FileHeader *header)
{
    // Standard, aggregate, coefficient and threshold stay as the file holds them.
    applyFilterDefaultsWhenUnset(header);
}
