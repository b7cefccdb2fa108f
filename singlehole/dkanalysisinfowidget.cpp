/*
 * Shows the focused point as a grid of labels: a title, the column names, one row for each of two
 * channels and a row of differences. The constructor creates the labels once, and painting refills
 * their texts through updateLabels, so a new focus or new data shows up with the next paint of
 * this widget. Column names are set apart from the values, at construction and again when the
 * language changes.
 */
#include "dkanalysisinfowidget.h"

#include "singleholetablerows.h"
#include "valuetext.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>

#include <cstdlib>

namespace {

// Handing a style to addLabel also switches on word wrap; the column names pass null and get
// neither.
const char *const ValueStyle = "color: black;";
const char *const DiffStyle = "color: blue;";

// Zero selects the pair 1 - 2, and any other value 1 - 3.
QString sectionPair(qint32 channelSection)
{
    return channelSection != 0 ? QStringLiteral("(1 - 3)") : QStringLiteral("(1 - 2)");
}

} // namespace

DkAnalysisInfoWidget::DkAnalysisInfoWidget(QWidget *parent)
    : DkAnalysisWidgetBse(parent)
{
    m_pGridLayout = new QGridLayout(this);
    m_pGridLayout->setObjectName(QStringLiteral("gridLayout"));
    m_pGridLayout->setSpacing(0);
    m_pGridLayout->setContentsMargins(2, 2, 4, 2);

    m_pLabelSectionName = new QLabel(this);
    m_pLabelSectionName->setObjectName(QStringLiteral("labelSectionName"));
    m_pLabelSectionName->setAlignment(Qt::AlignCenter);
    m_pGridLayout->addWidget(m_pLabelSectionName, 0, 0, 1, 4);

    // The order must match the names in setColumnNames, which pairs the two lists by position.
    m_columnNames = {addLabel(QStringLiteral("labelRealDepthName"), QString(), 1, 0, nullptr),
                     addLabel(QStringLiteral("labelRealDistanceName"), QString(), 1, 1, nullptr),
                     addLabel(QStringLiteral("labelRealTimeName"), QString(), 1, 2, nullptr),
                     addLabel(QStringLiteral("labelRealSpeedName"), QString(), 1, 3, nullptr)};
    // Has to follow the filling of m_columnNames: on an empty list it would set nothing.
    setColumnNames();
    // Channel 0 fills grid row 2 and channel 1 row 3, below the title in row 0 and the names in
    // row 1.
    for (int ch = 0; ch < 2; ++ch) {
        const QString n = QString::number(ch);
        m_pLabelRealDepth[ch] = addLabel(QStringLiteral("labelRealDepth") + n, QString(), 2 + ch, 0, ValueStyle);
        m_pLabelRealDistance[ch] = addLabel(QStringLiteral("labelRealDistance") + n, QString(), 2 + ch, 1, ValueStyle);
        m_pLabelRealTime[ch] = addLabel(QStringLiteral("labelRealTime") + n, QString(), 2 + ch, 2, ValueStyle);
        m_pLabelRealSpeed[ch] = addLabel(QStringLiteral("labelRealSpeed") + n, QString(), 2 + ch, 3, ValueStyle);
        // addLabel centres every label, so the values are aligned left afterwards.
        for (QLabel *label : {m_pLabelRealDepth[ch], m_pLabelRealDistance[ch], m_pLabelRealTime[ch],
                              m_pLabelRealSpeed[ch]})
            label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    m_pLabelRealDepthDiff = addLabel(QStringLiteral("labelRealDepthDiff"), QString(), 4, 0, DiffStyle);
    m_pLabelRealDistanceDiff = addLabel(QStringLiteral("labelRealDistanceDiff"), QString(), 4, 1, DiffStyle);
    m_pLabelRealTimeDiff = addLabel(QStringLiteral("labelRealTimeDiff"), QString(), 4, 2, DiffStyle);
    m_pLabelRealSpeedDiff = addLabel(QStringLiteral("labelRealSpeedDiff"), QString(), 4, 3, DiffStyle);

    // Set on the parent, this gives all the labels their border and font; the colours come from
    // the labels' own style sheets.
    setStyleSheet(QStringLiteral("QLabel{border-radius: 0px; border: 1px solid rgb(0, 0, 0); "
                                 "font: 15px \"Microsoft YaHei\";}"));
}

void DkAnalysisInfoWidget::setColumnNames()
{
    // Needs at least as many names as there are column labels, since at() does not allow an index
    // past the end.
    const QStringList names{tr("深度(m)"), tr("跨距(mm)"), tr("声时(μs)"), tr("声速(km/s)")};
    for (int column = 0; column < m_columnNames.size(); ++column)
        m_columnNames.at(column)->setText(names.at(column));
}

void DkAnalysisInfoWidget::changeEvent(QEvent *event)
{
    // The labels hold translated copies, which do not follow a new translator by themselves. The
    // title is translated again by updateLabels.
    if (event->type() == QEvent::LanguageChange)
        setColumnNames();
    // The base class gets the event in every case, language change or not.
    DkAnalysisWidgetBse::changeEvent(event);
}

QLabel *DkAnalysisInfoWidget::addLabel(const QString &objectName, const QString &text, int row, int column,
                                       const char *style)
{
    // The widget is the parent and so deletes the label; the pointers kept in members do not own
    // it.
    auto *label = new QLabel(text, this);
    label->setObjectName(objectName);
    label->setAlignment(Qt::AlignCenter);
    if (style) {
        label->setStyleSheet(QLatin1String(style));
        label->setWordWrap(true);
    }
    m_pGridLayout->addWidget(label, row, column);
    return label;
}

// With no data it returns before touching the labels, which keep their last texts.
void DkAnalysisInfoWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    if (isEmpty())
        return;
    QPainter painter(this);
    // Fills the ground behind the labels; as child widgets they are painted after their parent and
    // stay on top.
    painter.fillRect(painter.window(), Qt::white);
    updateLabels();
}

void DkAnalysisInfoWidget::updateLabels()
{
    const WaveAnalyzeInfoPtr &point = waveDataAt(focusedListIndex());
    // Without a focused point the former texts stay as they are.
    if (!point)
        return;
    const FileHeaderPtr &header = fileHeader();
    // Only the title needs the header, so without one the values are still updated.
    if (header) {
        m_pLabelSectionName->setText(tr("CH1") + sectionPair(header->channelSection(0)) + tr("/CH2")
                                     + sectionPair(header->channelSection(1)));
    }
    for (int ch = 0; ch < 2; ++ch) {
        // Both channels show the one depth of the point: 12340 gives "H1: 12.34" and "H2: 12.34".
        m_pLabelRealDepth[ch]->setText(QString::asprintf("H%d: %.2f", ch + 1, point->depth / 1000.0));
        // The cast makes the argument the int that %d expects, as a variadic call does not check
        // it.
        m_pLabelRealDistance[ch]->setText(QString::asprintf("L%d: %d", ch + 1, int(point->holeDistance[ch])));
        // Read before the speed, which depends on it: with a time of 0 or less, NO_VALUE_F goes to
        // valueText in place of the stored speed.
        const float time = point->shownResult(ch, QuantityTime);
        m_pLabelRealTime[ch]->setText(QStringLiteral("T%1: ").arg(ch + 1) + valueText(time, 1));
        // A speed only where the channel has a time.
        const float speed = time > 0 ? point->sectionResult[ch][QuantitySpeed] : NO_VALUE_F;
        m_pLabelRealSpeed[ch]->setText(QStringLiteral("V%1: ").arg(ch + 1) + valueText(speed, 3, 1000.0));
    }
    // Both distances become int before the subtraction, so the result may be negative until abs:
    // 500 and 800 give -300 and show "Ld: 300".
    m_pLabelRealDistanceDiff->setText(
        QString::asprintf("Ld: %d", std::abs(int(point->holeDistance[0]) - int(point->holeDistance[1]))));
    // The difference and the receiver speed are computed from the point itself, not from the
    // rounded texts of the rows above.
    m_pLabelRealTimeDiff->setText(QStringLiteral("Td: ") + valueText(singleHoleTimeDifference(*point), 1));
    m_pLabelRealSpeedDiff->setText(QStringLiteral("Vp: ") + valueText(singleHoleReceiverSpeed(*point), 3, 1000.0));
}
