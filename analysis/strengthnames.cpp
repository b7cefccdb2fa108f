/*
 * Turns the integer codes of a strength test into display text by indexing constant arrays. Angle,
 * method and face names go through translatedName, which returns the Chinese source text or its
 * translation; grade and class names go through plainName, which does not translate. The overloads
 * without a language forward to the ones that take it. No state is kept, so the functions can be
 * called in any order.
 */
#include "strengthnames.h"

#include "strengthtables.h"
#include "tableindex.h"

#include <QCoreApplication>

#include <cstddef>

namespace {

// Must stay in the same order as testAngleNames, since one index reads both.
constexpr int testAngleDegrees[TestAngleCount] = {90, 60, 45, 30, 0, -30, -45, -60, -90};

constexpr const char *testAngleNames[TestAngleCount] = {
    "+90°", "+60°", "+45°", "+30°", QT_TRANSLATE_NOOP("QObject", "水平"), "-30°", "-45°", "-60°", "-90°",
};
constexpr const char *testMethodNames[] = {
    QT_TRANSLATE_NOOP("QObject", "对测"),
    QT_TRANSLATE_NOOP("QObject", "平测"),
    QT_TRANSLATE_NOOP("QObject", "角测"),
};
constexpr const char *testSideNames[TestFaceCount] = {
    QT_TRANSLATE_NOOP("QObject", "顶面"),
    QT_TRANSLATE_NOOP("QObject", "底面"),
    QT_TRANSLATE_NOOP("QObject", "侧面"),
};
constexpr const char *strengthGradeNames[] = {
    "C10", "C15", "C20", "C25", "C30", "C35", "C40", "C45", "C50", "C55", "C60", "C65", "C70", "C75", "C80",
};
constexpr const char *integrityClassNames[] = {"I", "II", "III", "IV"};

// N is deduced from the array, so the range check follows a table that gains or loses entries.
template <std::size_t N>
QString translatedName(const char *const (&names)[N], int index, NameLanguage language)
{
    if (!inTable(names, index))
        return QStringLiteral(" ");
    // The Chinese text is also the translation key: an entry reworded here without its translation
    // is shown in Chinese in every interface language.
    return language == NameLanguage::Chinese ? QString::fromUtf8(names[index])
                                             : QCoreApplication::translate("QObject", names[index]);
}

template <std::size_t N>
QString plainName(const char *const (&names)[N], int index)
{
    return inTable(names, index) ? QString::fromLatin1(names[index]) : QString();
}

} // namespace

QString strengthStandardTitle(int standard)
{
    return isCecs2020(standard) ? QStringLiteral("超声波回弹综合法检测混凝土抗压强度技术规程CECS02-2020")
                                : QStringLiteral("超声波回弹综合法检测混凝土抗压强度技术规程CECS02-2005");
}

int testAngleValue(int angleIndex)
{
    // The fallback 0 is also the value of the horizontal index 4, so a caller cannot tell the two
    // apart.
    return inTable(testAngleDegrees, angleIndex) ? testAngleDegrees[angleIndex] : 0;
}

QString testAngleName(int angleIndex, NameLanguage language)
{
    return translatedName(testAngleNames, angleIndex, language);
}

QString testMethodName(int method, NameLanguage language)
{
    return translatedName(testMethodNames, method, language);
}

QString testSideName(int face, NameLanguage language)
{
    return translatedName(testSideNames, face, language);
}

QString testAngleName(int angleIndex)
{
    return testAngleName(angleIndex, NameLanguage::Interface);
}

QString testMethodName(int method)
{
    return testMethodName(method, NameLanguage::Interface);
}

QString testSideName(int face)
{
    return testSideName(face, NameLanguage::Interface);
}

QString strengthGradeName(int grade)
{
    return plainName(strengthGradeNames, grade);
}

QString integrityClassName(int integrityClass)
{
    return plainName(integrityClassNames, integrityClass);
}
