/*
 * Keeps two panels on the same data: each setter hands its argument to the information panel and
 * then to the curve panel. Picks made in the curve panel come back as signals: a focus change goes
 * to both panels and redraws them, a begin or end mark goes through storeMark into the file
 * header. The factor lives in the combo box, with its last confirmed row kept beside it.
 * setFileHeader has to come before marks can be stored, since storeMark drops a mark while the
 * header is null.
 */
#include "hvrpileleanamenddlg.h"

#include "dialogframe.h"
#include "hvranalysiscurvewidget.h"
#include "hvranalysisinfowidget.h"
#include "retranslatedtexts.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace {

// A factor and its row in the combo box differ by FirstCoefficient: row 0 is 2, row 6 is 8, and
// the default 3 is row 1.
constexpr int FirstCoefficient = 2;
constexpr int LastCoefficient = 8;
constexpr int DefaultCoefficient = 3;

} // namespace

HvrPileLeanAmendDlg::HvrPileLeanAmendDlg(QWidget *parent)
    : QDialog(parent)
{
    // The connections need the curve panel, which setupUi creates.
    setupUi();
    connect(m_pCurveWidget, SIGNAL(focusWaveIndexChanged(qint16)), this, SLOT(onFocusWaveIndexChanged(qint16)));
    connect(m_pCurveWidget, SIGNAL(pileLeanBeginTriggered(int, int)), this, SLOT(onPileLeanBeginTriggered(int, int)));
    connect(m_pCurveWidget, SIGNAL(pileLeanEndTriggered(int, int)), this, SLOT(onPileLeanEndTriggered(int, int)));
}

// As tall as the screen's free area allows, less a title bar and a margin.
void HvrPileLeanAmendDlg::setupUi()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const int available = screen ? screen->availableGeometry().height() : 0;
    // A free height of 1040 with a title bar of 30 gives 910. The floor of 200 also covers the
    // case without a screen, where the difference is negative.
    const int height = qMax(available - style()->pixelMetric(QStyle::PM_TitleBarHeight) - 100, 200);
    setupDialogFrame(this, "HvrPileLeanAmendDlg", 400, height, QT_TR_NOOP("快速管斜修正"));

    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    RetranslatedTexts *texts = RetranslatedTexts::of(this);
    auto *label = texts->text(new QLabel(this), QT_TR_NOOP("修正系数："));
    label->setObjectName(QStringLiteral("labelAmendCoef"));
    m_pCBoxAmendCoef = new QComboBox(this);
    m_pCBoxAmendCoef->setObjectName(QStringLiteral("cBoxAmendCoef"));
    for (int coefficient = FirstCoefficient; coefficient <= LastCoefficient; ++coefficient)
        m_pCBoxAmendCoef->addItem(QString::number(coefficient));
    // Set before the first showing, so that a Cancel without any earlier Confirm has a row to go
    // back to.
    m_confirmedCoefIndex = DefaultCoefficient - FirstCoefficient;
    m_pCBoxAmendCoef->setCurrentIndex(m_confirmedCoefIndex);
    m_pBtnConfirm = texts->text(new QPushButton(this), QT_TR_NOOP("确认"));
    m_pBtnConfirm->setObjectName(QStringLiteral("btnConfirm"));
    m_pBtnConfirm->setFixedHeight(35);
    auto *cancel = texts->text(new QPushButton(this), QT_TR_NOOP("取消"));
    cancel->setObjectName(QStringLiteral("btnCancel"));
    cancel->setFixedHeight(35);
    // accept and reject are virtual, so these clicks run the overrides below, which keep or
    // restore the factor.
    connect(m_pBtnConfirm, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_pInfoWidget = new HvrAnalysisInfoWidget(this);
    m_pInfoWidget->setFixedHeight(120);
    m_pCurveWidget = new HvrAnalysisCurveWidget(this);

    grid->addWidget(label, 0, 0);
    grid->addWidget(m_pCBoxAmendCoef, 0, 1);
    grid->addWidget(m_pBtnConfirm, 0, 2);
    grid->addWidget(cancel, 0, 3);
    grid->addWidget(m_pInfoWidget, 1, 0, 1, 4);
    grid->addWidget(m_pCurveWidget, 2, 0, 1, 4);
}

void HvrPileLeanAmendDlg::clearWaveData()
{
    m_pInfoWidget->clearWaveData();
    m_pCurveWidget->clearData();
}

void HvrPileLeanAmendDlg::setSection(qint16 section)
{
    m_pInfoWidget->setSection(section);
    m_pCurveWidget->setSection(section);
}

// Only passes the index on. The redraw of both panels is asked for in onFocusWaveIndexChanged.
void HvrPileLeanAmendDlg::setFocusWaveIndex(qint16 waveIndex)
{
    m_pInfoWidget->setFocusWaveIndex(waveIndex);
    m_pCurveWidget->setFocusWaveIndex(waveIndex);
}

void HvrPileLeanAmendDlg::setFileHeader(const FileHeaderPtr &header)
{
    m_pInfoWidget->setFileHeader(header);
    m_pCurveWidget->setFileHeader(header);
}

void HvrPileLeanAmendDlg::prependWaveData(const WaveAnalyzeInfoPtr &waveData)
{
    m_pInfoWidget->prependWaveData(waveData);
    m_pCurveWidget->prependWaveData(waveData);
}

// Reads the box, so an open dialog gives the factor chosen so far, confirmed or not.
int HvrPileLeanAmendDlg::amendCoef() const
{
    return m_pCBoxAmendCoef->currentIndex() + FirstCoefficient;
}

void HvrPileLeanAmendDlg::accept()
{
    m_confirmedCoefIndex = m_pCBoxAmendCoef->currentIndex();
    QDialog::accept();
}

void HvrPileLeanAmendDlg::reject()
{
    // Put back before the base class closes the dialog, so that a slot on rejected already reads
    // the confirmed factor: with 3 confirmed and 6 chosen since, Cancel returns to row 1.
    m_pCBoxAmendCoef->setCurrentIndex(m_confirmedCoefIndex);
    QDialog::reject();
}

// The box would show no focus frame where it got the focus by opening.
void HvrPileLeanAmendDlg::showEvent(QShowEvent *event)
{
    m_pBtnConfirm->setFocus(Qt::OtherFocusReason);
    QDialog::showEvent(event);
}

void HvrPileLeanAmendDlg::onFocusWaveIndexChanged(qint16 waveIndex)
{
    setFocusWaveIndex(waveIndex);
    m_pInfoWidget->refresh();
    m_pCurveWidget->refresh();
}

void HvrPileLeanAmendDlg::onPileLeanBeginTriggered(int section, int waveIndex)
{
    storeMark(&FileHeader::pileLeanBegin, &FileHeader::setPileLeanBegin, section, waveIndex);
}

void HvrPileLeanAmendDlg::onPileLeanEndTriggered(int section, int waveIndex)
{
    storeMark(&FileHeader::pileLeanEnd, &FileHeader::setPileLeanEnd, section, waveIndex);
}

// One body for both marks: the slots pass the getter and setter of the begin or the end, and the
// checks are shared.
void HvrPileLeanAmendDlg::storeMark(qint16 (FileHeader::*get)(int) const, void (FileHeader::*set)(int, qint16),
                                    int section, int waveIndex)
{
    // The dialog holds no header of its own; the mark goes into the one the curve panel was given.
    const FileHeaderPtr &header = *m_pCurveWidget->fileHeader();
    if (!header || section < 0 || section >= MAX_SECTIONS)
        return;
    const auto mark = qint16(waveIndex);
    // Picking the marked point again neither redraws nor announces anything.
    if (((*header).*get)(section) == mark)
        return;
    ((*header).*set)(section, mark);
    // The header already holds the new mark here, so the redraw and the receivers of the signal
    // read it from there.
    m_pCurveWidget->refresh();
    emit pileLeanPosChanged();
}
