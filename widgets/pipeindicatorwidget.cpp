#include "pipeindicatorwidget.h"

#include "sectionrules.h"

#include <QPainter>

#include <array>

namespace {

struct PipeLegendEntry
{
    const char *name;
    QColor color;
};

// In the colours the 3D view draws the tubes with.
const std::array<PipeLegendEntry, 4> &legendEntries()
{
    static const std::array<PipeLegendEntry, 4> entries = {{
        {QT_TRANSLATE_NOOP("PipeIndicatorWidget", "管1"), QColor(Qt::red)},
        {QT_TRANSLATE_NOOP("PipeIndicatorWidget", "管2"), QColor(Qt::green)},
        {QT_TRANSLATE_NOOP("PipeIndicatorWidget", "管3"), QColor(Qt::blue)},
        {QT_TRANSLATE_NOOP("PipeIndicatorWidget", "管4"), QColor(255, 0, 255)},
    }};
    return entries;
}

constexpr int lineLeft = 20;
constexpr int lineRight = 140;
constexpr int textLeft = 160;
constexpr int firstLineY = 30;
constexpr int textBaselineOffset = 5;
constexpr int entrySpacing = 30;
constexpr int penWidth = 5;
constexpr int fontPixelSize = 12;

} // namespace

PipeIndicatorWidget::PipeIndicatorWidget(QWidget *parent)
    : QWidget(parent)
{
}

void PipeIndicatorWidget::setSectionCount(int sectionCount)
{
    m_iSectionCount = sectionCount;
}

int PipeIndicatorWidget::sectionCount() const
{
    return m_iSectionCount;
}

int PipeIndicatorWidget::pipeCount() const
{
    return tubeCountOf(m_iSectionCount);
}

// The names stand whole in a narrow legend (a small window, a longer
// language): they move left, as far as the right margin keeps them in, and
// the lines end the usual gap before them.
void PipeIndicatorWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QFont font = painter.font();
    font.setPixelSize(fontPixelSize);
    painter.setFont(font);

    int nameWidth = 0;
    for (int k = 0; k < pipeCount(); ++k)
        nameWidth = qMax(nameWidth, painter.fontMetrics().horizontalAdvance(tr(legendEntries().at(size_t(k)).name)));
    const int nameLeft = qMax(lineLeft, qMin(textLeft, width() - lineLeft - nameWidth));
    const int lineEnd = qMax(lineLeft, qMin(lineRight, nameLeft - (textLeft - lineRight)));
    for (int k = 0; k < pipeCount(); ++k) {
        const PipeLegendEntry &entry = legendEntries().at(size_t(k));
        const int y = firstLineY + entrySpacing * k;
        painter.setPen(QPen(entry.color, penWidth));
        painter.drawLine(lineLeft, y, lineEnd, y);
        painter.drawText(nameLeft, y + textBaselineOffset, tr(entry.name));
    }
}
