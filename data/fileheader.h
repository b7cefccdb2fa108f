/*
 * Gives named access to a fixed byte layout without ever unpacking it. A getter copies its value
 * out of the buffer and a setter copies it back at once, so the buffer is the only state and there
 * is no separate step to store changes. Single values go through field and setField, array values
 * through element and setElement, which check the index, and texts through text and setText. Which
 * of several names on one offset applies depends on the kind of file, and the caller has to know
 * it, because nothing here checks.
 */
#ifndef FILEHEADER_H
#define FILEHEADER_H

#include "sectionanalysisinfo.h"
#include "sectionrules.h"
#include "tmuformat.h"

#include <QSharedPointer>
#include <QString>

#include <cstring>

// The 4096-byte head of every .tmu file. The bytes are kept exactly as read,
// reserved ranges included, and the cross-hole, single-hole and strength field
// sets are accessors over the same buffer: several names share one offset
// where the kinds store different values there (see the "reading of" notes).
// Indices out of range read as zero and are not written.
class FileHeader
{
public:
    // Which field set a buffer is cleared for before a file is read into it.
    enum FieldSet { CrossHoleFields, StrengthFields };

    // Zeroes the whole block, so a header that was never filled reads as zeros in its number
    // fields.
    FileHeader();

    // Where a gb18030 text field lies in the header and how many bytes it
    // holds: the dialogs and panels take no longer text than that.
    struct TextField
    {
        // Counted in bytes from the start of the header.
        int offset;
        // Counted in bytes, not characters: a Chinese character takes two or four bytes in
        // gb18030, so a 32-byte field holds at most 16 of them.
        int width;
    };
    // Fills the bytes from 4 to 67, between the magic number and the wave count at 68.
    static constexpr TextField VersionField{4, 64};
    // From here to the detection date the fields follow one another without a gap, from 80 up to
    // 496. Widening one would run into the next.
    static constexpr TextField ProjectNameField{80, 64};
    static constexpr TextField WorkNameField{144, 64};
    static constexpr TextField DetectUnitField{208, 64};
    static constexpr TextField DetectNameField{272, 32};
    static constexpr TextField PileNumField{304, 32};
    static constexpr TextField AuditNameField{336, 96};
    static constexpr TextField PourDateField{432, 32};
    static constexpr TextField DetectDateField{464, 32};
    // Starts at 2436, right behind the section statistics; the static_assert at the end of the
    // file guards this border. The eight fields from here on are 64 bytes each and end at 2948.
    static constexpr TextField DesignUnitField{2436, 64};
    static constexpr TextField WorkUnitField{2500, 64};
    static constexpr TextField BuildUnitField{2564, 64};
    static constexpr TextField EntrustUnitField{2628, 64};
    static constexpr TextField SupervisoryUnitField{2692, 64};
    static constexpr TextField QualificationNumField{2756, 64};
    static constexpr TextField ContractNumField{2820, 64};
    static constexpr TextField MachineNameField{2884, 64};
    // Follows directly on firstArrivalThreshold, which takes 3028 to 3031.
    static constexpr TextField PrintTitleField{3032, 128};

    // Decodes anew on each call; no decoded copy is kept that could fall out of step with the
    // bytes.
    QString text(TextField field) const;
    void setText(TextField field, const QString &value);

    // The raw block, for reading a file straight into it or for code that works on the bytes. Its
    // length is FILE_HEAD_SIZE, and writes through the pointer bypass the index checks of the
    // accessors.
    char *data() { return m_bytes; }
    const char *data() const { return m_bytes; }
    // Zeroes every byte that the field set interprets.
    void clearFields(FieldSet fieldSet);

    // Copies a changed version text over the start of the field, cut at a
    // whole character, and leaves the bytes after it as they are.
    void overwriteVersion(const QString &version);

    // The whole statistics block of a section, reserved words included.
    SectionAnalysisInfo sectionAnalysis(int section) const;
    // Replaces the block entire, reserved words too, unlike setQuantityStats. To keep those words,
    // start from the block that sectionAnalysis returns.
    void setSectionAnalysis(int section, const SectionAnalysisInfo &block);

    // The stored numbers as they are; an index out of range gives a default-built entry.
    QuantityStats quantityStats(int section, int quantity) const;
    // As tables and reports show them (QuantityStats::shown).
    QuantityStats shownQuantityStats(int section, int quantity) const
    {
        // Works on the copy just read, so the adjustment for display never reaches the file's
        // bytes.
        return quantityStats(section, quantity).shown(quantity);
    }
    // Writes the six values; the reserved word of the entry is left as it is.
    void setQuantityStats(int section, int quantity, const QuantityStats &stats);

    // Compared with TMU_MAGIC_NUMBER before a file's other fields are believed. It is read in the
    // byte order of the machine, like every number here.
    quint32 magicNumber() const { return field<quint32>(0); }
    void setMagicNumber(quint32 value) { setField<quint32>(0, value); }
    QString version() const { return text(VersionField); }
    // The version field as stored, all 64 bytes.
    QByteArray versionBytes() const { return QByteArray(m_bytes + VersionField.offset, VersionField.width); }
    // Hands the encoder the full 64 bytes of the field, whereas overwriteVersion touches only as
    // many bytes as the text needs.
    void setVersion(const QString &value) { setText(VersionField, value); }
    // Signed and returned as stored, so a damaged file can give a negative count; FileCheck looks
    // for that in files that are not raw.
    qint32 waveCount() const { return field<qint32>(68); }
    void setWaveCount(qint32 value) { setField<qint32>(68, value); }
    // The stored number without any bound. For looping over sections use usableSectionCount.
    qint32 sectionCount() const { return field<qint32>(76); }
    void setSectionCount(qint32 value) { setField<qint32>(76, value); }
    // The section count bounded to the six section slots (sectionrules.h).
    int usableSectionCount() const { return ::usableSectionCount(sectionCount()); }
    QString projectName() const { return text(ProjectNameField); }
    void setProjectName(const QString &value) { setText(ProjectNameField, value); }
    QString workName() const { return text(WorkNameField); }
    void setWorkName(const QString &value) { setText(WorkNameField, value); }
    QString detectUnit() const { return text(DetectUnitField); }
    void setDetectUnit(const QString &value) { setText(DetectUnitField, value); }
    QString detectName() const { return text(DetectNameField); }
    void setDetectName(const QString &value) { setText(DetectNameField, value); }
    QString pileNum() const { return text(PileNumField); }
    void setPileNum(const QString &value) { setText(PileNumField, value); }
    QString auditName() const { return text(AuditNameField); }
    void setAuditName(const QString &value) { setText(AuditNameField, value); }
    QString pourDate() const { return text(PourDateField); }
    void setPourDate(const QString &value) { setText(PourDateField, value); }
    QString detectDate() const { return text(DetectDateField); }
    void setDetectDate(const QString &value) { setText(DetectDateField, value); }
    // One byte at 784; the next accessor starts at 788, and the three bytes between are kept as
    // read.
    quint8 digitalFilter() const { return field<quint8>(784); }
    void setDigitalFilter(quint8 value) { setField<quint8>(784, value); }
    // First of six arrays with six 32-bit values each. They lie back to back, 24 bytes apart, from
    // 788 up to 932.
    qint32 calibZero(int index) const { return element<qint32>(788, index, 6); }
    void setCalibZero(int index, qint32 value) { setElement<qint32>(788, index, 6, value); }
    // Index 2, for example, is read at 812 + 2 * 4 = 820. Index 6 would be the first gain value,
    // which is why element refuses it.
    qint32 delay(int index) const { return element<qint32>(812, index, 6); }
    void setDelay(int index, qint32 value) { setElement<qint32>(812, index, 6, value); }
    qint32 gain(int index) const { return element<qint32>(836, index, 6); }
    void setGain(int index, qint32 value) { setElement<qint32>(836, index, 6, value); }
    qint32 sectionExtra1(int index) const { return element<qint32>(860, index, 6); }
    void setSectionExtra1(int index, qint32 value) { setElement<qint32>(860, index, 6, value); }
    qint32 sectionExtra2(int index) const { return element<qint32>(884, index, 6); }
    void setSectionExtra2(int index, qint32 value) { setElement<qint32>(884, index, 6, value); }
    // Last of the six arrays. In a single-hole file its first two values have another meaning, see
    // channelSection.
    qint32 timeAmend(int index) const { return element<qint32>(908, index, 6); }
    void setTimeAmend(int index, qint32 value) { setElement<qint32>(908, index, 6, value); }
    // Single-hole reading of timeAmend: 0 names the channel "1-2", any other value "1-3".
    qint32 channelSection(int index) const { return element<qint32>(908, index, 2); }
    // Overwrites timeAmend of the same index, since both names stand for one place: index 1 is at
    // 912 in either reading. Only two values are open here, not six.
    void setChannelSection(int index, qint32 value) { setElement<qint32>(908, index, 2, value); }
    // Four bytes behind the end of timeAmend; the bytes at 932 to 935 have no accessor and stay as
    // read.
    qint32 sampleStep() const { return field<qint32>(936); }
    void setSampleStep(qint32 value) { setField<qint32>(936, value); }
    qint32 emitVoltage() const { return field<qint32>(944); }
    void setEmitVoltage(qint32 value) { setField<qint32>(944, value); }
    qint32 emitPulseWidth() const { return field<qint32>(948); }
    void setEmitPulseWidth(qint32 value) { setField<qint32>(948, value); }
    qint32 samplePointsCode() const { return field<qint32>(956); }
    void setSamplePointsCode(qint32 value) { setField<qint32>(956, value); }
    qint32 sampleInterval() const { return field<qint32>(960); }
    void setSampleInterval(qint32 value) { setField<qint32>(960, value); }
    qint32 lowerProbeRole() const { return field<qint32>(964); }
    void setLowerProbeRole(qint32 value) { setField<qint32>(964, value); }
    // A 32-bit float between integer fields. The type in the accessor has to match what the file
    // stores, because the bytes carry no mark of it.
    float encoderSpacing() const { return field<float>(972); }
    void setEncoderSpacing(float value) { setField<float>(972, value); }
    qint32 instrumentThreshold() const { return field<qint32>(976); }
    void setInstrumentThreshold(qint32 value) { setField<qint32>(976, value); }
    qint32 pulleyDiameter() const { return field<qint32>(980); }
    void setPulleyDiameter(qint32 value) { setField<qint32>(980, value); }
    qint32 cableDiameter() const { return field<qint32>(984); }
    void setCableDiameter(qint32 value) { setField<qint32>(984, value); }
    // Shares its four bytes with measureDistance. Both are floats, so either name returns the same
    // number and only its meaning differs.
    float pileLength() const { return field<float>(992); }
    void setPileLength(float value) { setField<float>(992, value); }
    // Strength reading of pileLength: measuring distance in mm.
    float measureDistance() const { return field<float>(992); }
    // Changes pileLength as well, so it belongs to strength files only.
    void setMeasureDistance(float value) { setField<float>(992, value); }
    qint32 pileSize() const { return field<qint32>(996); }
    void setPileSize(qint32 value) { setField<qint32>(996, value); }
    qint32 testMethod() const { return field<qint32>(1000); }
    void setTestMethod(qint32 value) { setField<qint32>(1000, value); }
    qint32 testSide() const { return field<qint32>(1004); }
    void setTestSide(qint32 value) { setField<qint32>(1004, value); }
    // Has its offset to itself, unlike the coefficients B and C, which share theirs with endDepth
    // and detectDepth.
    float strengthCoeffA() const { return field<float>(1008); }
    void setStrengthCoeffA(float value) { setField<float>(1008, value); }
    // In a strength file these bytes hold coefficient B, and a depth written here would replace
    // it.
    float endDepth() const { return field<float>(1012); }
    void setEndDepth(float value) { setField<float>(1012, value); }
    // Strength reading of endDepth.
    float strengthCoeffB() const { return field<float>(1012); }
    void setStrengthCoeffB(float value) { setField<float>(1012, value); }
    float detectDepth() const { return field<float>(1016); }
    void setDetectDepth(float value) { setField<float>(1016, value); }
    // Strength reading of detectDepth.
    float strengthCoeffC() const { return field<float>(1016); }
    // Replaces detectDepth, which lies in the same bytes.
    void setStrengthCoeffC(float value) { setField<float>(1016, value); }
    // Six floats from 1024 up to 1048, where the hole distances begin.
    float sectionExtraF(int index) const { return element<float>(1024, index, 6); }
    void setSectionExtraF(int index, float value) { setElement<float>(1024, index, 6, value); }
    // Six integers that end at 1072, just before holeDiameter.
    qint32 holeDistance(int index) const { return element<qint32>(1048, index, 6); }
    void setHoleDistance(int index, qint32 value) { setElement<qint32>(1048, index, 6, value); }
    qint32 holeDiameter() const { return field<qint32>(1072); }
    void setHoleDiameter(qint32 value) { setField<qint32>(1072, value); }
    qint32 holeInDiameter() const { return field<qint32>(1076); }
    void setHoleInDiameter(qint32 value) { setField<qint32>(1076, value); }
    qint32 probeDiameter() const { return field<qint32>(1080); }
    void setProbeDiameter(qint32 value) { setField<qint32>(1080, value); }
    qint32 materialSpeed() const { return field<qint32>(1084); }
    void setMaterialSpeed(qint32 value) { setField<qint32>(1084, value); }
    qint32 waterSpeed() const { return field<qint32>(1088); }
    void setWaterSpeed(qint32 value) { setField<qint32>(1088, value); }
    qint32 soundPipeCount() const { return field<qint32>(1092); }
    void setSoundPipeCount(qint32 value) { setField<qint32>(1092, value); }
    // Stored as a float, while the strength reading testAngle takes the same bytes as an integer.
    float imageAngle() const { return field<float>(1096); }
    void setImageAngle(float value) { setField<float>(1096, value); }
    // Strength reading of imageAngle: test angle index 0..8.
    qint32 testAngle() const { return field<qint32>(1096); }
    // Writes an integer over the bytes of the float imageAngle. The two readings do not convert
    // into each other: the float 1.0 read as an integer is 1065353216. The range 0 to 8 is not
    // enforced here.
    void setTestAngle(qint32 value) { setField<qint32>(1096, value); }
    // This and the next two fields are floats in both readings, so a wrong name gives a believable
    // number with the wrong meaning.
    float pileEndElevation() const { return field<float>(1100); }
    void setPileEndElevation(float value) { setField<float>(1100, value); }
    // Strength reading of pileEndElevation.
    float angleL1() const { return field<float>(1100); }
    void setAngleL1(float value) { setField<float>(1100, value); }
    float pileTopElevation() const { return field<float>(1104); }
    void setPileTopElevation(float value) { setField<float>(1104, value); }
    // Strength reading of pileTopElevation.
    float angleL2() const { return field<float>(1104); }
    void setAngleL2(float value) { setField<float>(1104, value); }
    float pileTopMeasured() const { return field<float>(1108); }
    void setPileTopMeasured(float value) { setField<float>(1108, value); }
    // Strength reading of pileTopMeasured.
    float sonicSpeedCoeff() const { return field<float>(1108); }
    // Changes pileTopMeasured too, as the offset is the same.
    void setSonicSpeedCoeff(float value) { setField<float>(1108, value); }
    float siteCoeff() const { return field<float>(1112); }
    void setSiteCoeff(float value) { setField<float>(1112, value); }
    float strengthAmendCoeff() const { return field<float>(1116); }
    void setStrengthAmendCoeff(float value) { setField<float>(1116, value); }
    qint32 checkStandard() const { return field<qint32>(1120); }
    void setCheckStandard(qint32 value) { setField<qint32>(1120, value); }
    // Integer in both readings, so a stored 1 also comes back as 1 from aggregateType, where it
    // means crushed stone.
    qint32 integrity() const { return field<qint32>(1124); }
    void setIntegrity(qint32 value) { setField<qint32>(1124, value); }
    // Strength reading of integrity: 0 pebble, 1 crushed stone.
    qint32 aggregateType() const { return field<qint32>(1124); }
    void setAggregateType(qint32 value) { setField<qint32>(1124, value); }
    // An integer here and a float in the strength reading. A grade of 30 read through strengthAvg
    // would come out as about 4.2e-44, practically zero.
    qint32 strengthGrade() const { return field<qint32>(1128); }
    void setStrengthGrade(qint32 value) { setField<qint32>(1128, value); }
    // Strength reading of strengthGrade.
    float strengthAvg() const { return field<float>(1128); }
    // Must not be used on a file whose strengthGrade is still needed, because it replaces that
    // integer with the bits of a float.
    void setStrengthAvg(float value) { setField<float>(1128, value); }
    // Shares its bytes with strengthStd, again as an integer against a float.
    qint32 sectionShape() const { return field<qint32>(1132); }
    void setSectionShape(qint32 value) { setField<qint32>(1132, value); }
    // Strength reading of sectionShape.
    float strengthStd() const { return field<float>(1132); }
    void setStrengthStd(float value) { setField<float>(1132, value); }
    float strengthGuess() const { return field<float>(1136); }
    void setStrengthGuess(float value) { setField<float>(1136, value); }
    // A single byte at 1140 with the next field at 1144; setting it leaves the three bytes between
    // untouched.
    quint8 pipeNameStyle() const { return field<quint8>(1140); }
    void setPipeNameStyle(quint8 value) { setField<quint8>(1140, value); }
    qint32 filterHighPass() const { return field<qint32>(1144); }
    void setFilterHighPass(qint32 value) { setField<qint32>(1144, value); }
    qint32 filterLowPass() const { return field<qint32>(1148); }
    void setFilterLowPass(qint32 value) { setField<qint32>(1148, value); }
    qint32 filterOrder() const { return field<qint32>(1152); }
    void setFilterOrder(qint32 value) { setField<qint32>(1152, value); }
    // Five single bytes, 1156 to 1160. They are returned as stored, not reduced to true and false.
    quint8 viewFlags(int index) const { return element<quint8>(1156, index, 5); }
    void setViewFlags(int index, quint8 value) { setElement<quint8>(1156, index, 5, value); }
    QString designUnit() const { return text(DesignUnitField); }
    void setDesignUnit(const QString &value) { setText(DesignUnitField, value); }
    QString workUnit() const { return text(WorkUnitField); }
    void setWorkUnit(const QString &value) { setText(WorkUnitField, value); }
    QString buildUnit() const { return text(BuildUnitField); }
    void setBuildUnit(const QString &value) { setText(BuildUnitField, value); }
    QString entrustUnit() const { return text(EntrustUnitField); }
    void setEntrustUnit(const QString &value) { setText(EntrustUnitField, value); }
    QString supervisoryUnit() const { return text(SupervisoryUnitField); }
    void setSupervisoryUnit(const QString &value) { setText(SupervisoryUnitField, value); }
    QString qualificationNum() const { return text(QualificationNumField); }
    void setQualificationNum(const QString &value) { setText(QualificationNumField, value); }
    QString contractNum() const { return text(ContractNumField); }
    void setContractNum(const QString &value) { setText(ContractNumField, value); }
    QString machineName() const { return text(MachineNameField); }
    void setMachineName(const QString &value) { setText(MachineNameField, value); }
    // Fifteen bytes, 3012 to 3026. Byte 3027 has no accessor, and the threshold after it begins at
    // 3028.
    quint8 lockFlags(int index) const { return element<quint8>(3012, index, 15); }
    void setLockFlags(int index, quint8 value) { setElement<quint8>(3012, index, 15, value); }
    qint32 firstArrivalThreshold() const { return field<qint32>(3028); }
    void setFirstArrivalThreshold(qint32 value) { setField<qint32>(3028, value); }
    QString printTitle() const { return text(PrintTitleField); }
    void setPrintTitle(const QString &value) { setText(PrintTitleField, value); }
    // Here begin the one-byte print and view settings. Values above 255 are cut to their low byte
    // when converted for a setter, so limits belong in the caller.
    quint8 titleFontSize() const { return field<quint8>(3416); }
    void setTitleFontSize(quint8 value) { setField<quint8>(3416, value); }
    quint8 headFontSize() const { return field<quint8>(3417); }
    void setHeadFontSize(quint8 value) { setField<quint8>(3417, value); }
    // The margins take one byte each at 3421 to 3424, in the order left, top, right, bottom.
    quint8 marginLeft() const { return field<quint8>(3421); }
    void setMarginLeft(quint8 value) { setField<quint8>(3421, value); }
    quint8 marginTop() const { return field<quint8>(3422); }
    void setMarginTop(quint8 value) { setField<quint8>(3422, value); }
    quint8 marginRight() const { return field<quint8>(3423); }
    void setMarginRight(quint8 value) { setField<quint8>(3423, value); }
    quint8 marginBottom() const { return field<quint8>(3424); }
    void setMarginBottom(quint8 value) { setField<quint8>(3424, value); }
    quint8 dispMode() const { return field<quint8>(3425); }
    void setDispMode(quint8 value) { setField<quint8>(3425, value); }
    quint8 sectionMode() const { return field<quint8>(3426); }
    void setSectionMode(quint8 value) { setField<quint8>(3426, value); }
    // Fifteen bytes, 3427 to 3441, directly before pageHeader. An index outside 0 to 14 reads as 0
    // and is not written.
    quint8 headerItems(int index) const { return element<quint8>(3427, index, 15); }
    void setHeaderItems(int index, quint8 value) { setElement<quint8>(3427, index, 15, value); }
    quint8 pageHeader() const { return field<quint8>(3442); }
    void setPageHeader(quint8 value) { setField<quint8>(3442, value); }
    quint8 pageFooter() const { return field<quint8>(3443); }
    void setPageFooter(quint8 value) { setField<quint8>(3443, value); }
    // Starts at 3445; byte 3444, behind pageFooter, has no accessor.
    quint8 printCurve() const { return field<quint8>(3445); }
    void setPrintCurve(quint8 value) { setField<quint8>(3445, value); }
    quint8 printWaveList() const { return field<quint8>(3446); }
    void setPrintWaveList(quint8 value) { setField<quint8>(3446, value); }
    quint8 printDataTable() const { return field<quint8>(3447); }
    void setPrintDataTable(quint8 value) { setField<quint8>(3447, value); }
    quint8 printGrayGraph() const { return field<quint8>(3448); }
    void setPrintGrayGraph(quint8 value) { setField<quint8>(3448, value); }
    // Six bytes, 3449 to 3454, so an index of 6 would already be curveSpeed.
    quint8 sectionPrintFlags(int index) const { return element<quint8>(3449, index, 6); }
    void setSectionPrintFlags(int index, quint8 value) { setElement<quint8>(3449, index, 6, value); }
    // The thirteen switches from here to dataTime sit in consecutive bytes, 3455 to 3467.
    quint8 curveSpeed() const { return field<quint8>(3455); }
    void setCurveSpeed(quint8 value) { setField<quint8>(3455, value); }
    quint8 curveAmp() const { return field<quint8>(3456); }
    void setCurveAmp(quint8 value) { setField<quint8>(3456, value); }
    quint8 curvePSD() const { return field<quint8>(3457); }
    void setCurvePSD(quint8 value) { setField<quint8>(3457, value); }
    quint8 curveFreq() const { return field<quint8>(3458); }
    void setCurveFreq(quint8 value) { setField<quint8>(3458, value); }
    quint8 curveFlaw() const { return field<quint8>(3459); }
    void setCurveFlaw(quint8 value) { setField<quint8>(3459, value); }
    quint8 curveDepth() const { return field<quint8>(3460); }
    void setCurveDepth(quint8 value) { setField<quint8>(3460, value); }
    quint8 curvePSDHeader() const { return field<quint8>(3461); }
    void setCurvePSDHeader(quint8 value) { setField<quint8>(3461, value); }
    quint8 dataCollect() const { return field<quint8>(3462); }
    void setDataCollect(quint8 value) { setField<quint8>(3462, value); }
    // The data switches run frequency, amplitude, PSD, speed, while the curve switches run speed,
    // amplitude, PSD, frequency. An offset in one group therefore cannot be worked out from the
    // other.
    quint8 dataFreq() const { return field<quint8>(3463); }
    void setDataFreq(quint8 value) { setField<quint8>(3463, value); }
    quint8 dataAmp() const { return field<quint8>(3464); }
    void setDataAmp(quint8 value) { setField<quint8>(3464, value); }
    quint8 dataPSD() const { return field<quint8>(3465); }
    void setDataPSD(quint8 value) { setField<quint8>(3465, value); }
    quint8 dataSpeed() const { return field<quint8>(3466); }
    void setDataSpeed(quint8 value) { setField<quint8>(3466, value); }
    quint8 dataTime() const { return field<quint8>(3467); }
    void setDataTime(quint8 value) { setField<quint8>(3467, value); }
    // One byte for each of three curves in six sections, stored section by section. Section 2,
    // curve 1 is cell 2 * 3 + 1 = 7 and lies at 3468 + 7 = 3475.
    quint8 curveShow(int section, int curve) const { return element<quint8>(3468, curveCell(section, curve), 18); }
    void setCurveShow(int section, int curve, quint8 value) { setElement<quint8>(3468, curveCell(section, curve), 18, value); }
    // Strength reading of curveShow(0, 0): the strength header was edited.
    quint8 strengthHeaderChanged() const { return field<quint8>(3468); }
    // Also sets curveShow(0, 0), because it is the same byte; for strength files only.
    void setStrengthHeaderChanged(quint8 value) { setField<quint8>(3468, value); }
    // The same cell order as curveShow, beginning right behind it at 3486 and ending before
    // curveMin at 3504.
    quint8 curveCustom(int section, int curve) const { return element<quint8>(3486, curveCell(section, curve), 18); }
    void setCurveCustom(int section, int curve, quint8 value) { setElement<quint8>(3486, curveCell(section, curve), 18, value); }
    // Cells are four bytes wide here: section 2, curve 1 is cell 7 and lies at 3504 + 7 * 4 =
    // 3532. A bad section or curve gives 0, which cannot be told from a stored 0.
    float curveMin(int section, int curve) const { return element<float>(3504, curveCell(section, curve), 18); }
    void setCurveMin(int section, int curve, float value) { setElement<float>(3504, curveCell(section, curve), 18, value); }
    float curveMax(int section, int curve) const { return element<float>(3576, curveCell(section, curve), 18); }
    // Stores the upper bound alone; curveMin and curveAdjustValid keep their values until they are
    // set themselves.
    void setCurveMax(int section, int curve, float value) { setElement<float>(3576, curveCell(section, curve), 18, value); }
    quint8 curveAdjustValid() const { return field<quint8>(3648); }
    void setCurveAdjustValid(quint8 value) { setField<quint8>(3648, value); }
    // Part of the stored bytes, like any other field. No setter in this class raises it, so
    // whoever changes the header has to set it. Strength files keep their own mark in
    // strengthHeaderChanged.
    quint8 headerChanged() const { return field<quint8>(3652); }
    void setHeaderChanged(quint8 value) { setField<quint8>(3652, value); }
    // A point index in 16 bits, so the largest it can hold is 32767.
    qint16 pileLeanBegin(int index) const { return element<qint16>(3654, index, 6); }
    void setPileLeanBegin(int index, qint16 value) { setElement<qint16>(3654, index, 6, value); }
    // Six values that end at 3678. This is the last accessor field, and the bound up to which
    // clearFields zeroes a cross-hole header lies just behind it.
    qint16 pileLeanEnd(int index) const { return element<qint16>(3666, index, 6); }
    void setPileLeanEnd(int index, qint16 value) { setElement<qint16>(3666, index, 6, value); }

private:
    // The static_assert at the end of the file repeats this number as a literal, so the two have
    // to be changed together.
    static constexpr int SectionAnalysisOffset = 1260;

    // Turns a section and a curve into a cell from 0 to 17, or -1, which element and setElement
    // then refuse. Both parts must be checked before they are combined: section 0 with curve 3
    // would otherwise give cell 3, which belongs to section 1, curve 0.
    static int curveCell(int section, int curve)
    {
        return (section >= 0 && section < MAX_SECTIONS && curve >= 0 && curve < 3) ? section * 3 + curve : -1;
    }

    // Reads a value at a byte offset without any check, so the offset plus the size of T must stay
    // inside the block. The accessors pass constants or an offset that element has checked.
    template <typename T>
    T field(int offset) const
    {
        T value;
        // Copied rather than read through a cast pointer: the buffer is a char array with no
        // promised alignment for larger types, and such a cast would break the aliasing rules.
        std::memcpy(&value, m_bytes + offset, sizeof(T));
        return value;
    }
    // Touches exactly the size of T, so T has to be the stored type. A wider one would run over
    // the neighbouring field, which is why the accessors name it.
    template <typename T>
    void setField(int offset, T value)
    {
        std::memcpy(m_bytes + offset, &value, sizeof(T));
    }
    // Reads one value of an array of count values. An index outside it gives T(), which is zero
    // for the number types used here.
    template <typename T>
    T element(int offset, int index, int count) const
    {
        return (index >= 0 && index < count) ? field<T>(offset + index * int(sizeof(T))) : T();
    }
    template <typename T>
    void setElement(int offset, int index, int count, T value)
    {
        // A bad index is dropped silently; a caller that must know has to check the index itself.
        if (index >= 0 && index < count)
            setField<T>(offset + index * int(sizeof(T)), value);
    }

    // The only data member. Another one, or a virtual function, would make the object larger than
    // the block in the file and stop the build at the assertion below.
    char m_bytes[FILE_HEAD_SIZE];
};

using FileHeaderPtr = QSharedPointer<FileHeader>;

static_assert(sizeof(FileHeader) == FILE_HEAD_SIZE, "the header is read and written as one block");
// With six sections each statistics block must be 196 bytes: 1260 + 6 * 196 = 2436. A changed
// struct or section count fails here instead of shifting the fields behind it.
static_assert(1260 + MAX_SECTIONS * sizeof(SectionAnalysisInfo) == 2436,
              "the section statistics end where designUnit begins");

#endif // FILEHEADER_H
