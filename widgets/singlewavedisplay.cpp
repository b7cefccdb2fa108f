/*
 * Keeps the switches of a single-wave view and draws the lines laid over its wave. A setter stores
 * its value and schedules a repaint on a change, and the draw methods read the stored values. The
 * menu only emits a request for the other display; the type changes when setType is called. A
 * click becomes a threshold in the header, from which the dashed lines are then drawn.
 */
#include "singlewavedisplay.h"

#include "fileheader.h"
#include "modaldialogrunner.h"
#include "storechanged.h"
#include "waveplotscale.h"

#include <QMenu>
#include <QPainter>
#include <QWidget>
#include <QtDebug>

namespace {

double centreOf(const QRectF &plot)
{
    return plot.top() + plot.height() / 2.0;
}

} // namespace

SingleWaveDisplay::SingleWaveDisplay(QWidget *view)
    : QObject(view)
    , m_view(view)
    , m_menus(ModalDialogRunner::shared())
{
}

void SingleWaveDisplay::repaintWhen(bool changed)
{
    if (changed)
        m_view->update();
}

void SingleWaveDisplay::setType(short type)
{
    repaintWhen(storeChanged(&m_type, type));
}

void SingleWaveDisplay::setAmpLineVisible(bool visible)
{
    repaintWhen(storeChanged(&m_ampLineVisible, visible));
}

void SingleWaveDisplay::setThresholdLineVisible(bool visible)
{
    repaintWhen(storeChanged(&m_thresholdLineVisible, visible));
}

QString SingleWaveDisplay::menuText() const
{
    return isSpectrum() ? tr("显示曲线波形") : tr("显示频谱波形");
}

void SingleWaveDisplay::showMenu(const QPoint &globalPos)
{
    // The menu is destroyed on return, so the runner must be done with it by then.
    QMenu menu(m_view);
    connect(menu.addAction(menuText()), SIGNAL(triggered()), this, SLOT(onMenuDispTypeTriggered()));
    m_menus->runMenu(&menu, globalPos);
}

void SingleWaveDisplay::onMenuDispTypeTriggered()
{
    if (isSpectrum())
        emit menuSingleWaveTriggered();
    else
        emit menuSingleFreqTriggered();
}

void SingleWaveDisplay::drawThresholdLines(QPainter *painter, const QRectF &plot, const FileHeader *header,
                                           double ampFactor) const
{
    if (!m_thresholdLineVisible || !header)
        return;
    // A threshold of WaveFullScale at ampFactor 1 puts the lines on the plot's edges. A quarter of
    // it in a plot 200 high at ampFactor 2 gives 0.25 * 200 * 2 / 2 = 50 pixels from the centre.
    const double distance = header->firstArrivalThreshold() * plot.height() * ampFactor / (2.0 * WaveFullScale);
    painter->setPen(QPen(m_thresholdColor, 1, Qt::DashLine));
    for (const double y : {centreOf(plot) - distance, centreOf(plot) + distance})
        painter->drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
}

void SingleWaveDisplay::drawPickLines(QPainter *painter, const QRectF &plot, int count, int timePos,
                                      int ampPos) const
{
    const auto drawPick = [&](int pick, const QColor &color) {
        // This also returns for a count of 0, before the division by count below.
        if (pick < 0 || pick >= count)
            return;
        // Pick 50 of 200 samples in a plot 400 wide that starts at 10 lands at 10 + 50 * 400 / 200
        // = 110.
        const double x = plot.left() + pick * plot.width() / count;
        painter->setPen(QPen(color, 2));
        painter->drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    };
    // Red goes first, so the blue line covers it where both picks fall on the same sample.
    drawPick(timePos, Qt::red);
    if (m_ampLineVisible)
        drawPick(ampPos, Qt::blue);
}

void SingleWaveDisplay::setThresholdAt(FileHeader *header, const QRectF &plot, int y, double ampFactor)
{
    const double centre = centreOf(plot);
    // y grows downwards, so a smaller y lies above the centre.
    if (!header || y >= truncatedToInt(centre))
        return;
    const int threshold = thresholdForHeight(centre - y, plot.height(), ampFactor);
    if (threshold == header->firstArrivalThreshold())
        return;
    // The header is changed before the signal, so that slots reading it find the new threshold.
    header->setFirstArrivalThreshold(threshold);
    qDebug("阈值改变 ... %d", threshold);
    emit firstLimenChanged();
}
