#include "hvrpileleanamenddlg.h"

#include "dialogbuttons.h"

#include <QVBoxLayout>

HvrPileLeanAmendDlg::HvrPileLeanAmendDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("HvrPileLeanAmendDlg"));
    setWindowTitle(tr("快速管斜修正"));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(createConfirmCancelRow(this));
}

void HvrPileLeanAmendDlg::clearWaveData()
{
    m_waveDataList.clear();
    m_sSection = NO_VALUE;
}

void HvrPileLeanAmendDlg::setSection(qint16 section)
{
    m_sSection = section;
}

void HvrPileLeanAmendDlg::setFocusWaveIndex(qint16 waveIndex)
{
    m_sFocusWaveIndex = waveIndex;
}

void HvrPileLeanAmendDlg::setFileHeader(const FileHeaderPtr &header)
{
    m_pFileHeader = header;
}

void HvrPileLeanAmendDlg::prependWaveData(const WaveAnalyzeInfoPtr &waveData)
{
    m_waveDataList.prepend(waveData);
}
