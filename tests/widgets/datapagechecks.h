#ifndef DATAPAGECHECKS_H
#define DATAPAGECHECKS_H

#include "fileheader.h"
#include "wavegroup.h"
#include "waveanalyzeinfo.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// Checks that the data pages share.

// Opening an existing file goes through the page's file list, which reports
// the file's folder and full path through the page's selectedFile.
template <typename Page>
void checkOpenFileEmitsSelectedFile(const QString &fileName)
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(fileName);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    Page page;
    QSignalSpy spy(&page, &Page::selectedFile);
    page.openFile(path);

    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), dir.path());
    QCOMPARE(spy.at(0).at(1).toString(), path);
}

// Points in file order, depth depthStep mm * (slot + 1), each put in front as
// the opening road of the point pages does.
template <typename Page>
void prependPoints(Page &page, int count, int depthStep)
{
    for (int slot = 0; slot < count; ++slot) {
        auto point = WaveAnalyzeInfoPtr::create();
        point->depth = depthStep * (slot + 1);
        auto group = WaveGroupPtr::create();
        group->depth = point->depth;
        page.prependWaveGroup(group);
        page.prependWaveData(point);
    }
}

// The columns of a point page's isModified table: whether the page gets a
// header, the header's change byte, the number of points, the marked point
// (-1 none) and the result.
inline void addPointPageModifiedColumns()
{
    QTest::addColumn<bool>("withHeader");
    QTest::addColumn<int>("headerChanged");
    QTest::addColumn<int>("pointCount");
    QTest::addColumn<int>("modifiedPoint");
    QTest::addColumn<int>("expected");
}

// Fills the page as the current row of that table says.
template <typename Page>
void fillPointPageForModifiedRow(Page &page, int depthStep)
{
    QFETCH(bool, withHeader);
    QFETCH(int, headerChanged);
    QFETCH(int, pointCount);
    QFETCH(int, modifiedPoint);

    if (withHeader) {
        auto header = FileHeaderPtr::create();
        header->setHeaderChanged(quint8(headerChanged));
        page.setFileHeader(header);
    }
    prependPoints(page, pointCount, depthStep);
    if (modifiedPoint >= 0)
        page.waveDataAt(modifiedPoint)->modified = 1;
}

#endif // DATAPAGECHECKS_H
