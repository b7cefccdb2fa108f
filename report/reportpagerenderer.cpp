#include "reportpagerenderer.h"

#include "hvrwordoperation.h"
#include "recordmemory.h"

#include <QPrinter>

ReportPageRenderer::ReportPageRenderer(HvrWordOperation &engine)
    : m_engine(engine)
{
    m_engine.setPageImageGeometry();
    m_image = newPageImage();
    m_image.fill(Qt::white);
    beginPainting();
}

// In memory of its own on huge pages, where the system has them: touched a
// small page at a time, the 15 MB of a new page image cost more than its
// drawing.
QImage ReportPageRenderer::newPageImage() const
{
    const int width = m_engine.pageWidth();
    const int height = m_engine.pageHeight();
    const int bytesPerLine = (width * 3 + 3) / 4 * 4; // as QImage lays out its own
    auto *memory = new std::shared_ptr<void>(RecordMemory::allocate(size_t(bytesPerLine) * size_t(height)));
    return QImage(
        static_cast<uchar *>(memory->get()), width, height, bytesPerLine, QImage::Format_RGB888,
        [](void *held) { delete static_cast<std::shared_ptr<void> *>(held); }, memory);
}

void ReportPageRenderer::beginPainting()
{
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
    m_image = givenBackImage();
    if (m_image.isNull())
        m_image = newPageImage();
    beginPainting();
    return page;
}

void ReportPageRenderer::giveBack(QImage image)
{
    if (!image.isDetached())
        return;
    QMutexLocker lock(&m_givenBackMutex);
    m_givenBack.append(std::move(image));
}

QImage ReportPageRenderer::givenBackImage()
{
    QMutexLocker lock(&m_givenBackMutex);
    return m_givenBack.isEmpty() ? QImage() : m_givenBack.takeLast();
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
