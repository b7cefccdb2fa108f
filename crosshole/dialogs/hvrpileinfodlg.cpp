#include "hvrpileinfodlg.h"

#include "dialogbuttons.h"
#include "dialogframe.h"
#include "editnumbers.h"
#include "headertextvalidator.h"
#include "hvrsectionimage.h"
#include "nametables.h"
#include "numbervalidator.h"
#include "retranslatedtexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

constexpr int ShapeLock = 12;
constexpr int SizeLock = 13;
constexpr int GradeLock = 14;

const NumberFormat MetresFormat = NumberFormat::fixed(2).atLeast(0);
const NumberFormat ElevationFormat = NumberFormat::fixed(2);
const NumberFormat AngleFormat = NumberFormat::fixed(1).within(0, 360);
const NumberFormat SizeFormat = NumberFormat::whole().positive();

const QVector<const char *> GradeItems = {"C10", "C15", "C20", "C25", "C30", "C35", "C40", "C45",
                                          "C50", "C55", "C60", "C65", "C70", "C75", "C80"};

} // namespace

HvrPileInfoDlg::HvrPileInfoDlg(QWidget *parent)
    : QDialog(parent)
    , m_depthFormat(MetresFormat)
{
    setupUi();
    QMetaObject::connectSlotsByName(this);
    connect(m_pCheckBoxShape, SIGNAL(stateChanged(int)), this, SLOT(onCBoxStateChanged(int)));
    connect(m_pCheckBoxPileSize, SIGNAL(stateChanged(int)), this, SLOT(onCBoxStateChanged(int)));
    connect(m_pCheckBoxPowerLevel, SIGNAL(stateChanged(int)), this, SLOT(onCBoxStateChanged(int)));
}

void HvrPileInfoDlg::setupUi()
{
    setupDialogFrame(this, "HvrPileInfoDlg", 700, 300, QT_TR_NOOP("基桩信息"));
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setContentsMargins(6, 6, 6, 6);
    m_pGrid = new QGridLayout;
    m_pGrid->setObjectName(QStringLiteral("gridLayout"));

    addLabel("labelPileNum", QT_TR_NOOP("施工桩号："), 0, 0);
    m_pLEditPileNum = addEdit("lEditPileNum", 0, 1);
    addLabel("labelPileLength", QT_TR_NOOP("施工桩长："), 1, 0);
    m_pLEditPileLength = addEdit("lEditPileLength", 1, 1);
    addLabel("labelPileLengthUnit", QT_TR_NOOP("m"), 1, 2);
    addLabel("labelPileShape", QT_TR_NOOP("截面形状："), 2, 0);
    m_pCBoxPileShape = addCombo("cBoxPileShape",
                                {QT_TR_NOOP("圆桩"), QT_TR_NOOP("方桩"), QT_TR_NOOP("椭圆桩"),
                                 QT_TR_NOOP("长方桩"), QT_TR_NOOP("直槽段")},
                                2, 1);
    m_pCheckBoxShape = addLockBox("checkBoxShape", 2, 2);
    addLabel("labelPileSize", QT_TR_NOOP("基桩尺寸："), 3, 0);
    m_pLEditPileSize = addEdit("lEditPileSize", 3, 1);
    m_pCheckBoxPileSize = addLockBox("checkBoxPileSize", 3, 2);
    addLabel("labelAngle", QT_TR_NOOP("偏移角度："), 4, 0);
    m_pLEditAngle = addEdit("lEditAngle", 4, 1);
    addLabel("labelAngleUnit", QT_TR_NOOP("°"), 4, 2);
    addLabel("labelPileType", QT_TR_NOOP("管符类型："), 5, 0);
    m_pCBoxPileType = addCombo("cBoxPileType", {"1-2-3-4", "A-B-C-D", "a-b-c-d"}, 5, 1);

    addLabel("labelDetechDepth", QT_TR_NOOP("检测深度："), 0, 3);
    m_pLEditDetechDepth = addEdit("lEditDetechDepth", 0, 4);
    addLabel("labelDetechDepthUnit", QT_TR_NOOP("m"), 0, 5);
    addLabel("labelPileTopH", QT_TR_NOOP("桩顶标高："), 1, 3);
    m_pLEditPileTopH = addEdit("lEditPileTopH", 1, 4);
    addLabel("labelPileTopHUnit", QT_TR_NOOP("m"), 1, 5);
    addLabel("labelPileEndH", QT_TR_NOOP("桩端标高："), 2, 3);
    m_pLEditPileEndH = addEdit("lEditPileEndH", 2, 4);
    addLabel("labelPileEndHUnit", QT_TR_NOOP("m"), 2, 5);
    addLabel("labelPowerLevel", QT_TR_NOOP("强度等级："), 3, 3);
    m_pCBoxPowerLevel = addCombo("cBoxPowerLevel", GradeItems, 3, 4);
    m_pCheckBoxPowerLevel = addLockBox("checkBoxPowerLevel", 3, 5);
    addLabel("labelIntegrityDesc", QT_TR_NOOP("完整性类别："), 4, 3);
    m_pCBoxIntegrityDesc = addCombo("cBoxIntegrityDesc", {"I", "II", "III", "IV"}, 4, 4);
    addLabel("labelDate", QT_TR_NOOP("浇筑日期："), 5, 3);
    m_pLEditDate = addEdit("lEditDate", 5, 4);

    auto *box = RetranslatedTexts::of(this)->text(new QGroupBox(this), QT_TR_NOOP("基桩截面图"));
    box->setObjectName(QStringLiteral("groupBox"));
    box->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    box->setMinimumWidth(140);
    auto *boxLayout = new QVBoxLayout(box);
    boxLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    boxLayout->setSpacing(0);
    boxLayout->setContentsMargins(0, 5, 0, 0);
    m_pSectionImage = new HvrSectionImage(box);
    m_pSectionImage->setObjectName(QStringLiteral("sectionImage"));
    boxLayout->addWidget(m_pSectionImage);
    m_pGrid->addWidget(box, 0, 6, 6, 1);

    layout->addLayout(m_pGrid);
    layout->addLayout(createConfirmCancelRow(this), 0);

    HeaderTextValidator::attach(m_pLEditPileNum, FileHeader::PileNumField);
    HeaderTextValidator::attach(m_pLEditDate, FileHeader::PourDateField);
    NumberValidator::attach(m_pLEditPileLength, MetresFormat);
    NumberValidator::attach(m_pLEditPileSize, SizeFormat);
    NumberValidator::attach(m_pLEditAngle, AngleFormat);
    NumberValidator::attach(m_pLEditDetechDepth, MetresFormat);
    NumberValidator::attach(m_pLEditPileTopH, ElevationFormat);
    NumberValidator::attach(m_pLEditPileEndH, ElevationFormat);
}

void HvrPileInfoDlg::addLabel(const char *name, const char *text, int row, int column)
{
    auto *label = RetranslatedTexts::of(this)->text(new QLabel(this), text);
    label->setObjectName(QLatin1String(name));
    m_pGrid->addWidget(label, row, column);
}

QLineEdit *HvrPileInfoDlg::addEdit(const char *name, int row, int column)
{
    auto *edit = new QLineEdit(this);
    edit->setObjectName(QLatin1String(name));
    m_pGrid->addWidget(edit, row, column);
    return edit;
}

QComboBox *HvrPileInfoDlg::addCombo(const char *name, const QVector<const char *> &items, int row, int column)
{
    auto *combo = RetranslatedTexts::of(this)->items(new QComboBox(this), items);
    combo->setObjectName(QLatin1String(name));
    m_pGrid->addWidget(combo, row, column);
    return combo;
}

QCheckBox *HvrPileInfoDlg::addLockBox(const char *name, int row, int column)
{
    auto *box = RetranslatedTexts::of(this)->text(new QCheckBox(this), QT_TR_NOOP("锁定"));
    box->setObjectName(QLatin1String(name));
    m_pGrid->addWidget(box, row, column);
    return box;
}

void HvrPileInfoDlg::setFileHeader(const FileHeaderPtr &header)
{
    m_pFileHeader = header;
    m_depthFormat = MetresFormat;
    fillFromHeader();
}

void HvrPileInfoDlg::setDetectDepthRange(const DetectDepthRange &range)
{
    m_depthFormat = MetresFormat.within(range.shallowest(), range.deepest());
}

void HvrPileInfoDlg::accept()
{
    if (typedNumberTaken(m_pLEditDetechDepth, m_depthFormat))
        QDialog::accept();
}

void HvrPileInfoDlg::fillFromHeader()
{
    if (!m_pFileHeader)
        return;
    const FileHeader &header = *m_pFileHeader;
    m_pLEditPileNum->setText(header.pileNum());
    m_pLEditPileLength->setText(MetresFormat.text(double(header.pileLength())));
    m_pCBoxPileShape->setCurrentIndex(header.sectionShape());
    m_pLEditPileSize->setText(SizeFormat.text(header.pileSize()));
    m_pLEditAngle->setText(AngleFormat.text(double(header.imageAngle())));
    m_pCBoxPileType->setCurrentIndex(header.pipeNameStyle());
    m_pLEditDetechDepth->setText(MetresFormat.text(double(header.detectDepth())));
    m_pLEditPileTopH->setText(ElevationFormat.text(double(header.pileTopElevation())));
    m_pLEditPileEndH->setText(ElevationFormat.text(double(header.pileEndElevation())));
    m_pCBoxPowerLevel->setCurrentIndex(header.strengthGrade());
    m_pCBoxIntegrityDesc->setCurrentIndex(header.integrity());
    m_pLEditDate->setText(header.pourDate());

    m_pSectionImage->setCurrentSection(6);
    m_pSectionImage->setSectionShape(header.sectionShape());
    m_pSectionImage->setSectionCount(header.sectionCount());
    m_pSectionImage->setNorthAngle(double(header.imageAngle()));
    m_pSectionImage->setPipeNameStyle(header.pipeNameStyle());

    m_pCheckBoxShape->setChecked(header.lockFlags(ShapeLock) != 0);
    m_pCheckBoxPileSize->setChecked(header.lockFlags(SizeLock) != 0);
    m_pCheckBoxPowerLevel->setChecked(header.lockFlags(GradeLock) != 0);
}

bool HvrPileInfoDlg::isContentChanged(int *paramBits, int *ctrlBits)
{
    *paramBits = 0;
    *ctrlBits = 0;
    if (!m_pFileHeader)
        return false;
    FileHeader &header = *m_pFileHeader;
    auto text = [&](int bit, const QLineEdit *edit, FileHeader::TextField field) {
        if (header.text(field) != edit->text()) {
            header.setText(field, edit->text());
            *paramBits |= bit;
        }
    };
    auto number = [&](int bit, QLineEdit *edit, const NumberFormat &format, float (FileHeader::*get)() const,
                      void (FileHeader::*set)(float)) {
        const std::optional<double> typed = takeNumber(edit, format, double((header.*get)()));
        if (typed && (header.*get)() != float(*typed)) {
            (header.*set)(float(*typed));
            *paramBits |= bit;
        }
    };
    auto index = [&](int bit, const QComboBox *combo, qint32 (FileHeader::*get)() const, void (FileHeader::*set)(qint32)) {
        if ((header.*get)() != combo->currentIndex()) {
            (header.*set)(combo->currentIndex());
            *paramBits |= bit;
        }
    };
    auto lock = [&](int bit, const QCheckBox *box, int flag) {
        const quint8 locked = box->isChecked() ? 1 : 0;
        if (header.lockFlags(flag) != locked) {
            header.setLockFlags(flag, locked);
            *ctrlBits |= bit;
        }
    };

    text(0x001, m_pLEditPileNum, FileHeader::PileNumField);
    number(0x002, m_pLEditPileLength, MetresFormat, &FileHeader::pileLength, &FileHeader::setPileLength);
    index(0x004, m_pCBoxPileShape, &FileHeader::sectionShape, &FileHeader::setSectionShape);
    lock(0x1, m_pCheckBoxShape, ShapeLock);
    const std::optional<double> size = takeNumber(m_pLEditPileSize, SizeFormat, header.pileSize());
    if (size && header.pileSize() != qint32(*size)) {
        header.setPileSize(qint32(*size));
        *paramBits |= 0x008;
    }
    lock(0x2, m_pCheckBoxPileSize, SizeLock);
    number(0x010, m_pLEditAngle, AngleFormat, &FileHeader::imageAngle, &FileHeader::setImageAngle);
    const auto style = quint8(m_pCBoxPileType->currentIndex());
    if (header.pipeNameStyle() != style) {
        header.setPipeNameStyle(style);
        *paramBits |= 0x020;
    }
    if (storeDetectDepth())
        *paramBits |= DetectDepthBit;
    number(0x080, m_pLEditPileTopH, ElevationFormat, &FileHeader::pileTopElevation,
           &FileHeader::setPileTopElevation);
    number(0x100, m_pLEditPileEndH, ElevationFormat, &FileHeader::pileEndElevation,
           &FileHeader::setPileEndElevation);
    index(0x200, m_pCBoxPowerLevel, &FileHeader::strengthGrade, &FileHeader::setStrengthGrade);
    lock(0x4, m_pCheckBoxPowerLevel, GradeLock);
    index(0x400, m_pCBoxIntegrityDesc, &FileHeader::integrity, &FileHeader::setIntegrity);
    text(0x800, m_pLEditDate, FileHeader::PourDateField);
    return *paramBits != 0 || *ctrlBits != 0;
}

bool HvrPileInfoDlg::storeDetectDepth()
{
    const float stored = m_pFileHeader->detectDepth();
    const std::optional<double> typed = takeNumber(m_pLEditDetechDepth, m_depthFormat, double(stored));
    if (!typed || float(*typed) == stored)
        return false;
    const DetectDepthStep step = stepDetectDepth(*typed, stored, sampleStepFromCode(m_pFileHeader->sampleStep()));
    if (step.stepCount != 0)
        m_pFileHeader->setDetectDepth(step.depth);
    return true;
}

void HvrPileInfoDlg::onCBoxStateChanged(int state)
{
    const QObject *box = sender();
    const bool enabled = state != Qt::Checked;
    if (box == m_pCheckBoxShape)
        m_pCBoxPileShape->setEnabled(enabled);
    else if (box == m_pCheckBoxPileSize)
        m_pLEditPileSize->setEnabled(enabled);
    else if (box == m_pCheckBoxPowerLevel)
        m_pCBoxPowerLevel->setEnabled(enabled);
}

void HvrPileInfoDlg::on_cBoxPileShape_currentIndexChanged(int index)
{
    m_pSectionImage->setSectionShape(index);
}

void HvrPileInfoDlg::on_cBoxPileType_currentIndexChanged(int index)
{
    m_pSectionImage->setPipeNameStyle(index);
}

void HvrPileInfoDlg::on_lEditAngle_editingFinished()
{
    if (!m_pFileHeader)
        return;
    if (const std::optional<double> angle = takeNumber(m_pLEditAngle, AngleFormat, double(m_pFileHeader->imageAngle())))
        m_pSectionImage->setNorthAngle(*angle);
}
