/*
 * Checks fittedLines(), which picks a font size between two limits and breaks or cuts a text to
 * suit a room. Each data row makes its room from widths and heights measured with the same font,
 * so nothing depends on the pixel counts of one machine's fonts. The test then measures the
 * returned text again in the returned font and compares its lines, size and ellipsis with the
 * row's flags.
 */
#include "fittedfont.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <QtTest>

namespace {

constexpr int Largest = 30;
constexpr int Smallest = 20;

QFont plainFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(Largest);
    return font;
}

// Uses the same family as the font handed to fittedLines(), so a room made from this width holds
// even where the system puts another family in its place.
double widthAt(const QString &text, int pixelSize)
{
    QFont font = plainFont();
    font.setPixelSize(pixelSize);
    return QFontMetricsF(font).horizontalAdvance(text);
}

double lineAt(int pixelSize)
{
    QFont font = plainFont();
    font.setPixelSize(pixelSize);
    return QFontMetricsF(font).height();
}

} // namespace

class TestFittedFont : public QObject
{
    Q_OBJECT

private slots:
    void textStaysInsideItsRoom_data();
    void textStaysInsideItsRoom();
};

void TestFittedFont::textStaysInsideItsRoom_data()
{
    const QString latin = QStringLiteral("Testing Agency: Provincial Quality Inspection Centre");
    const QString chinese = QStringLiteral("检测单位：省建设工程质量检测中心第三分站");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSizeF>("room");
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("smaller");
    QTest::addColumn<bool>("elided");
    // At the largest size this takes two lines and leaves a fifth of a line height for the leading
    // between them, but it does not take a third line.
    const double twoLines = 2.2 * lineAt(Largest);
    // The height is exactly one line: a single line has no leading to add.
    QTest::newRow("fits as it is") << latin << QSizeF(widthAt(latin, Largest) + 1, lineAt(Largest)) << 1 << false
                                   << false;
    // The width suits 25 pixels, between the limits. Two lines at 30 would also fit the height, so
    // this row shows that one smaller line is preferred to a break.
    QTest::newRow("a smaller font") << latin << QSizeF(widthAt(latin, 25) + 1, twoLines) << 1 << true << false;
    // At 20 pixels the line still takes about 20 / 30 = 0.67 of its full width, more than the 0.6
    // given. Shrinking cannot save the single line, so it is broken, and then the full size fits
    // again.
    QTest::newRow("two lines") << latin << QSizeF(0.6 * widthAt(latin, Largest), twoLines) << 2 << false << false;
    QTest::newRow("two lines of Chinese") << chinese << QSizeF(0.6 * widthAt(chinese, Largest), twoLines) << 2
                                          << false << false;
    // Two lines of 0.3 hold at most 0.6 of the text even at the smallest size, so the rest has to
    // go.
    QTest::newRow("two lines, cut short") << latin
                                          << QSizeF(0.3 * widthAt(latin, Smallest), 2.2 * lineAt(Smallest)) << 2
                                          << true << true;
    QTest::newRow("room for one line: cut short") << chinese
                                                  << QSizeF(0.5 * widthAt(chinese, Smallest), lineAt(Smallest) + 1)
                                                  << 1 << true << true;
    QTest::newRow("given lines are kept") << QStringLiteral("Mean\n(km/s)")
                                          << QSizeF(widthAt("(km/s)", 22) + 1, 2 * lineAt(22) + 1) << 2 << true
                                          << false;
    // A translation ending its line in a blank fits as the line does.
    QTest::newRow("a blank ending a line takes no room")
        << QStringLiteral("Spacing: \n1000mm")
        << QSizeF(qMax(widthAt("Spacing:", Smallest), widthAt("1000mm", Smallest)) + 0.5, 2.2 * lineAt(Smallest))
        << 2 << true << false;
    // The room ends inside the number. Cutting where the width runs out would leave a wrong but
    // believable value, so the whole number has to give way to the ellipsis.
    QTest::newRow("a number is not cut")
        << QStringLiteral("Tube Spacing: 1000mm")
        << QSizeF(widthAt("Tube Spacing: 100", Smallest), lineAt(Smallest) + 1) << 1 << true << true;
}

// Never below the smallest size, inside the room's width, on no more lines
// than its height takes, and cut short only where nothing else fits.
void TestFittedFont::textStaysInsideItsRoom()
{
    QFETCH(QString, text);
    QFETCH(QSizeF, room);
    QFETCH(int, lines);
    QFETCH(bool, smaller);
    QFETCH(bool, elided);
    const FittedLines fitted = fittedLines(plainFont(), Largest, Smallest, text, room);
    const int size = fitted.font.pixelSize();
    QVERIFY(size >= Smallest && size <= Largest);
    QCOMPARE(size < Largest, smaller);
    const QStringList drawn = fitted.text.split('\n');
    QCOMPARE(drawn.size(), lines);
    const QFontMetricsF metrics(fitted.font);
    // A painter lays a line out without the blanks that end it.
    for (const QString &line : drawn)
        QVERIFY2(metrics.horizontalAdvance(QString(line).remove(QRegularExpression("\\s+$"))) <= room.width(),
                 qPrintable(line));
    QVERIFY(drawn.size() * metrics.height() + (drawn.size() - 1) * metrics.leading() <= room.height());
    QCOMPARE(drawn.last().endsWith(QChar(0x2026)), elided);
    // Nor does the ellipsis end a number or a word holding one.
    QVERIFY2(!drawn.last().contains(QRegularExpression(QStringLiteral("\\d\\S*\\x{2026}$"))), qPrintable(drawn.last()));
    QCOMPARE(fitted.cut, elided);
    // A break may replace a blank, so both are left out of the comparison; every other character
    // must have survived.
    if (!elided)
        QCOMPARE(QString(fitted.text).remove('\n').remove(' '), QString(text).remove('\n').remove(' '));
}

QTEST_MAIN(TestFittedFont)
#include "tst_fittedfont.moc"
