/*
 * Checks placeReadout(), which divides a band among value boxes and gives way in steps as the band
 * narrows: the units go first, then the font shrinks and a second row is used, and at last values
 * are cut. One test sweeps the band's width for the rules that hold at each width; the others pin
 * single widths at which a step shows.
 */
#include "readoutline.h"

#include <QFontMetrics>
#include <QtTest>

// Lets the vector travel in a QVariant, which the data columns and QFETCH need. It has to stand
// outside the unnamed namespace.
Q_DECLARE_METATYPE(QVector<ReadoutEntry>)

namespace {

QFont pixelFont(int pixelSize)
{
    QFont font(QStringLiteral("微软雅黑"));
    font.setPixelSize(pixelSize);
    return font;
}

// The literals hold characters outside ASCII, such as the μ of a unit, so they are read as UTF-8.
// The share is the box's weight when the band is divided.
ReadoutEntry entry(const char *text, const char *unit, int share)
{
    return {QString::fromUtf8(text), QString::fromUtf8(unit), share};
}

// The value lines of the three single-wave views, with the longest values
// they show.
const QVector<ReadoutEntry> curveLine{entry("H:112.50", "m", 2), entry("A:105.6", "dB", 2),
                                      entry("V:10.000", "km/s", 3), entry("T:-145.0", "μs", 2),
                                      entry("G:1000", "x", 1)};
// The empty last entry still counts: it has a share and must get a box, since the test wants as
// many values as entries.
const QVector<ReadoutEntry> spectrumLine{entry("Fmax:45.0", "kHz", 1), entry("F:250.0", "kHz", 1), entry("", "", 1)};
const QVector<ReadoutEntry> chineseStrengthLine{entry("当前测区/测点：10(3)", "", 2), entry("V:4.146", "km/s", 3),
                                                entry("A:105.6", "dB", 2), entry("T:70.0", "μs", 2),
                                                entry("G:80", "x", 1)};
// The first text has the same share as the much shorter A:105.6, two of ten, so it is the first to
// outgrow its box when the band is divided by shares alone.
const QVector<ReadoutEntry> englishStrengthLine{entry("Test Region/Point: 10(3)", "", 2),
                                                entry("V:4.146", "km/s", 3), entry("A:105.6", "dB", 2),
                                                entry("T:70.0", "μs", 2), entry("G:80", "x", 1)};

} // namespace

class TestReadoutLine : public QObject
{
    Q_OBJECT

private slots:
    void valuesStayInTheirBoxes_data();
    void valuesStayInTheirBoxes();
    void roomyLineKeepsTheShares();
    void unitsGoBeforeTheFontShrinks();
    void narrowLineTakesTwoRows();
};

void TestReadoutLine::valuesStayInTheirBoxes_data()
{
    QTest::addColumn<QVector<ReadoutEntry>>("entries");
    QTest::addColumn<int>("pixelSize");
    QTest::newRow("cross-hole waveform") << curveLine << 11;
    QTest::newRow("single-hole waveform") << curveLine << 15;
    QTest::newRow("spectrum") << spectrumLine << 15;
    QTest::newRow("strength, Chinese") << chineseStrengthLine << 15;
    QTest::newRow("strength, English") << englishStrengthLine << 15;
}

// Every band from nothing to wider than any view: the boxes follow each
// other inside the band, row by row, and each text is no wider than its box.
void TestReadoutLine::valuesStayInTheirBoxes()
{
    QFETCH(QVector<ReadoutEntry>, entries);
    QFETCH(int, pixelSize);
    // Starts at 0 on purpose: there a text passes only if it takes no width at all.
    for (int width = 0; width <= 1200; width += 3) {
        // The band lies away from the origin, so a box placed from 0 instead of from the band's
        // corner is noticed.
        const QRect band(40, 10, width, 30);
        const ReadoutLine line = placeReadout(entries, band, pixelFont(pixelSize));
        const QFontMetrics metrics(line.font);
        QVERIFY(line.font.pixelSize() >= SmallestReadoutPixelSize);
        QCOMPARE(line.values.size(), entries.size());
        // The running position: left and top say where the next box has to start, which rules out
        // gaps and overlaps at once.
        int left = band.left();
        int top = band.top();
        for (const PlacedReadout &value : line.values) {
            const QString where = QStringLiteral("band %1, \"%2\"").arg(width).arg(value.text);
            // A new top means a new row. It must lie exactly one box height lower, and the row
            // starts again at the band's left edge.
            if (value.box.top() != top) {
                QVERIFY2(value.box.top() == top + value.box.height(), qPrintable(where));
                top = value.box.top();
                left = band.left();
            }
            QVERIFY2(value.box.left() == left, qPrintable(where));
            // QRect::bottom() is the last row of pixels inside: for this band 10 + 30 - 1 = 39.
            // Both sides count alike, so the comparison is exact.
            QVERIFY2(value.box.top() >= band.top() && value.box.bottom() <= band.bottom(), qPrintable(where));
            QVERIFY2(metrics.horizontalAdvance(value.text) <= value.box.width(), qPrintable(where));
            left += value.box.width();
        }
        // Here left is one past the last box, so it is compared with left + width and not with
        // right(), which is one less.
        QVERIFY2(left <= band.left() + band.width(), qPrintable(QString::number(width)));
    }
}

void TestReadoutLine::roomyLineKeepsTheShares()
{
    const ReadoutLine line = placeReadout(curveLine, QRect(0, 0, 1000, 30), pixelFont(15));
    QVector<int> widths;
    for (const PlacedReadout &value : line.values)
        widths << value.box.width();
    // The shares 2, 2, 3, 2 and 1 add up to 10, so each is worth 100 of the 1000 pixels.
    QCOMPARE(widths, QVector<int>({200, 200, 300, 200, 100}));
    QCOMPARE(line.values.at(2).text, QStringLiteral("V:10.000 km/s"));
    QCOMPARE(line.font.pixelSize(), 15);
}

// Just too narrow for the units: the values keep their size without them.
void TestReadoutLine::unitsGoBeforeTheFontShrinks()
{
    const QFont font = pixelFont(15);
    // The width returned is the exact limit: a band this wide keeps the units, and one pixel less
    // drops them.
    const int withUnits = readoutWidth(curveLine, font);
    const ReadoutLine line = placeReadout(curveLine, QRect(0, 0, withUnits - 1, 30), font);
    QCOMPARE(line.font.pixelSize(), 15);
    QCOMPARE(line.values.at(0).text, QStringLiteral("H:112.50"));
    QCOMPARE(line.values.at(4).text, QStringLiteral("G:1000"));
    QCOMPARE(placeReadout(curveLine, QRect(0, 0, withUnits, 30), font).values.at(0).text,
             QStringLiteral("H:112.50 m"));
}

// Too narrow for one row: two rows, with the units where they fit; cut
// values where not even the values fit.
void TestReadoutLine::narrowLineTakesTwoRows()
{
    // The first three values stay in the upper row and the last two go to the lower one, which
    // starts at half the band's height, 30 / 2 = 15. The units are back because each row has fewer
    // values to hold.
    const ReadoutLine twoRows = placeReadout(curveLine, QRect(0, 0, 215, 30), pixelFont(15));
    QCOMPARE(twoRows.font.pixelSize(), SmallestReadoutPixelSize);
    QCOMPARE(twoRows.values.at(2).text, QStringLiteral("V:10.000 km/s"));
    QCOMPARE(twoRows.values.at(2).box.top(), 0);
    QCOMPARE(twoRows.values.at(3).text, QStringLiteral("T:-145.0 μs"));
    QCOMPARE(twoRows.values.at(3).box.top(), 15);

    // Even two rows at the smallest size are too narrow here, so the long speed value has to end
    // in an ellipsis.
    const ReadoutLine cut = placeReadout(curveLine, QRect(0, 0, 100, 30), pixelFont(15));
    QVERIFY2(cut.values.at(2).text.endsWith(QChar(0x2026)), qPrintable(cut.values.at(2).text));
}

QTEST_MAIN(TestReadoutLine)
#include "tst_readoutline.moc"
