/*
 * Turns stored codes into display texts and numbers through constant tables, and splits a focus
 * value into its halves. The lookups check the index before reading, so an unknown code yields an
 * empty text or a default, not a read past a table. The tables are constant, so calls share no
 * changing state and need no order.
 */
#include "nametables.h"

#include "settings.h"
#include "tableindex.h"
#include "tmuformat.h"

#include <QCoreApplication>

#include <cstddef>

namespace {

constexpr const char *sectionNames[][MAX_SECTIONS] = {
    {"1-2", "1-3", "2-3", "1-4", "2-4", "3-4"},
    {"A-B", "A-C", "B-C", "A-D", "B-D", "C-D"},
    {"a-b", "a-c", "b-c", "a-d", "b-d", "c-d"},
};

constexpr int sampleSteps[] = {20, 50, 100, 150, 200, 250, 500, 1000};

// Code 0 and unknown codes mean no amplification.
constexpr int gains[] = {1, 2, 4, 8, 10, 20, 40, 80, 100, 200, 400, 800, 1000, 2000, 4000, 8000};

// Only marked for translation here; sectionShapeName() looks up the translation on each call, with
// this text as the key.
constexpr const char *sectionShapeNames[] = {
    QT_TRANSLATE_NOOP("SectionShape", "圆形"),  QT_TRANSLATE_NOOP("SectionShape", "正方形"),
    QT_TRANSLATE_NOOP("SectionShape", "椭圆形"), QT_TRANSLATE_NOOP("SectionShape", "矩形"),
    QT_TRANSLATE_NOOP("SectionShape", "直槽段"),
};

constexpr const char *checkStandardNames[] = {
    "JGJ 106-2014", "JTG/T F81-01-2004", "TB 10218-2008", "CECS 21:2000",
    "DGJ 08-218-2003", "JGJ 106-2003", "DBJ 15-60-2008", "DGJ32/TJ142-2012",
    "JTS 239-2015", "DBJT 15-60-2019", "TB 10218-2019", "JTS237-2017",
    "JTG/T 3512-2020", "JTS240-2020", "DB 32/T 3916-2020", "SJG09-2020",
    "DBJ50 T-156-2012", "ASTM D6760-14",
};

template<typename T, std::size_t N>
T tableValue(const T (&table)[N], int index, T fallback)
{
    return inTable(table, index) ? table[index] : fallback;
}

} // namespace

QString channelPairName(qint32 code)
{
    return sectionName(0, code == 0 ? 0 : 1);
}

QString sectionName(int style, int section)
{
    // The style is checked first because the second check already indexes the table with it.
    if (!inTable(sectionNames, style) || !inTable(sectionNames[style], section))
        return QString();
    return QString::fromLatin1(sectionNames[style][section]);
}

int sampleStepFromCode(int code)
{
    return tableValue(sampleSteps, code, sampleSteps[0]);
}

int gainFromCode(int code)
{
    return tableValue(gains, code, gains[0]);
}

QString sectionShapeName(int shape)
{
    return QCoreApplication::translate("SectionShape", tableValue(sectionShapeNames, shape, sectionShapeNames[0]));
}

QString checkStandardName(int index)
{
    if (inTable(checkStandardNames, index))
        return QString::fromLatin1(checkStandardNames[index]);
    return getLanguage() == QLatin1String("en_US") ? QStringLiteral("ASTM D6760-14")
                                                   : QStringLiteral("JGJ_106_2014");
}

quint16 focusSection(qint64 focus)
{
    // Section 3 with point 7 is stored as 3 * 65536 + 7 = 196615; the shift gives back 3. The
    // value -1 gives 65535 here and in focusWaveIndex(), so test for it before splitting.
    return static_cast<quint16>(static_cast<quint32>(focus) >> 16);
}

quint16 focusWaveIndex(qint64 focus)
{
    return static_cast<quint16>(focus);
}

bool compareIndexedValue(const IndexedValue &a, const IndexedValue &b)
{
    if (a.second != b.second)
        return a.second < b.second;
    // A tie goes to the smaller index: (2, 1.5) comes before (5, 1.5).
    return a.first < b.first;
}
