/*
 * Turns painting into lists of records instead of pixels. A QPainter opened on a TextRecorder gets
 * its Engine, which follows transform and clip in updateState and maps the texts, polylines and
 * image targets it is handed to device pixels before storing them. The recorder's accessors read
 * these lists, which keep growing over several paintings because begin clears nothing. rowsAbove
 * brings texts into the order that misplaced needs to find overlaps.
 */
#include "textrecorder.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainterPath>
#include <QRegion>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <utility>

// The painter hands texts over in its own coordinates with the transform
// of the moment in the state; each clip comes with the transform it was set
// under, and a restore replays the clips of the state it goes back to.
class TextRecorder::Engine : public QPaintEngine
{
public:
    // Images come as the painter was given them, not scaled to their target.
    Engine()
        : QPaintEngine(PixmapTransform)
    {
    }

    QVector<Text> texts;
    QVector<QPolygonF> polylines;
    QVector<Image> images;

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &state) override
    {
        // The transform is taken over first, because a clip arriving in the same update is given
        // in the coordinates of the new transform.
        if (state.state() & DirtyTransform)
            m_transform = state.transform();
        if (state.state() & DirtyClipPath)
            clip(state.clipOperation(), m_transform.map(state.clipPath()).boundingRect());
        if (state.state() & DirtyClipRegion)
            clip(state.clipOperation(), m_transform.mapRect(QRectF(state.clipRegion().boundingRect())));
        // This comes last because clip() sets m_clipEnabled as well, and an explicit switch in the
        // same update has to win.
        if (state.state() & DirtyClipEnabled)
            m_clipEnabled = state.isClipEnabled();
    }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawPolygon(const QPointF *points, int count, PolygonDrawMode mode) override
    {
        // Lines end up here too, since QPaintEngine passes each on as a polyline of two points.
        // Filled polygons are dropped.
        if (mode == PolylineMode)
            polylines.append(m_transform.map(QPolygonF(QVector<QPointF>(points, points + count))));
    }
    void drawImage(const QRectF &target, const QImage &, const QRectF &source, Qt::ImageConversionFlags) override
    {
        images.append({m_transform.mapRect(target), source});
    }
    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        const QFontMetricsF metrics(item.font());
        // The determinant is the factor for areas, so its root is the one for lengths: scaling by
        // 2 both ways gives 4 and then 2. The absolute value covers mirrored painting.
        const double scale = std::sqrt(std::abs(m_transform.determinant()));
        const QPointF start = m_transform.map(p);
        const QPointF end = m_transform.map(p + QPointF(item.width(), 0));
        const QRectF ink = m_transform.mapRect(inkOf(metrics, item.text()).translated(p));
        // Top and bottom are measured straight up and down from the baseline, which suits text
        // that is not rotated. The clip rectangle is stored even when the flag before it is false,
        // so the flag has to be read first.
        texts.append({item.text(), start.x(), end.x(), start.y(), start.y() - metrics.ascent() * scale,
                      start.y() + metrics.descent() * scale, item.font().pixelSize() * scale, ink,
                      m_clipped && m_clipEnabled, m_clip});
    }
    Type type() const override { return User; }

private:
    // The ink from the pen: from the first glyph's to the last glyph's after
    // the advances before it. The bounds of the whole text would add the
    // extra width of glyphs emboldened by the font engine to every advance.
    static QRectF inkOf(const QFontMetricsF &metrics, const QString &text)
    {
        const QRectF whole = metrics.tightBoundingRect(text);
        // An empty text has no first or last character for the at() calls below.
        if (text.isEmpty())
            return whole;
        // A surrogate pair is one character in two code units, so it is cut out whole at either
        // end.
        const QString last = text.right(text.at(text.size() - 1).isLowSurrogate() ? 2 : 1);
        const double left = metrics.tightBoundingRect(text.left(text.at(0).isHighSurrogate() ? 2 : 1)).left();
        // If the characters before the last advance by 20 and the ink of the last ends 6 from its
        // own pen position, the ink ends at 26.
        const double right = metrics.horizontalAdvance(text.left(text.size() - last.size()))
            + metrics.tightBoundingRect(last).right();
        return QRectF(QPointF(left, whole.top()), QPointF(right, whole.bottom()));
    }

    // Clips are kept as bounding rectangles, so one of another shape is recorded larger than it
    // is. Intersecting while no clip is in force starts from the new area, since m_clip may then
    // hold nothing or a leftover.
    void clip(Qt::ClipOperation operation, const QRectF &area)
    {
        if (operation == Qt::IntersectClip && m_clipped)
            m_clip &= area;
        else
            m_clip = area;
        m_clipped = operation != Qt::NoClip;
        m_clipEnabled = m_clipped;
    }

    QTransform m_transform;
    QRectF m_clip;
    bool m_clipped = false;
    bool m_clipEnabled = false;
};

TextRecorder::TextRecorder(const QSize &size)
    : m_size(size)
    , m_engine(std::make_unique<Engine>())
{
}

// Defined here, where Engine is complete, because unique_ptr needs the full type to delete it.
TextRecorder::~TextRecorder() = default;

// The recorder keeps ownership of the engine; the painter merely borrows it.
QPaintEngine *TextRecorder::paintEngine() const
{
    return m_engine.get();
}

const QVector<TextRecorder::Text> &TextRecorder::texts() const
{
    return m_engine->texts;
}

const QVector<QPolygonF> &TextRecorder::polylines() const
{
    return m_engine->polylines;
}

const QVector<TextRecorder::Image> &TextRecorder::images() const
{
    return m_engine->images;
}

QStringList TextRecorder::strings() const
{
    QStringList list;
    for (const Text &text : m_engine->texts)
        list << text.text;
    return list;
}

QVector<TextRecorder::Text> TextRecorder::rowsAbove(double maxBaseline) const
{
    QVector<Text> rows;
    for (const Text &text : m_engine->texts) {
        if (text.baseline < maxBaseline)
            rows << text;
    }
    // Rows form by exactly equal baselines, then run from the left. misplaced compares neighbours
    // alone, so it depends on this order.
    std::sort(rows.begin(), rows.end(), [](const Text &a, const Text &b) {
        return std::make_pair(a.baseline, a.left) < std::make_pair(b.baseline, b.left);
    });
    return rows;
}

QString TextRecorder::misplaced(const QVector<Text> &rows, double left, double right)
{
    for (int i = 0; i < rows.size(); ++i) {
        const Text &text = rows.at(i);
        // Half a pixel of overlap is tolerated: after a text ending at 100.5, one starting at 100
        // passes, but after 100.6 it does not.
        const bool overlaps = i > 0 && rows.at(i - 1).baseline == text.baseline && rows.at(i - 1).right > text.left + 0.5;
        if (text.left < left || text.right > right || overlaps)
            return text.text;
    }
    return QString();
}

int TextRecorder::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return m_size.width();
    case PdmHeight:
        return m_size.height();
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return 96;
    // Qt expects this ratio as a fixed-point number, so returning the bare scale factor means a
    // ratio of 1.
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    default:
        return 1;
    }
}
