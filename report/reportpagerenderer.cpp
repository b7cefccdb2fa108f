#include "reportpagerenderer.h"

#include "hvrwordoperation.h"

#include <QPrinter>

ReportPageRenderer::ReportPageRenderer(HvrWordOperation &engine)
    : m_engine(engine)
{
    m_engine.setPageImageGeometry();
    beginImage();
}

void ReportPageRenderer::beginImage()
{
    m_image = QImage(m_engine.pageWidth(), m_engine.pageHeight(), QImage::Format_RGB888);
    m_image.fill(Qt::white);
    m_painter.begin(&m_image);
    m_engine.preparePage(&m_painter);
}

const QImage &ReportPageRenderer::paintImage(const Page &page)
{
    page(m_engine, &m_painter);
    return m_image;
}

// An image a painter is active on is copied whole when it is shared: the
// painter lets it go first.
QImage ReportPageRenderer::takeImage()
{
    m_painter.end();
    QImage page = std::move(m_image);
    beginImage();
    return page;
}

bool ReportPageRenderer::printPages(HvrWordOperation &engine, QPrinter *printer, const QVector<Page> &pages)
{
    QPainter painter;
    if (!printer || !painter.begin(printer))
        return false;
    const QRect window = painter.window();
    engine.setResolution(printer->resolution());
    engine.setPageSize(window.width(), window.height());
    engine.preparePrintPage(&painter);
    for (int i = 0; i < pages.size(); ++i) {
        if (i > 0 && !printer->newPage())
            return false;
        pages.at(i)(engine, &painter);
    }
    return painter.end();
}
