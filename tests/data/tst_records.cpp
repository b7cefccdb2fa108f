/*
 * Pins down the byte layout, text handling and start values of the file header and of the analysis
 * record, which also serves a second, strength kind of record in the same memory. The tests write
 * through the setters and read the raw bytes back at fixed offsets, or the other way round, so a
 * moved field fails here even if its own getter and setter still agree. Further tests check that
 * indexes outside an array leave the header as it was and that counts too large for the arrays are
 * limited.
 */
#include "fileheader.h"
#include "gb18030text.h"
#include "waveanalyzeinfo.h"
#include "wavegroup.h"

#include <QtTest>

#include <cmath>
#include <cstring>
#include <functional>

namespace {

// Copies the bytes instead of casting the pointer, so the offset need not be aligned for T.
template <typename T>
T bytesAt(const void *record, int offset)
{
    T value;
    std::memcpy(&value, static_cast<const char *>(record) + offset, sizeof(T));
    return value;
}

// One setter and the place its value must land. The kind selects the type read back and how many
// bytes the setter may touch.
struct HeaderField
{
    const char *name;
    int offset;
    std::function<void(FileHeader &)> write; // writes 0x11223344 / 7.5f / 0x5A / "字" at the field
    char kind;                               // 'i' int32, 'f' float, 'b' byte, 's' int16
};

} // namespace

class TestRecords : public QObject
{
    Q_OBJECT

private slots:
    void headerFieldsLieAtTheirOffsets();
    void fullTextFieldStopsAtItsEnd();
    void textIsCutAtWholeCharacters_data();
    void textIsCutAtWholeCharacters();
    void clearingKeepsBytesAboveTheFieldSet();
    void quantityStatsLeaveTheReservedWord();
    void outOfRangeIndicesAreIgnored();
    void crossHoleRecordStartValues();
    void strengthRecordStartValues();
    void strengthFieldsOverlayTheCrossHoleBytes();
};

// Writes one field at a time into a new header, reads it back raw at its offset and then looks for
// stray bytes elsewhere.
void TestRecords::headerFieldsLieAtTheirOffsets()
{
    // None of the four values is zero, so a field that was not written cannot pass in a header
    // that starts as zeros.
    const qint32 i = 0x11223344;
    const float f = 7.5f;
    const quint8 b = 0x5A;
    const qint16 s = 0x1234;
    // For arrays the offset is that of the element named. The numbers fit together: curveMin[0][1]
    // at 3508 puts its first element at 3504, the 6 * 3 floats end at 3576, and curveMax[5][2]
    // lies 17 floats beyond that, at 3644.
    const HeaderField fields[] = {
        {"waveCount", 68, [=](FileHeader &h) { h.setWaveCount(i); }, 'i'},
        {"sectionCount", 76, [=](FileHeader &h) { h.setSectionCount(i); }, 'i'},
        {"digitalFilter", 784, [=](FileHeader &h) { h.setDigitalFilter(b); }, 'b'},
        {"calibZero[5]", 808, [=](FileHeader &h) { h.setCalibZero(5, i); }, 'i'},
        {"delay[1]", 816, [=](FileHeader &h) { h.setDelay(1, i); }, 'i'},
        {"gain[0]", 836, [=](FileHeader &h) { h.setGain(0, i); }, 'i'},
        {"timeAmend[2]", 916, [=](FileHeader &h) { h.setTimeAmend(2, i); }, 'i'},
        {"channelSection[1]", 912, [=](FileHeader &h) { h.setChannelSection(1, i); }, 'i'},
        {"sampleStep", 936, [=](FileHeader &h) { h.setSampleStep(i); }, 'i'},
        {"samplePointsCode", 956, [=](FileHeader &h) { h.setSamplePointsCode(i); }, 'i'},
        {"sampleInterval", 960, [=](FileHeader &h) { h.setSampleInterval(i); }, 'i'},
        {"encoderSpacing", 972, [=](FileHeader &h) { h.setEncoderSpacing(f); }, 'f'},
        {"instrumentThreshold", 976, [=](FileHeader &h) { h.setInstrumentThreshold(i); }, 'i'},
        {"measureDistance", 992, [=](FileHeader &h) { h.setMeasureDistance(f); }, 'f'},
        {"pileSize", 996, [=](FileHeader &h) { h.setPileSize(i); }, 'i'},
        {"strengthCoeffA", 1008, [=](FileHeader &h) { h.setStrengthCoeffA(f); }, 'f'},
        {"endDepth", 1012, [=](FileHeader &h) { h.setEndDepth(f); }, 'f'},
        {"detectDepth", 1016, [=](FileHeader &h) { h.setDetectDepth(f); }, 'f'},
        {"sectionExtraF[5]", 1044, [=](FileHeader &h) { h.setSectionExtraF(5, f); }, 'f'},
        {"holeDistance[3]", 1060, [=](FileHeader &h) { h.setHoleDistance(3, i); }, 'i'},
        {"soundPipeCount", 1092, [=](FileHeader &h) { h.setSoundPipeCount(i); }, 'i'},
        {"testAngle", 1096, [=](FileHeader &h) { h.setTestAngle(i); }, 'i'},
        {"strengthAmendCoeff", 1116, [=](FileHeader &h) { h.setStrengthAmendCoeff(f); }, 'f'},
        {"checkStandard", 1120, [=](FileHeader &h) { h.setCheckStandard(i); }, 'i'},
        {"strengthAvg", 1128, [=](FileHeader &h) { h.setStrengthAvg(f); }, 'f'},
        {"strengthGuess", 1136, [=](FileHeader &h) { h.setStrengthGuess(f); }, 'f'},
        {"pipeNameStyle", 1140, [=](FileHeader &h) { h.setPipeNameStyle(b); }, 'b'},
        {"filterHighPass", 1144, [=](FileHeader &h) { h.setFilterHighPass(i); }, 'i'},
        {"filterLowPass", 1148, [=](FileHeader &h) { h.setFilterLowPass(i); }, 'i'},
        {"filterOrder", 1152, [=](FileHeader &h) { h.setFilterOrder(i); }, 'i'},
        {"viewFlags[4]", 1160, [=](FileHeader &h) { h.setViewFlags(4, b); }, 'b'},
        {"lockFlags[14]", 3026, [=](FileHeader &h) { h.setLockFlags(14, b); }, 'b'},
        {"firstArrivalThreshold", 3028, [=](FileHeader &h) { h.setFirstArrivalThreshold(i); }, 'i'},
        {"titleFontSize", 3416, [=](FileHeader &h) { h.setTitleFontSize(b); }, 'b'},
        {"marginBottom", 3424, [=](FileHeader &h) { h.setMarginBottom(b); }, 'b'},
        {"headerItems[14]", 3441, [=](FileHeader &h) { h.setHeaderItems(14, b); }, 'b'},
        {"sectionPrintFlags[5]", 3454, [=](FileHeader &h) { h.setSectionPrintFlags(5, b); }, 'b'},
        {"curveSpeed", 3455, [=](FileHeader &h) { h.setCurveSpeed(b); }, 'b'},
        {"dataTime", 3467, [=](FileHeader &h) { h.setDataTime(b); }, 'b'},
        {"curveShow[5][2]", 3485, [=](FileHeader &h) { h.setCurveShow(5, 2, b); }, 'b'},
        {"strengthHeaderChanged", 3468, [=](FileHeader &h) { h.setStrengthHeaderChanged(b); }, 'b'},
        {"curveCustom[1][0]", 3489, [=](FileHeader &h) { h.setCurveCustom(1, 0, b); }, 'b'},
        {"curveMin[0][1]", 3508, [=](FileHeader &h) { h.setCurveMin(0, 1, f); }, 'f'},
        {"curveMax[5][2]", 3644, [=](FileHeader &h) { h.setCurveMax(5, 2, f); }, 'f'},
        {"curveAdjustValid", 3648, [=](FileHeader &h) { h.setCurveAdjustValid(b); }, 'b'},
        {"headerChanged", 3652, [=](FileHeader &h) { h.setHeaderChanged(b); }, 'b'},
        {"pileLeanBegin[0]", 3654, [=](FileHeader &h) { h.setPileLeanBegin(0, s); }, 's'},
        {"pileLeanEnd[5]", 3676, [=](FileHeader &h) { h.setPileLeanEnd(5, s); }, 's'},
    };
    for (const HeaderField &field : fields) {
        // A new header for each field, or the bytes of the field before would count as stray.
        FileHeader header;
        field.write(header);
        const char *bytes = header.data();
        bool atOffset = false;
        int size = 0;
        switch (field.kind) {
        case 'i': atOffset = bytesAt<qint32>(bytes, field.offset) == i; size = 4; break;
        case 'f': atOffset = bytesAt<float>(bytes, field.offset) == f; size = 4; break;
        case 's': atOffset = bytesAt<qint16>(bytes, field.offset) == s; size = 2; break;
        default: atOffset = bytesAt<quint8>(bytes, field.offset) == b; size = 1; break;
        }
        QVERIFY2(atOffset, field.name);
        // Counts bytes outside the field that are no longer zero, which finds a setter that writes
        // too wide or into a neighbour.
        int nonZero = 0;
        for (int k = 0; k < FILE_HEAD_SIZE; ++k)
            nonZero += bytes[k] != 0 && (k < field.offset || k >= field.offset + size);
        QVERIFY2(nonZero == 0, field.name);
    }
}

void TestRecords::fullTextFieldStopsAtItsEnd()
{
    FileHeader header;
    const QString full(64, QLatin1Char('A'));
    header.setVersion(full);
    // Each byte of this number is the letter B, so a reader running from the full text into the
    // wave count would return extra letters.
    header.setWaveCount(0x42424242);
    QCOMPARE(header.version(), full);
    QCOMPARE(header.waveCount(), 0x42424242);

    header.setProjectName(QStringLiteral("基桩工程"));
    QCOMPARE(header.projectName(), QStringLiteral("基桩工程"));
    // Four characters take two bytes each, followed by a zero byte. The explicit length of 9 keeps
    // that zero in the expected array.
    QCOMPARE(QByteArray(header.data() + 80, 9), QByteArray("\xBB\xF9\xD7\xAE\xB9\xA4\xB3\xCC\0", 9));
}

void TestRecords::textIsCutAtWholeCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stored");
    const QString thirtyThreeHan = QString(33, QChar(0x6865)); // two bytes each
    // One byte a letter: 32 of the 70 fit, with no place kept for a terminator.
    QTest::newRow("ascii cut") << QString(70, QLatin1Char('x')) << QString(32, QLatin1Char('x'));
    // 16 characters of two bytes fill the 32 bytes exactly.
    QTest::newRow("two-byte characters") << thirtyThreeHan << QString(16, QChar(0x6865));
    // The letter shifts the pairs by one: 1 + 15 * 2 = 31 bytes, and a sixteenth character would
    // need byte 33, so the last byte stays unused.
    QTest::newRow("odd start") << QStringLiteral("a") + thirtyThreeHan
                               << QStringLiteral("a") + QString(15, QChar(0x6865));
    // U+20000 takes four bytes in gb18030.
    QTest::newRow("four-byte character") << QString(31, QLatin1Char('y')) + QString::fromUcs4(U"\U00020000")
                                         << QString(31, QLatin1Char('y'));
}

void TestRecords::textIsCutAtWholeCharacters()
{
    QFETCH(QString, text);
    QFETCH(QString, stored);
    FileHeader header;
    header.setDetectName(text); // a 32-byte field
    // Written after the cut text and read back with it, so that neither field may spoil the other.
    header.setPileNum(QStringLiteral("P1"));
    QCOMPARE(header.detectName(), stored);
    QCOMPARE(header.pileNum(), QStringLiteral("P1"));
}

// Each kind of record clears its own stretch of the header: up to byte 3679 for cross-hole, up to
// 3495 for strength. What lies above must survive.
void TestRecords::clearingKeepsBytesAboveTheFieldSet()
{
    FileHeader header;
    std::memset(header.data(), 0x7F, FILE_HEAD_SIZE);
    header.clearFields(FileHeader::CrossHoleFields);
    QCOMPARE(header.data()[3679], char(0));
    QCOMPARE(header.data()[3680], char(0x7F));

    // Filled again, because the first clearing already set byte 3495 to zero and the check below
    // would pass without any work done.
    std::memset(header.data(), 0x7F, FILE_HEAD_SIZE);
    header.clearFields(FileHeader::StrengthFields);
    QCOMPARE(header.data()[3495], char(0));
    QCOMPARE(header.data()[3496], char(0x7F));
}

void TestRecords::quantityStatsLeaveTheReservedWord()
{
    FileHeader header;
    // 1176 bytes are 6 sections of 196, and 196 bytes are 7 quantities of 28. The fill shows which
    // words the setter leaves alone.
    std::memset(header.data() + 1260, 0xEE, 1176);
    QuantityStats stats;
    // Differs from the fill on purpose of the check: the stored word must keep 0xEE although the
    // struct says 0.
    stats.reserved = 0;
    stats.mean = 4.1f;
    stats.critical = 3.7f;
    stats.sd = 0.2f;
    stats.cv = 4.8f;
    stats.min = 3.5f;
    stats.max = 4.4f;
    header.setQuantityStats(5, QuantitySpeed, stats);

    const int entry = 1260 + 5 * 196 + QuantitySpeed * 28;
    QCOMPARE(bytesAt<quint32>(header.data(), entry), 0xEEEEEEEEu);
    // The critical value is the third word of the entry, behind the reserved word and the mean.
    QCOMPARE(bytesAt<float>(header.data(), entry + 8), 3.7f);
    QCOMPARE(header.quantityStats(5, QuantitySpeed).max, 4.4f);
    // The first word after the 28 bytes keeps its fill, so the write ends with the entry.
    QCOMPARE(bytesAt<quint32>(header.data(), entry + 28), 0xEEEEEEEEu);
}

// A setter with an index outside its array, above or below, does nothing, and the getters return
// zero or null instead of reading a neighbour.
void TestRecords::outOfRangeIndicesAreIgnored()
{
    FileHeader header;
    header.setCalibZero(6, 99);
    header.setCalibZero(-1, 99);
    header.setCurveMax(0, 3, 1.0f);
    header.setQuantityStats(6, 0, QuantityStats());
    QCOMPARE(header.calibZero(6), 0);
    QCOMPARE(header.curveShow(6, 0), quint8(0));
    // Holds only if a new header starts as zeros and none of the calls above wrote a byte.
    QVERIFY(std::all_of(header.data(), header.data() + FILE_HEAD_SIZE, [](char c) { return c == 0; }));

    WaveAnalyzeInfo info(WaveAnalyzeInfo::StrengthRecord);
    info.setLowDropped(10, 5);
    // An index out of range reads 0, while an unused place inside the range reads -1, so the two
    // results must not be confused.
    QCOMPARE(info.lowDropped(10), 0);
    QCOMPARE(info.highDropped(0), -1);
    // Only the pointer tells that the index was wrong, so a caller must test it before use.
    QCOMPARE(info.pointSpectrum(3), nullptr);
}

void TestRecords::crossHoleRecordStartValues()
{
    WaveAnalyzeInfo info;
    QCOMPARE(info.depth, NO_VALUE);
    QCOMPARE(info.sampleCount, NO_VALUE);
    QCOMPARE(info.sampleInterval, NO_VALUE_F);
    for (int s = 0; s < MAX_SECTIONS; ++s) {
        QCOMPARE(info.timePos[s], NO_VALUE);
        // The field has 16 bits, and QCOMPARE wants the same type on both sides, hence the cast.
        QCOMPARE(info.flawType[s], qint16(NO_VALUE));
        QCOMPARE(info.sectionResult[s][QuantityPsd], NO_VALUE_F);
        // These fields start at zero and not at the no-value mark, so zero does not tell an unset
        // one from one set to zero.
        QCOMPARE(info.sectionSkip[s], quint8(0));
        QCOMPARE(info.manualAmp[s], 0.0f);
        QCOMPARE(info.assistPos[s], qint16(0));
    }
    QCOMPARE(info.modified, quint8(0));
    QCOMPARE(info.wave[5][2047], qint16(0));
    QCOMPARE(info.spectrum[5][2047], 0.0f);
    // The stored count is still the no-value mark, yet the usable count is 0, so a loop bounded by
    // it does nothing.
    QCOMPARE(info.usableSampleCount(), 0);

    WaveGroup group;
    // Both counts exceed the arrays; 9 and 5000 come back as the array limits. Loops over the
    // arrays need the usable counts, since the stored ones may be any number.
    group.sectionCount = 9;
    group.sampleCount = 5000;
    QCOMPARE(group.usableSectionCount(), MAX_SECTIONS);
    QCOMPARE(group.usableSampleCount(), MAX_WAVE_SAMPLES);
}

// The kind given to the constructor decides the start values, and they differ from those of a
// cross-hole record.
void TestRecords::strengthRecordStartValues()
{
    WaveAnalyzeInfo info(WaveAnalyzeInfo::StrengthRecord);
    // Zero here, where a cross-hole record has the no-value mark.
    QCOMPARE(info.depth, 0);
    QCOMPARE(info.sampleInterval, 0.0f);
    QCOMPARE(info.sampleCount, 0);
    QCOMPARE(info.testAngle(), 4);
    QCOMPARE(info.testMethod(), 1);
    QCOMPARE(info.testSide(), 2);
    for (int k = 0; k < MAX_SECTIONS; ++k) {
        QCOMPARE(info.pointPresent(k), 0);
        QCOMPARE(info.measureDistance(k), NO_VALUE_F);
        QCOMPARE(info.calibZero[k], NO_VALUE_F);
        QCOMPARE(info.sectionResult[k][QuantityTime], NO_VALUE_F);
    }
    QCOMPARE(info.reboundValid(15), 0);
    QCOMPARE(info.rebound(0), NO_VALUE_F);
    QCOMPARE(info.rebound(2047), NO_VALUE_F);
    QCOMPARE(info.pointSpectrum(2)[2047], 0.0f);
    for (float value : {info.speed(), info.speedAmended(), info.strength(), info.strengthAmended(), info.reboundAvg(),
                        info.reboundAngleAmend(), info.reboundSideAmend(), info.reboundAmended()})
        QCOMPARE(value, NO_VALUE_F);
    QCOMPARE(info.reboundCount(), 0);
    QCOMPARE(info.lowDroppedCount(), 0);
    // Unused places hold -1 while the count is 0.
    QCOMPARE(info.lowDropped(9), -1);
    QCOMPARE(info.highDropped(9), -1);
    // The 900 bytes from 74196 up to 75096 must be zeroed by the constructor as well, not left
    // with whatever the memory held.
    const char *tail = reinterpret_cast<const char *>(&info) + 74196;
    QVERIFY(std::all_of(tail, tail + 900, [](char c) { return c == 0; }));
}

// The strength setters write into bytes that a cross-hole record uses for other fields. The test
// sets them by name and reads them through the cross-hole arrays or by offset, so neither layout
// can move without the other.
void TestRecords::strengthFieldsOverlayTheCrossHoleBytes()
{
    WaveAnalyzeInfo info(WaveAnalyzeInfo::StrengthRecord);
    info.setPointPresent(2, 1);
    info.setMeasureDistance(1, 250.0f);
    info.setRebound(3, 36.5f);
    info.setReboundValid(3, 1);
    info.pointSpectrum(0)[7] = 2.5f;
    info.setStrength(31.2f);
    info.setHighDropped(0, 12);

    // The presence flags start at byte 12, four bytes each, so point 2 is at 20.
    QCOMPARE(bytesAt<qint32>(&info, 12 + 2 * 4), 1);
    QCOMPARE(bytesAt<float>(&info, 84 + 4), 250.0f);
    // The rebound values share memory with the second spectrum. Code that takes a strength record
    // for a cross-hole one would read 36.5 as a spectrum value.
    QCOMPARE(info.spectrum[1][3], 36.5f);
    QCOMPARE(bytesAt<qint32>(&info, 24900 + 3 * 4), 1);
    QCOMPARE(info.spectrum[2][7], 2.5f);
    QCOMPARE(bytesAt<float>(&info, 74080), 31.2f);
    QCOMPARE(bytesAt<qint32>(&info, 74156), 12);

    WaveGroup group;
    group.setPointPresent(1, 1);
    // The group record overlays in the same way: the flag of a point is stored where a hole
    // distance would be.
    QCOMPARE(group.holeDistance[1], 1);
}

// No application object is made; the tests here run without an event loop.
QTEST_APPLESS_MAIN(TestRecords)
#include "tst_records.moc"
