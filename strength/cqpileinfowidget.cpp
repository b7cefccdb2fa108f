/*
 * Shows the parameters of a strength file in a form and reports edits as signals. setFileHeader
 * enables the fields and lists the regions, and updateAllParams then fills in the values. Filling
 * in also triggers the combo slots, so those for standard and aggregate compare the index with the
 * header and stay quiet when it holds that choice already. An edit lasts only if a receiver stores
 * it, because the next updateAllParams shows the header's values again.
 */
#include "cqpileinfowidget.h"

#include "editnumbers.h"
#include "headertextvalidator.h"
#include "numbervalidator.h"
#include "readonlyfield.h"
#include "retranslation.h"
#include "strengthevaluation.h"
#include "strengthtables.h"
#include "textstart.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int FormMargin = 6;

// Factors and amounts within what the standards' corrections may be.
const NumberFormat CoeffFormat =
    NumberFormat::fixed(3).within(CorrectionFactorRange.minimum, CorrectionFactorRange.maximum);
const NumberFormat AmountFormat =
    NumberFormat::fixed(1).within(CorrectionAmountRange.minimum, CorrectionAmountRange.maximum);

QString fixed(float value, int decimals)
{
    return QString::number(double(value), 'f', decimals);
}

// The item order is the aggregate code: the index is set from the header's aggregateType and
// compared with it.
QStringList aggregateItems()
{
    return {CqPileInfoWidget::tr("卵石"), CqPileInfoWidget::tr("碎石")};
}

} // namespace

CqPileInfoWidget::CqPileInfoWidget(QWidget *parent)
    : QWidget(parent)
{
    buildForm();
    retranslate();
    // Slots are found by names of the form on_objectName_signal, so this must follow buildForm,
    // which creates the named fields. Changing an object name cuts off its slot without a compile
    // error. Items added in buildForm trigger no slot, as nothing is connected yet.
    QMetaObject::connectSlotsByName(this);
}

void CqPileInfoWidget::buildForm()
{
    setObjectName(QStringLiteral("CqPileInfoWidget"));
    resize(275, 373);
    m_pGridLayoutMain = new QGridLayout(this);
    m_pGridLayoutMain->setObjectName(QStringLiteral("gridLayoutMain"));
    m_pGridLayoutMain->setContentsMargins(FormMargin, FormMargin, FormMargin, FormMargin);
    m_pLabelComponent = addCaption(0, "labelComponent");
    m_pEditComponent = addLineEdit(0, "lEditComponent", false);
    m_pLabelTestRegionIdx = addCaption(1, "labelTestRegionIdx");
    // Starts empty, since the regions are known only once setFileHeader gets a header.
    m_pBoxTestRegionIdx = addComboBox(1, "cBoxTestRegionIdx", {});
    m_pLabelCheckStandard = addCaption(2, "labelCheckStandard");
    m_pBoxCheckStandard =
        addComboBox(2, "cBoxCheckStandard", {QStringLiteral("CECS02-2005"), QStringLiteral("CECS02-2020")});
    m_pLabelAggregateType = addCaption(3, "labelAggregateType");
    m_pBoxAggregateType = addComboBox(3, "cBoxAggregateType", aggregateItems());
    m_pLabelCoeffA = addCaption(4, "labelCoeffA");
    // The read-only fields have no slot and no validator; only the program fills them.
    m_pEditCoeffA = addLineEdit(4, "lEditCoeffA", true);
    m_pLabelCoeffB = addCaption(5, "labelCoeffB");
    m_pEditCoeffB = addLineEdit(5, "lEditCoeffB", true);
    m_pLabelCoeffC = addCaption(6, "labelCoeffC");
    m_pEditCoeffC = addLineEdit(6, "lEditCoeffC", true);
    m_pLabelSiteCoeff = addCaption(7, "labelSiteCoeff");
    m_pEditSiteCoeff = addLineEdit(7, "lEditSiteCoeff", true);
    m_pLabelSonicSpeedCoeff = addCaption(8, "labelSonicSpeedCoeff");
    m_pEditSonicSpeedCoeff = addLineEdit(8, "lEditSonicSpeedCoeff", false);
    m_pLabelStrengthCoeff = addCaption(9, "labelStrengthCoeff");
    m_pEditStrengthCoeff = addLineEdit(9, "lEditStrengthCoeff", false);
    HeaderTextValidator::attach(m_pEditComponent, FileHeader::WorkNameField);
    NumberValidator::attach(m_pEditSonicSpeedCoeff, CoeffFormat);
    // Starts with the factor format; showStrengthCorrection attaches the one that fits the
    // standard of the file.
    NumberValidator::attach(m_pEditStrengthCoeff, CoeffFormat);
}

void CqPileInfoWidget::retranslate()
{
    m_pLabelComponent->setText(tr("构件名称："));
    m_pLabelTestRegionIdx->setText(tr("测区编号："));
    m_pLabelCheckStandard->setText(tr("测强规程："));
    m_pLabelAggregateType->setText(tr("骨料类型："));
    m_pLabelCoeffA->setText(tr("系数a："));
    m_pLabelCoeffB->setText(tr("系数b："));
    m_pLabelCoeffC->setText(tr("系数c："));
    m_pLabelSiteCoeff->setText(tr("测面声速修正系数β："));
    m_pLabelSonicSpeedCoeff->setText(tr("平测声速修正系数λ："));
    // This caption depends on the standard as well as the language, so it is chosen by a function
    // that also works before a header is set.
    m_pLabelStrengthCoeff->setText(strengthCorrectionCaption());
    // The other two boxes hold plain numbers and standard names, which need no translation.
    retranslateItems(m_pBoxAggregateType, aggregateItems());
}

void CqPileInfoWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

QLabel *CqPileInfoWidget::addCaption(int row, const char *objectName)
{
    auto *label = new QLabel(this);
    label->setObjectName(QLatin1String(objectName));
    m_pGridLayoutMain->addWidget(label, row, 0);
    return label;
}

QLineEdit *CqPileInfoWidget::addLineEdit(int row, const char *objectName, bool readOnly)
{
    auto *edit = new QLineEdit(this);
    edit->setObjectName(QLatin1String(objectName));
    setFieldReadOnly(edit, readOnly);
    // Stays disabled until setFileHeader is called.
    edit->setEnabled(false);
    showTextStart(edit);
    m_pGridLayoutMain->addWidget(edit, row, 1);
    return edit;
}

QComboBox *CqPileInfoWidget::addComboBox(int row, const char *objectName, const QStringList &items)
{
    auto *box = new QComboBox(this);
    box->setObjectName(QLatin1String(objectName));
    box->addItems(items);
    box->setEnabled(false);
    m_pGridLayoutMain->addWidget(box, row, 1);
    return box;
}

void CqPileInfoWidget::setFileHeader(const FileHeaderPtr &fileHeader)
{
    m_pFileHeader = fileHeader;
    for (QWidget *field : std::initializer_list<QWidget *>{
             m_pEditComponent, m_pBoxTestRegionIdx, m_pBoxCheckStandard, m_pBoxAggregateType, m_pEditCoeffA,
             m_pEditCoeffB, m_pEditCoeffC, m_pEditSiteCoeff, m_pEditSonicSpeedCoeff, m_pEditStrengthCoeff})
        field->setEnabled(true);
    // Clearing sends index -1, which the slot ignores. The first item added to the empty box then
    // becomes current, which emits strRegionIndexChanged(0).
    m_pBoxTestRegionIdx->clear();
    // Each record of the file counts as one region; a null header leaves the box empty.
    const int regions = m_pFileHeader ? m_pFileHeader->waveCount() : 0;
    for (int region = 1; region <= regions; ++region)
        m_pBoxTestRegionIdx->addItem(QString::number(region));
}

FileHeaderPtr CqPileInfoWidget::fileHeader() const
{
    return m_pFileHeader;
}

// Needs a header, as the pointer is not tested here; callers check it first.
bool CqPileInfoWidget::isCecs2020() const
{
    return usesCecs2020Rules(m_pFileHeader->checkStandard());
}

void CqPileInfoWidget::updateAllParams(bool)
{
    qDebug("updateAllParams: 声波测强更新显示");
    if (!m_pFileHeader)
        return;
    // -1 means that no region has been set yet, so the first display starts with region 0.
    if (m_iCurrentRegionIndex < 0)
        m_iCurrentRegionIndex = 0;
    // setFileHeader enables this box together with the others, so its state has to be set again
    // here to suit the standard.
    m_pBoxAggregateType->setEnabled(!isCecs2020());
    m_pBoxTestRegionIdx->setCurrentIndex(m_iCurrentRegionIndex);
    m_pEditComponent->setText(m_pFileHeader->workName());
    m_pBoxTestRegionIdx->setCurrentIndex(m_iCurrentRegionIndex);
    // Index 0 is CECS02-2005 and 1 is CECS02-2020, as in the item list. The slot sees the header's
    // own standard and returns without a signal.
    m_pBoxCheckStandard->setCurrentIndex(isCecs2020() ? 1 : 0);
    m_pBoxAggregateType->setCurrentIndex(m_pFileHeader->aggregateType());
    showCoefficients();
    showStrengthCorrection();
}

void CqPileInfoWidget::showCoefficients()
{
    // The decimals match those in on_cBoxCheckStandard_currentIndexChanged, so the texts keep
    // their form when the header's values replace the ones set there.
    m_pEditCoeffA->setText(fixed(m_pFileHeader->strengthCoeffA(), 4));
    m_pEditCoeffB->setText(fixed(m_pFileHeader->strengthCoeffB(), 3));
    m_pEditCoeffC->setText(fixed(m_pFileHeader->strengthCoeffC(), 3));
    m_pEditSiteCoeff->setText(fixed(m_pFileHeader->siteCoeff(), 3));
    // setText also clears the modified flag of the field, so a value shown by the program isn't
    // taken for an edit.
    m_pEditSonicSpeedCoeff->setText(CoeffFormat.text(double(m_pFileHeader->sonicSpeedCoeff())));
}

// CECS02-2020 corrects the strength by an amount in MPa, CECS02-2005 by a
// factor.
NumberFormat CqPileInfoWidget::strengthCorrectionFormat() const
{
    return isCecs2020() ? AmountFormat : CoeffFormat;
}

// CECS02-2020 corrects by an amount in MPa, CECS02-2005 by a factor.
QString CqPileInfoWidget::strengthCorrectionCaption() const
{
    return m_pFileHeader && isCecs2020() ? tr("强度修正量(MPa)：") : tr("强度修正系数η：");
}

void CqPileInfoWidget::showStrengthCorrection()
{
    m_pLabelStrengthCoeff->setText(strengthCorrectionCaption());
    // The validator is changed along with the text, because a factor and an amount differ in range
    // and decimals.
    NumberValidator::attach(m_pEditStrengthCoeff, strengthCorrectionFormat());
    m_pEditStrengthCoeff->setText(strengthCorrectionFormat().text(double(m_pFileHeader->strengthAmendCoeff())));
}

void CqPileInfoWidget::setCurrentRegionIndex(int region)
{
    if (region < 0 || region == m_iCurrentRegionIndex)
        return;
    // Stored before the box changes: the box then emits strRegionIndexChanged, and a receiver that
    // calls back with the same region returns at the test above.
    m_iCurrentRegionIndex = region;
    m_pBoxTestRegionIdx->setCurrentIndex(region);
}

int CqPileInfoWidget::currentRegionIndex() const
{
    return m_iCurrentRegionIndex;
}

void CqPileInfoWidget::on_lEditComponent_editingFinished()
{
    // Unlike the number fields, this sends the text each time editing ends, even if it is
    // unchanged.
    emit strComponentNameChanged(m_pEditComponent->text());
}

void CqPileInfoWidget::on_cBoxTestRegionIdx_currentIndexChanged(int index)
{
    // The choice isn't stored here. Unless a receiver calls setCurrentRegionIndex, the next
    // updateAllParams puts the box back to the old region.
    if (index != -1)
        emit strRegionIndexChanged(index);
}

void CqPileInfoWidget::on_cBoxCheckStandard_currentIndexChanged(int index)
{
    // Passes only a real change: with a CECS02-2005 header, index 0 returns here and index 1 goes
    // on.
    if (index == -1 || !m_pFileHeader || (index != 0) == isCecs2020())
        return;
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    // Shows the coefficients of the new standard at once, for the aggregate now chosen;
    // showCoefficients later overwrites them with the header's values.
    getStrengthCoeffs(index, m_pBoxAggregateType->currentIndex(), &a, &b, &c);
    m_pEditCoeffA->setText(fixed(a, 4));
    m_pEditCoeffB->setText(fixed(b, 3));
    m_pEditCoeffC->setText(fixed(c, 3));
    emit strTestStandardChanged(index);
}

void CqPileInfoWidget::on_cBoxAggregateType_currentIndexChanged(int index)
{
    qDebug("骨料类型改变 index ... %d, %d\r\n", m_pBoxAggregateType->currentIndex(), index);
    if (index == -1 || !m_pFileHeader || index == m_pFileHeader->aggregateType())
        return;
    // No coefficients are set here, so a, b and c change only when updateAllParams runs again.
    emit strAggregateTypeChanged(index);
}

std::optional<double> CqPileInfoWidget::takeEditedValue(QLineEdit *edit, const NumberFormat &format, float stored)
{
    const bool edited = edit->isModified();
    // The flag is read first and then cleared. editingFinished can come twice for one edit, on
    // Enter and again when the field loses focus, and the second time finds nothing to report.
    edit->setModified(false);
    return edited ? takeNumber(edit, format, double(stored)) : std::nullopt;
}

void CqPileInfoWidget::on_lEditSonicSpeedCoeff_editingFinished()
{
    if (!m_pFileHeader)
        return;
    if (const std::optional<double> coeff =
            takeEditedValue(m_pEditSonicSpeedCoeff, CoeffFormat, m_pFileHeader->sonicSpeedCoeff()))
        emit strPlanarSpeedCoeffChanged(float(*coeff));
}

void CqPileInfoWidget::on_lEditStrengthCoeff_editingFinished()
{
    if (!m_pFileHeader)
        return;
    // The format is chosen at the moment of the edit, so the text is read as an amount or a factor
    // according to the header's current standard.
    if (const std::optional<double> coeff =
            takeEditedValue(m_pEditStrengthCoeff, strengthCorrectionFormat(), m_pFileHeader->strengthAmendCoeff()))
        emit strStrengthAmendCoeffChanged(float(*coeff));
}
