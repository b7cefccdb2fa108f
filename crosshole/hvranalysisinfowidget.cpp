#include "hvranalysisinfowidget.h"

#include "nametables.h"
#include "sectioncurves.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>

namespace {

// The section's two tube labels joined by " - "; naming styles other than the
// digits (0) and the capitals (1) use small letters.
QString sectionLabel(int pipeNameStyle, int section)
{
    const int style = (pipeNameStyle == 0 || pipeNameStyle == 1) ? pipeNameStyle : 2;
    return sectionName(style, section).replace(QLatin1Char('-'), QStringLiteral(" - "));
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
    setStyleSheet(QStringLiteral("QLabel{border-radius:0px; border:1px solid rgb(0, 0, 0); "
                                 "font-size:12px; font-family:\"Microsoft YaHei\";}"));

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
    m_pGridLayout->addWidget(label, row, column, 1, columnSpan);
    return label;
}

void HvrAnalysisInfoWidget::paintEvent(QPaintEvent *)
{
    if (section() == NO_VALUE || isEmpty() || !header())
        return;
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    refreshTexts();
}

void HvrAnalysisInfoWidget::refreshTexts()
{
    m_pLabelSectionName->setText(sectionLabel(header()->pipeNameStyle(), section()));
    refreshPointTexts();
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
}

// Stored values as they are: a point without a result shows the no-value mark.
void HvrAnalysisInfoWidget::refreshPointTexts()
{
    const WaveAnalyzeInfoPtr &point = focusedWaveData();
    const int s = section();
    if (!point || s < 0 || s >= MAX_SECTIONS) {
        for (QLabel *label : {m_pLabelRealDepth, m_pLabelRealTime, m_pLabelRealSpeed, m_pLabelRealAmp})
            label->clear();
        return;
    }
    const float *results = point->sectionResult[s];
    m_pLabelRealDepth->setText(QString::asprintf("H: %.2fm", point->depth / 1000.0));
    m_pLabelRealTime->setText(QString::asprintf("T: %.1fμs", double(results[QuantityTime])));
    m_pLabelRealSpeed->setText(QString::asprintf("V: %.3fkm/s", results[QuantitySpeed] / 1000.0));
    m_pLabelRealAmp->setText(QString::asprintf("A: %.1fdB", double(results[QuantityAmplitude])));
}

void HvrAnalysisInfoWidget::refreshStatisticsTexts()
{
    const QuantityStats speed = header()->quantityStats(section(), QuantitySpeed);
    const QuantityStats amplitude = header()->quantityStats(section(), QuantityAmplitude);
    m_pLabelAveSpeed->setText(QString::asprintf("%.3f", double(speed.mean)));
    m_pLabelDeviSpeed->setText(QString::asprintf("%.3f", double(speed.sd)));
    m_pLabelCriSpeed->setText(QString::asprintf("%.3f", double(speed.critical)));
    m_pLabelAveAmp->setText(QString::asprintf("%.1f", double(amplitude.mean)));
    m_pLabelDeviAmp->setText(QString::asprintf("%.1f", double(amplitude.sd)));
    m_pLabelCriAmp->setText(QString::asprintf("%.1f", double(amplitude.critical)));
}
