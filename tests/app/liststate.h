/*
 * Takes snapshots of an open file's points, groups and parts of its header, so that a test can
 * compare the state before and after an edit. ListState clears the change marks and adds section
 * settings and depths, while PageBytes keeps the marks and takes just the statistics from the
 * header. Both are filled by their static of(), which copies the bytes, so later edits leave a
 * snapshot as it was. compareStates checks two ListStates part by part to name the first
 * difference.
 */
#ifndef LISTSTATE_H
#define LISTSTATE_H

#include "fileheader.h"
#include "openfile.h"

#include <QByteArray>
#include <QVector>
#include <QtTest>

// What a list edit changes in an open cross-hole or single-hole file and its
// undo must give back; the change marks left out.
struct ListState
{
    // Byte offsets into the file header, with each end excluded: 788 to 932 is 144 bytes. They
    // must follow the header's layout, since nothing here checks them against it.
    static constexpr int SectionSettingsBegin = 788; // calibration .. time correction
    static constexpr int SectionSettingsEnd = 932;
    static constexpr int SectionSettingsFBegin = 1024; // reserved floats and tube distances
    static constexpr int SectionSettingsFEnd = 1072;
    static constexpr int StatisticsBegin = 1260;
    static constexpr int StatisticsEnd = 1260 + 6 * 196;

    QVector<QByteArray> points;
    QVector<QByteArray> groups;
    QByteArray sectionSettings;
    QByteArray statistics;
    QVector<float> headerDepths; // detect depth, end depth, pile length

    // Copies the raw memory of the record, so any padding is compared too and a pointer would be
    // compared by address.
    template <typename Record>
    static QByteArray bytesOf(const Record &record)
    {
        return QByteArray(reinterpret_cast<const char *>(&record), int(sizeof(Record)));
    }

    static ListState of(const OpenFile &file, const FileHeader &header)
    {
        ListState result;
        for (int i = 0; i < file.pointCount(); ++i) {
            // A copy, so that clearing the mark leaves the open file untouched.
            WaveAnalyzeInfo point = *file.pointAt(i);
            point.modified = 0;
            result.points.append(bytesOf(point));
            result.groups.append(bytesOf(*file.groupAt(i)));
        }
        const QByteArray bytes(header.data(), FILE_HEAD_SIZE);
        // The two ranges are joined without the bytes 932 to 1023 between them, giving 144 + 48 =
        // 192 bytes.
        result.sectionSettings = bytes.mid(SectionSettingsBegin, SectionSettingsEnd - SectionSettingsBegin)
                                 + bytes.mid(SectionSettingsFBegin, SectionSettingsFEnd - SectionSettingsFBegin);
        result.statistics = bytes.mid(StatisticsBegin, StatisticsEnd - StatisticsBegin);
        result.headerDepths = {header.detectDepth(), header.endDepth(), header.pileLength()};
        return result;
    }

    bool operator==(const ListState &other) const
    {
        return points == other.points && groups == other.groups && sectionSettings == other.sectionSettings
               && statistics == other.statistics && headerDepths == other.headerDepths;
    }
};

// Every byte of the records, change marks included, and the statistics.
struct PageBytes
{
    QVector<QByteArray> points;
    QVector<QByteArray> groups;
    QByteArray statistics;

    static PageBytes of(const OpenFile &file, const FileHeader &header)
    {
        PageBytes result;
        for (int i = 0; i < file.pointCount(); ++i) {
            result.points << ListState::bytesOf(*file.pointAt(i));
            result.groups << ListState::bytesOf(*file.groupAt(i));
        }
        result.statistics =
            QByteArray(header.data() + ListState::StatisticsBegin, ListState::StatisticsEnd - ListState::StatisticsBegin);
        return result;
    }

    bool operator==(const PageBytes &other) const
    {
        return points == other.points && groups == other.groups && statistics == other.statistics;
    }
};

// Says which record differs first.
inline void compareStates(const ListState &actual, const ListState &expected)
{
    // The sizes come first because the loop indexes both lists by the expected count. A failed
    // check returns from this function but not from the calling test.
    QCOMPARE(actual.points.size(), expected.points.size());
    QCOMPARE(actual.groups.size(), expected.groups.size());
    for (int i = 0; i < expected.points.size(); ++i) {
        QVERIFY2(actual.points.at(i) == expected.points.at(i), qPrintable(QStringLiteral("point %1").arg(i)));
        QVERIFY2(actual.groups.at(i) == expected.groups.at(i), qPrintable(QStringLiteral("group %1").arg(i)));
    }
    QVERIFY(actual.sectionSettings == expected.sectionSettings);
    QVERIFY(actual.statistics == expected.statistics);
    QCOMPARE(actual.headerDepths, expected.headerDepths);
}

#endif // LISTSTATE_H
