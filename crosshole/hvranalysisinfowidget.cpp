/*
 * Shows one section's figures in a grid of bordered labels. The labels are created once; a paint
 * that has a section, points and a header writes their texts anew and then looks for the font size
 * at which they fit. A resize repeats only the fitting, on the texts already there. The size in
 * use is remembered in m_textPixelSize and the style sheet replaced only when it changes, because
 * fitting also runs inside a paint.
 */
#include "hvranalysisinfowidget.h"

#include "fittedfont.h"
#include "nametables.h"
#include "sectioncurves.h"
#include "valuetext.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>

#include <iterator>
#include <numeric>

namespace {

constexpr int LargestPixelSize = 12;
// Texts are not shrunk below this, even where a cell is still too narrow for them.
constexpr int SmallestPixelSize = 8;
// The names column is wider than the three value columns.
constexpr int ColumnStretches[] = {4, 3, 3, 3};
// A label's border and the room its text keeps from it.
constexpr int LabelFrame = 4;

QString labelStyle(int pixelSize)
{
    // Set on the whole widget, the QLabel selector reaches every label in the grid. The size is in
    // pixels, the unit in which fitTextSize() measures.
    return QStringLiteral("QLabel{border-radius:0px; border:1px solid rgb(0, 0, 0); "
                          "font-size:%1px; font-family:\"Microsoft YaHei\";}")
        .arg(pixelSize);
}

// The section's two tube labels joined by " - "; naming styles other than the
// digits (0) and the capitals (1) use small letters.
QString sectionLabel(int pipeNameStyle, int section)
{
    const int style = (pipeNameStyle == 0 || pipeNameStyle == 1) ? pipeNameStyle : 2;
    // The spaces are added afterwards: a name such as 1-2 becomes 1 - 2.
    return sectionName(style, section).replace(QLatin1Char('-'), QStringLiteral(" - "));
}

// A point value after its label, with its unit; the label alone where the
// value was never computed.
QString pointValueText(const char *label, float stored, int decimals, const QString &unit, double divisor = 1.0)
{
    // An empty text marks a value never computed, and then the unit is dropped too. A stored speed
    // of 4215 with 3 decimals and a divisor of 1000 gives "V: 4.215km/s".
    const QString value = valueText(stored, decimals, divisor);
    return QLatin1String(label) + (value.isEmpty() ? value : value + unit);
}

} // namespace

HvrAnalysisInfoWidget::HvrAnalysisInfoWidget(QWidget *parent)
    : HvrAnalysisWidgetBse(parent)
{
    setupUi();
}

void HvrAnalysisInfoWidget::setupUi()
{
    m_pGridLayout = new QGridLayout(this);
    m_pGridLayout->setSpacing(0);
    m_pGridLayout->setContentsMargins(2, 2, 4, 2);
    // The stretches add up to 13, and fitTextSize() derives the cell widths from the same array,
    // so layout and fitting change together.
    for (int column = 0; column < int(std::size(ColumnStretches)); ++column)
        m_pGridLayout->setColumnStretch(column, ColumnStretches[column]);
    setStyleSheet(labelStyle(m_textPixelSize));

    m_pLabelSectionName = addLabel("labelSectionName", 0, 0, 4);
    m_pLabelSectionName->setAlignment(Qt::AlignCenter);
    // The focused point's values take two rows, so that six sections side
    // by side still show them whole.
    m_pLabelRealDepth = addLabel("labelRealDepth", 1, 0, 2);
    m_pLabelRealTime = addLabel("labelRealTime", 1, 2, 2);
    m_pLabelRealSpeed = addLabel("labelRealSpeed", 2, 0, 2);
    m_pLabelRealAmp = addLabel("labelRealAmp", 2, 2, 2);
    m_pLabelPileSpeed = addLabel("labelPileSpeed", 3, 0, 2);
    m_pLabelPileAmp = addLabel("labelPileAmp", 3, 2, 2);
    // The empty corner above the names column; it is given no text and only completes the frame of
    // the table.
    m_pLabelNull = addLabel("labelNull", 4, 0);
    m_pLabelAveName = addLabel("labelAveName", 4, 1);
    m_pLabelDeviationName = addLabel("labelDeviationName", 4, 2);
    m_pLabelCriteriaName = addLabel("labelCriteriaName", 4, 3);
    m_pLabelSpeedName = addLabel("labelSpeedName", 5, 0);
    m_pLabelAveSpeed = addLabel("labelAveSpeed", 5, 1);
    m_pLabelDeviSpeed = addLabel("labelDeviSpeed", 5, 2);
    m_pLabelCriSpeed = addLabel("labelCriSpeed", 5, 3);
    m_pLabelAmpName = addLabel("labelAmpName", 6, 0);
    m_pLabelAveAmp = addLabel("labelAveAmp", 6, 1);
    m_pLabelDeviAmp = addLabel("labelDeviAmp", 6, 2);
    m_pLabelCriAmp = addLabel("labelCriAmp", 6, 3);
}

QLabel *HvrAnalysisInfoWidget::addLabel(const char *objectName, int row, int column, int columnSpan)
{
    auto *label = new QLabel(this);
    label->setObjectName(QLatin1String(objectName));
    // The columns share the width by their stretches, whatever the texts.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_pGridLayout->addWidget(label, row, column, 1, columnSpan);
    return label;
}

void HvrAnalysisInfoWidget::resizeEvent(QResizeEvent *event)
{
    HvrAnalysisWidgetBse::resizeEvent(event);
    // The cell widths have changed but the texts have not, so fitting alone is enough.
    fitTextSize();
}

// Six sections side by side leave each grid little room: the texts take the
// largest size up to 12 px at which every one fits its cell.
void HvrAnalysisInfoWidget::fitTextSize()
{
    const QMargins margins = m_pGridLayout->contentsMargins();
    const double width = contentsRect().width() - margins.left() - margins.right();
    const int stretchSum = std::accumulate(std::begin(ColumnStretches), std::end(ColumnStretches), 0);
    QVector<FittedText> texts;
    for (int index = 0; index < m_pGridLayout->count(); ++index) {
        const auto *label = qobject_cast<QLabel *>(m_pGridLayout->itemAt(index)->widget());
        int row = 0;
        int column = 0;
        int rowSpan = 0;
        int columnSpan = 0;
        m_pGridLayout->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        // A label may span columns, so its share is the sum of their stretches. With 260 pixels to
        // divide, a label over the first two columns gets 260 * 7 / 13 - 4 = 136, and one in a
        // single value column 260 * 3 / 13 - 4 = 56.
        const int stretch = std::accumulate(ColumnStretches + column, ColumnStretches + column + columnSpan, 0);
        // The height allowed is 48 pixels, four times the largest font size, so that in practice
        // the width decides.
        if (label)
            texts.append({label->text(), QSizeF(width * stretch / stretchSum - LabelFrame, LargestPixelSize * 4)});
    }
    // Taken from a label and not from this widget, so that the texts are measured in the family
    // the style sheet gives the labels.
    QFont font = m_pLabelSectionName->font();
    const int size = qMax(fittedFont(font, LargestPixelSize, texts).pixelSize(), SmallestPixelSize);
    // Setting a style sheet causes a repaint, and the repaint comes back here. Without this return
    // each paint would bring on the next.
    if (size == m_textPixelSize)
        return;
    m_textPixelSize = size;
    setStyleSheet(labelStyle(size));
}

void HvrAnalysisInfoWidget::paintEvent(QPaintEvent *)
{
    if (section() == NO_VALUE || isEmpty() || !header())
        return;
    QPainter painter(this);
    // Child widgets are painted after their parent, so the white lies beneath the labels.
    painter.fillRect(rect(), Qt::white);
    refreshTexts();
}

void HvrAnalysisInfoWidget::refreshTexts()
{
    m_pLabelSectionName->setText(sectionLabel(header()->pipeNameStyle(), section()));
    refreshPointTexts();
    // The whole-pile means are formatted directly and not through valueText(), so a number stands
    // here in every case.
    m_pLabelPileSpeed->setText(tr("整桩声速: ") + QString::number(wholePileMean(*header(), QuantitySpeed), 'f', 3)
                               + tr("km/s"));
    m_pLabelPileAmp->setText(tr("整桩波幅: ") + QString::number(wholePileMean(*header(), QuantityAmplitude), 'f', 1)
                             + tr("dB"));
    m_pLabelAveName->setText(tr("平均值"));
    m_pLabelDeviationName->setText(tr("标准差"));
    m_pLabelCriteriaName->setText(tr("判据值"));
    m_pLabelSpeedName->setText(tr("声速(km/s)"));
    m_pLabelAmpName->setText(tr("波幅(dB)"));
    refreshStatisticsTexts();
    // Has to come last, since it measures the texts that the labels hold at this moment.
    fitTextSize();
}

void HvrAnalysisInfoWidget::refreshPointTexts()
{
    const WaveAnalyzeInfoPtr &point = focusedWaveData();
    const int s = section();
    // Without a focused point the four values are cleared, so those of an earlier focus do not
    // linger. The range check also keeps an invalid section from reaching shownResult().
    if (!point || s < 0 || s >= MAX_SECTIONS) {
        for (QLabel *label : {m_pLabelRealDepth, m_pLabelRealTime, m_pLabelRealSpeed, m_pLabelRealAmp})
            label->clear();
        return;
    }
    m_pLabelRealDepth->setText(QString::asprintf("H: %.2fm", point->depth / 1000.0));
    m_pLabelRealTime->setText(pointValueText("T: ", point->shownResult(s, QuantityTime), 1, QStringLiteral("μs")));
    // Point speeds are divided by 1000 for km/s, while the section's statistics are printed as
    // they are stored.
    m_pLabelRealSpeed->setText(
        pointValueText("V: ", point->shownResult(s, QuantitySpeed), 3, QStringLiteral("km/s"), 1000.0));
    m_pLabelRealAmp->setText(pointValueText("A: ", point->shownResult(s, QuantityAmplitude), 1, QStringLiteral("dB")));
}

void HvrAnalysisInfoWidget::refreshStatisticsTexts()
{
    const QuantityStats speed = header()->shownQuantityStats(section(), QuantitySpeed);
    const QuantityStats amplitude = header()->shownQuantityStats(section(), QuantityAmplitude);
    // Three decimals for speed and one for amplitude, as in the point values and the whole-pile
    // means, so the figures can be compared directly.
    m_pLabelAveSpeed->setText(valueText(speed.mean, 3));
    m_pLabelDeviSpeed->setText(valueText(speed.sd, 3));
    m_pLabelCriSpeed->setText(valueText(speed.critical, 3));
    m_pLabelAveAmp->setText(valueText(amplitude.mean, 1));
    m_pLabelDeviAmp->setText(valueText(amplitude.sd, 1));
    m_pLabelCriAmp->setText(valueText(amplitude.critical, 1));
}
