/*
 * Supplies strength view tests with a header and regions to feed into a view, and a guard that
 * collects Qt's connection warnings. A test builds the fixture, adjusts header or regions, and
 * then calls feed().
 */
#ifndef STRENGTHFIXTURE_H
#define STRENGTHFIXTURE_H

#include "fileheader.h"
#include "waveanalyzeinfo.h"

#include <QList>
#include <QStringList>
#include <QtTest>

// Test regions of a strength file as the views get them.
struct StrengthFixture
{
    explicit StrengthFixture(int regionCount, int standard = 0)
        : header(FileHeaderPtr::create())
    {
        header->setCheckStandard(standard);
        header->setWaveCount(regionCount);
        header->setSampleInterval(1);
        for (int i = 0; i < regionCount; ++i) {
            auto region = WaveAnalyzeInfoPtr::create(WaveAnalyzeInfo::StrengthRecord);
            region->sampleCount = 1024;
            region->sampleInterval = 0.1f;
            regions.append(region);
        }
    }

    // Readings 30.0, 31.0, ... of region, all valid.
    void setReadings(int region, int count)
    {
        for (int index = 0; index < count; ++index) {
            regions.at(region)->setRebound(index, 30.0f + float(index));
            regions.at(region)->setReboundValid(index, 1);
        }
    }

    template <typename View>
    void feed(View *view) const
    {
        view->setFileHeader(header);
        // The view receives shared pointers to the fixture's regions, set up beforehand by the
        // test.
        for (const WaveAnalyzeInfoPtr &region : regions)
            view->appendWaveData(region);
    }

    FileHeaderPtr header;
    QList<WaveAnalyzeInfoPtr> regions;
};

// Fails a test on the warning Qt writes for a connection it could not make.
class ConnectWarningGuard
{
public:
    // Keep one guard alive at a time, because s_previous is a single static slot.
    ConnectWarningGuard() { s_previous = qInstallMessageHandler(&ConnectWarningGuard::handle); }
    ~ConnectWarningGuard() { qInstallMessageHandler(s_previous); }
    ConnectWarningGuard(const ConnectWarningGuard &) = delete;
    ConnectWarningGuard &operator=(const ConnectWarningGuard &) = delete;

    // The list outlives the guard and is not emptied by it, so warnings from an earlier guard
    // remain until a test clears them.
    static QStringList &warnings()
    {
        static QStringList list;
        return list;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (type == QtWarningMsg && message.contains(QLatin1String("QObject::connect")))
            warnings().append(message);
        // Messages still reach the earlier handler. The pointer is null until the constructor's
        // assignment is done, so a message in that moment is not passed on.
        if (s_previous)
            s_previous(type, context, message);
    }

    static inline QtMessageHandler s_previous = nullptr;
};

#endif // STRENGTHFIXTURE_H
