#ifndef REPORTPAGERENDERER_H
#define REPORTPAGERENDERER_H

#include <QImage>
#include <QMutex>
#include <QPainter>
#include <QVector>

#include <functional>

class HvrWordOperation;
class QPrinter;

// Renders report pages without any widget, in any thread: into the page
// image of the export (17 x 21 cm at 300 dpi, 2008 x 2480 px) or onto a
// printer, such as a PDF QPrinter. A page is one call of an engine
// composer, for example
//     [](HvrWordOperation &engine, QPainter *painter) { engine.drawWaveListPage(painter); }
// One engine paints one page at a time: the caller keeps two roads from
// painting with the same engine at once.
class ReportPageRenderer
{
public:
    using Page = std::function<void(HvrWordOperation &engine, QPainter *painter)>;

    // Sets the engine to the page-image geometry and prepares one image and
    // one painter that serve every page painted through this renderer.
    explicit ReportPageRenderer(HvrWordOperation &engine);
    ReportPageRenderer(const ReportPageRenderer &) = delete;
    ReportPageRenderer &operator=(const ReportPageRenderer &) = delete;

    // Paints page over the whole image; the image holds it until the next
    // page is painted.
    const QImage &paintImage(const Page &page);
    const QImage &image() const { return m_image; }
    // Gives the image with the page last painted away, for the caller to
    // keep. The next page is painted into an image given back, or into a new
    // one: a page is painted over the whole image.
    QImage takeImage();
    // Takes an image given away back once its page is written, so that a
    // later page is painted into memory touched before, not into 15 MB the
    // system must clear first. Kept only when nothing else holds it. Any
    // thread.
    void giveBack(QImage image);

    // Pages onto the printer as it is set up (paper, margins, resolution),
    // one sheet each, prepared as print and preview prepare them: the page
    // geometry follows the printer's resolution and every page carries its
    // head band. False when the printer cannot be painted on.
    static bool printPages(HvrWordOperation &engine, QPrinter *printer, const QVector<Page> &pages);

private:
    QImage newPageImage() const;
    void beginPainting();
    // Null when none was given back.
    QImage givenBackImage();

    HvrWordOperation &m_engine;
    QImage m_image;
    QPainter m_painter;
    QMutex m_givenBackMutex;
    QVector<QImage> m_givenBack;
};

#endif // REPORTPAGERENDERER_H
