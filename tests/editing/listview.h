#ifndef LISTVIEW_H
#define LISTVIEW_H

#include "openfile.h"
#include "pointview.h"
#include "tmuformat.h"
#include "tmugenerator.h"

#include <memory>

// A view of an open cross-hole file of its own with a focus and a
// selection, and nothing to show; it counts its repaints and reloads of the
// information fields.
class ListView : public PointView
{
public:
    OpenFile *openFile() const override { return file.get(); }
    qint64 focusWaveIndex() const override { return focus; }
    void setFocusWaveIndex(qint64 index) override { focus = index; }
    void selectedRange(int *top, int *bottom) override
    {
        *top = selectedTop;
        *bottom = selectedBottom;
    }
    void updateWaveWidget(bool) override { ++repaints; }
    void updateInfoWidget() override { ++infoReloads; }

    std::unique_ptr<OpenFile> file = std::make_unique<OpenFile>(FileKind::CrossHole);
    qint64 focus = 0;
    int selectedTop = NO_VALUE;
    int selectedBottom = NO_VALUE;
    int repaints = 0;
    int infoReloads = 0;

    // A new open file of pointCount analysed points in three sections, with
    // the header it returns.
    FileHeaderPtr openGenerated(int pointCount)
    {
        GeneratorOptions options;
        options.points = pointCount;
        options.sections = 3;
        options.samples = 512;
        options.analysed = true;
        const FileHeaderPtr header(new FileHeader);
        QList<WaveGroupPtr> groups;
        QList<WaveAnalyzeInfoPtr> points;
        TmuGenerator(options).build(header.data(), &groups, &points);
        file = std::make_unique<OpenFile>(FileKind::CrossHole);
        file->setGroups(groups);
        file->setPoints(points);
        file->setHeader(header);
        return header;
    }

    // A new open file of kind with the header and the records of source,
    // which may be the view's own file.
    void openCopy(const OpenFile &source, FileKind kind)
    {
        auto copy = std::make_unique<OpenFile>(kind);
        copy->setGroups(source.groups());
        copy->setPoints(source.points());
        copy->setHeader(source.header());
        file = std::move(copy);
    }
};

#endif // LISTVIEW_H
