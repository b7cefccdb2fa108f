/*
 * Supplies file headers to report tests in two steps that can be chained. projectHeader creates a
 * new header and fills it with short values that differ from field to field, so a value shown in
 * the wrong place stands out. fillWithLongTexts then overwrites only the texts of a header the
 * caller owns, leaving its numbers and section statistics as they were.
 */
#ifndef REPORTHEADERFIXTURE_H
#define REPORTHEADERFIXTURE_H

#include "fileheader.h"

#include <QString>

// A cross-hole header with every project text, pile value and section
// statistic that the report's project pages show, each one of its own.
inline FileHeaderPtr projectHeader(int sections = 3, int integrity = 2)
{
    auto header = FileHeaderPtr::create();
    header->setSectionCount(sections);
    header->setProjectName(QStringLiteral("滨江大桥"));
    header->setPourDate(QStringLiteral("2026-10-02"));
    header->setWorkUnit(QStringLiteral("路桥三公司"));
    header->setDetectDate(QStringLiteral("2026-12-01"));
    header->setSupervisoryUnit(QStringLiteral("华建监理"));
    header->setDetectName(QStringLiteral("李工"));
    header->setDetectUnit(QStringLiteral("质检中心"));
    header->setCheckStandard(1);
    header->setAuditName(QStringLiteral("王工"));
    header->setPileNum(QStringLiteral("ZK-7"));
    header->setMachineName(QStringLiteral("HX-3"));
    header->setSectionShape(3);
    header->setStrengthGrade(6);
    header->setPileSize(800);
    // Top, end and measured top differ, and these quarter and half metres are exact as floats, so
    // they read back without rounding.
    header->setPileTopElevation(12.5f);
    header->setPileEndElevation(-20.25f);
    header->setPileTopMeasured(12.75f);
    header->setIntegrity(integrity);
    header->setPileLength(25.5f);
    header->setDetectDepth(30.25f);
    header->setPrintTitle(QStringLiteral("桩基报告"));
    header->setMarginLeft(25);
    header->setMarginRight(20);
    // Each section's values lie one above the previous section's: the speed means are 4.125, 5.125
    // and 6.125 for three sections. With 0 sections no statistics are set.
    for (int s = 0; s < sections; ++s) {
        QuantityStats speed;
        speed.mean = 4.125f + s;
        speed.critical = 3.625f + s;
        header->setQuantityStats(s, QuantitySpeed, speed);
        QuantityStats amplitude;
        amplitude.mean = 101.3f + s;
        amplitude.critical = 95.6f + s;
        header->setQuantityStats(s, QuantityAmplitude, amplitude);
    }
    return header;
}

// Every text of the heads and of the single-pile report as long as its field
// takes: Chinese or English.
inline void fillWithLongTexts(FileHeader *header, bool english)
{
    const QString chinese = QStringLiteral("滨江新区跨江大桥主桥第三标段钻孔灌注桩基础工程质量检测");
    const QString latin = QStringLiteral("Riverside New District Cross-River Bridge Main Span Lot III Bored Piles");
    // Doubled without a separator: 54 characters in Chinese, 142 in English. Fields sharing this
    // text cannot be told apart by it.
    const QString text = (english ? latin : chinese).repeated(2);
    header->setProjectName(text);
    header->setPileNum(english ? QStringLiteral("ZH-12#(K3+250.5 L)-III-SZ20-B")
                               : QStringLiteral("ZH-12#桩(K3+250.5左幅)-Ⅲ区-SZ20-补测"));
    header->setDetectUnit(text);
    header->setMachineName(text);
    // Dates are spelled out with a time of day, unlike the yyyy-MM-dd form in projectHeader.
    header->setDetectDate(english ? QStringLiteral("Tuesday, 1 December 2026, 9:30")
                                  : QStringLiteral("二〇二六年十二月一日上午九时三十分"));
    header->setPourDate(english ? QStringLiteral("Thursday, 2 October 2026, 14:00")
                                : QStringLiteral("二〇二六年十月二日下午二时三十分"));
    header->setWorkUnit(text);
    header->setSupervisoryUnit(text);
    header->setDetectName(text);
    header->setAuditName(text);
    header->setPrintTitle(text);
}

#endif // REPORTHEADERFIXTURE_H
