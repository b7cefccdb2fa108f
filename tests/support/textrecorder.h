#ifndef TEXTRECORDER_H
#define TEXTRECORDER_H

#include <QPaintDevice>
#include <QPolygonF>
#include <QRectF>
#include <QSize>
#include <QStringList>
#include <QVector>

#include <memory>

// A paint device of the given size at 96 dpi that draws nothing and keeps
// every text painted on it, in device pixels: where its baseline starts and
// ends, the top and bottom of its font's line, its font's pixel size, the
// bounds of its glyphs' ink and the clip it was painted under. It also keeps
// the lines and polylines painted and where images were put.
class TextRecorder : public QPaintDevice
{
public:
    struct Text
    {
        QString text;
        double left = 0.0;
        double right = 0.0;
        double baseline = 0.0;
        double top = 0.0;
        double bottom = 0.0;
        double pixelSize = 0.0;
        QRectF ink;
        bool clipped = false;
        QRectF clip;
    };

    // The part source of an image drawn stretched into target.
    struct Image
    {
        QRectF target;
        QRectF source;
    };

    explicit TextRecorder(const QSize &size);
    ~TextRecorder() override;

    QPaintEngine *paintEngine() const override;
    const QVector<Text> &texts() const;
    QStringList strings() const;
    // Every line (two points) and polyline, in device pixels.
    const QVector<QPolygonF> &polylines() const;
    const QVector<Image> &images() const;
    // The texts whose baseline lies above maxBaseline, row by row (one
    // baseline each) from the left.
    QVector<Text> rowsAbove(double maxBaseline) const;
    // The first of such rows that reaches out of left..right or over the text
    // before it on its row; empty when none does.
    static QString misplaced(const QVector<Text> &rows, double left, double right);

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Engine;
    QSize m_size;
    std::unique_ptr<Engine> m_engine;
};

#endif // TEXTRECORDER_H
