/*
 * Lets the user view and edit the pile fields of a shared header. updateInfo copies the header
 * into the widgets; in the other direction the slots, connected by object name, compare an edit
 * with the stored value, write it to the header and then emit the field's signal. Filling a combo
 * box from code also runs its slot, so those comparisons are what keeps loading silent. The
 * current section is kept in a member that has to be set before the selector is moved, for the
 * same reason. Call setFileHeader first and updateInfo(true) next, which enables the editors.
 */
#include "hvrpileinfowidget.h"

#include "detectdepthsteps.h"
#include "editnumbers.h"
#include "headertextvalidator.h"
#include "hvrsectionimage.h"
#include "nametables.h"
#include "numbervalidator.h"
#include "retranslation.h"
#include "sectionrules.h"
#include "textstart.h"
#include "valuerules.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <cstddef>
#include <iterator>

namespace {

// The two texts differ in their colon, full-width at construction and ASCII after a language
// change, and both are translation sources. They are stored untranslated; tr() looks them up when
// a label is written, so the context in the table has to stay the name of this class.
struct LabelTexts
{
    const char *objectName;
    const char *atConstruction;
    const char *afterLanguageChange;
};

// One label per grid row from row 1 on.
constexpr LabelTexts labelTexts[] = {
    {"labelSection", QT_TRANSLATE_NOOP("HvrPileInfoWidget", "剖面："), QT_TRANSLATE_NOOP("HvrPileInfoWidget", "剖面:")},
    {"labelPileNum", QT_TRANSLATE_NOOP("HvrPileInfoWidget", "桩号："), QT_TRANSLATE_NOOP("HvrPileInfoWidget", "桩号:")},
    {"labelPileLength", QT_TRANSLATE_NOOP("HvrPileInfoWidget", "桩长(m)："),
     QT_TRANSLATE_NOOP("HvrPileInfoWidget", "桩长(m):")},
    {"labelDetectDepth", QT_TRANSLATE_NOOP("HvrPileInfoWidget", "检测深度(m)："),
     QT_TRANSLATE_NOOP("HvrPileInfoWidget", "检测深度(m):")},
    {"labelHoleDistance", QT_TRANSLATE_NOOP("HvrPileInfoWidget", "管距(mm)："),
     QT_TRANSLATE_NOOP("HvrPileInfoWidget", "管距(mm):")},
    {"labelPileDiameter", QT_TRANSLATE_NOOP("HvrPileInfoWidget", "桩尺寸(mm)："),
     QT_TRANSLATE_NOOP("HvrPileInfoWidget", "桩尺寸(mm):")},
    {"labelSectionShape", QT_TRANSLATE_NOOP("HvrPileInfoWidget", "截面形状："),
     QT_TRANSLATE_NOOP("HvrPileInfoWidget", "截面形状:")},
    {"labelIntegrity", QT_TRANSLATE_NOOP("HvrPileInfoWidget", "完整性："),
     QT_TRANSLATE_NOOP("HvrPileInfoWidget", "完整性:")},
    {"labelCheckStandard", QT_TRANSLATE_NOOP("HvrPileInfoWidget", "检测规范："),
     QT_TRANSLATE_NOOP("HvrPileInfoWidget", "检测规范:")},
    {"labelPileName", QT_TRANSLATE_NOOP("HvrPileInfoWidget", "管符："), QT_TRANSLATE_NOOP("HvrPileInfoWidget", "管符:")},
    {"labelIntegrityDescription", QT_TRANSLATE_NOOP("HvrPileInfoWidget", "完整性描述："),
     QT_TRANSLATE_NOOP("HvrPileInfoWidget", "完整性描述:")},
};

constexpr int imageRow = 0;
constexpr int sectionRow = 1;
// The first field stands beside the second label, since the section selector takes the row of the
// first.
constexpr int firstFieldRow = 2;
// The eleven labels fill rows 1 to 11, and the table goes below them. Another entry in labelTexts
// needs this number raised too.
constexpr int integrityDescriptionRow = 12;

// Arguments for the header's lockFlags, unrelated to the grid rows above. A result other than 0
// disables the editor concerned.
constexpr int lockSectionShape = 12;
constexpr int lockPileSize = 13;

// These selector texts are the panel's own; the report tables spell two of
// them differently.
constexpr const char *checkStandardItems[] = {
    "JGJ 106-2014",    "JTG/T F81-01-2004", "TB 10218-2008",    "CECS 21:2000",     "DGJ 08-218-2003",
    "JGJ 106-2003",    "DBJ 15-60-2008",    "DGJ32/TJ142-2012", "JTS239-2015",      "DBJT 15-60-2019",
    "TB 10218-2019",   "JTS237-2017",       "JTG/T 3512-2020",  "JTS240-2020",      "DB 32/T 3916-2020",
    "SJG 09-2020",     "DBJ50 T-156-2012",  "ASTM D6760-14",
};
// The position in the list is what the header stores: choosing "III" writes 2. Reordering or
// inserting entries would change the meaning of stored values; the same holds for the other
// selector lists.
constexpr const char *integrityItems[] = {"I", "II", "III", "IV"};
constexpr const char *pipeNameItems[] = {"1-2-3-4", "A-B-C-D", "a-b-c-d"};

// A function instead of a constant, so that tr() uses the language in force at the time of the
// call. The order is fixed, as the index is stored as the section shape.
QStringList sectionShapeItems()
{
    return {HvrPileInfoWidget::tr("圆桩"), HvrPileInfoWidget::tr("方桩"), HvrPileInfoWidget::tr("椭圆桩"),
            HvrPileInfoWidget::tr("长方桩"), HvrPileInfoWidget::tr("直槽段")};
}

QStringList integrityColumns()
{
    return {HvrPileInfoWidget::tr("剖面"), HvrPileInfoWidget::tr("位置(m)"), HvrPileInfoWidget::tr("完整性描述")};
}

// N is deduced from the array, so the list cannot run past its end. The texts are read as Latin-1
// and not translated, which suits codes and numerals.
template <std::size_t N>
QStringList itemList(const char *const (&texts)[N])
{
    QStringList items;
    for (const char *text : texts)
        items << QString::fromLatin1(text);
    return items;
}

// One format serves a field three times: for its validator, for the text shown and for reading the
// text back. Changing it here keeps the three in step.
const NumberFormat MetresFormat = NumberFormat::fixed(2).atLeast(0);
const NumberFormat DistanceFormat = valueFormat(ValueField::TubeSpacing, NumberFormat::whole().positive());
// The pile size is shown unsigned.
const NumberFormat PileSizeFormat = NumberFormat::whole().positive();

} // namespace

HvrPileInfoWidget::HvrPileInfoWidget(QWidget *parent)
    : QWidget(parent)
{
    // The combo boxes are filled while no slot is connected yet, so choosing their first item
    // calls nothing. The connection by name needs the finished children.
    createWidgets();
    QMetaObject::connectSlotsByName(this);
}

void HvrPileInfoWidget::createWidgets()
{
    m_pGridLayout = new QGridLayout(this);
    m_pGridLayout->setContentsMargins(2, 2, 2, 2);
    m_pGridLayout->setHorizontalSpacing(2);
    m_pGridLayout->setVerticalSpacing(6);

    m_pSectionImage = new HvrSectionImage(this);
    m_pSectionImage->setObjectName(QStringLiteral("sectionImage"));
    m_pSectionImage->setAlignment(Qt::AlignCenter);
    m_pSectionImage->setMinimumHeight(140);
    m_pGridLayout->addWidget(m_pSectionImage, imageRow, 0, 1, 3);

    // Label i lands in row sectionRow + i and at place i of m_labels; retranslateLabels relies on
    // that match with labelTexts.
    for (int i = 0; i < int(std::size(labelTexts)); ++i)
        m_labels.append(addLabel(labelTexts[i].objectName, tr(labelTexts[i].atConstruction), sectionRow + i));

    // Built by hand instead of with addComboBox, which would span column 2 as well and leave no
    // room for the button.
    m_pCBoxSection = new QComboBox(this);
    m_pCBoxSection->setObjectName(QStringLiteral("cBoxSection"));
    m_pGridLayout->addWidget(m_pCBoxSection, sectionRow, 1);
    m_pBtnSection = new QPushButton(QStringLiteral(">>"), this);
    m_pBtnSection->setObjectName(QStringLiteral("btnSection"));
    m_pBtnSection->setMaximumWidth(40);
    m_pGridLayout->addWidget(m_pBtnSection, sectionRow, 2);

    // The calls have to follow the order of labelTexts, because the running row is all that pairs
    // a field with its label: lEditPileNum gets row 2, where labelPileNum is.
    int row = firstFieldRow;
    m_pLEditPileNum = addLineEdit("lEditPileNum", row++);
    m_pLEditPileLength = addLineEdit("lEditPileLength", row++);
    m_pLEditDetectDepth = addLineEdit("lEditDetectDepth", row++);
    m_pLEditHoleDistance = addLineEdit("lEditHoleDistance", row++);
    m_pLEditPileDiameter = addLineEdit("lEditPileDiameter", row++);
    m_pCBoxSectionShape = addComboBox("cBoxSectionShape", sectionShapeItems(), row++);
    m_pCBoxIntegrity = addComboBox("cBoxIntegrity", itemList(integrityItems), row++);
    m_pCBoxCheckStandard = addComboBox("cBoxCheckStandard", itemList(checkStandardItems), row++);
    m_pCBoxPileName = addComboBox("cBoxPileName", itemList(pipeNameItems), row++);

    createIntegrityTable();
    // The fields stay disabled until updateInfo(true) has a header to load.
    setEditorsEnabled(false);

    HeaderTextValidator::attach(m_pLEditPileNum, FileHeader::PileNumField);
    NumberValidator::attach(m_pLEditPileLength, MetresFormat);
    NumberValidator::attach(m_pLEditDetectDepth, MetresFormat);
    NumberValidator::attach(m_pLEditHoleDistance, DistanceFormat);
    NumberValidator::attach(m_pLEditPileDiameter, PileSizeFormat);
}

QLabel *HvrPileInfoWidget::addLabel(const char *objectName, const QString &text, int row)
{
    auto *label = new QLabel(text, this);
    label->setObjectName(QLatin1String(objectName));
    m_pGridLayout->addWidget(label, row, 0);
    return label;
}

QLineEdit *HvrPileInfoWidget::addLineEdit(const char *objectName, int row)
{
    auto *edit = new QLineEdit(this);
    edit->setObjectName(QLatin1String(objectName));
    showTextStart(edit);
    // Spans columns 1 and 2, to line up with the selector and its button in the section row.
    m_pGridLayout->addWidget(edit, row, 1, 1, 2);
    return edit;
}

QComboBox *HvrPileInfoWidget::addComboBox(const char *objectName, const QStringList &items, int row)
{
    auto *comboBox = new QComboBox(this);
    comboBox->setObjectName(QLatin1String(objectName));
    comboBox->addItems(items);
    m_pGridLayout->addWidget(comboBox, row, 1, 1, 2);
    return comboBox;
}

void HvrPileInfoWidget::createIntegrityTable()
{
    auto *table = new QTableWidget(0, 3, this);
    // retranslateLabels finds the table by this name, as no member points to it; the two strings
    // must stay equal.
    table->setObjectName(QStringLiteral("tableWidgetIntegrityDescription"));
    table->setFrameShape(QFrame::StyledPanel);
    table->setFrameShadow(QFrame::Sunken);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setTextElideMode(Qt::ElideNone);
    table->setSortingEnabled(false);
    table->setHorizontalHeaderLabels(integrityColumns());
    table->horizontalHeader()->setVisible(true);
    table->horizontalHeader()->setCascadingSectionResizes(true);
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setDefaultSectionSize(60);
    // The profile and depth columns as wide as their titles in either language.
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    table->verticalHeader()->setVisible(false);
    table->verticalHeader()->setCascadingSectionResizes(true);
    table->verticalHeader()->setDefaultSectionSize(20);
    table->setEnabled(false);
    m_pGridLayout->addWidget(table, integrityDescriptionRow, 0, 1, 3);
}

// Stores the pointer and no more. Follow it with updateInfo(true): until then the slots write to
// the new header while the section number and the texts on screen still stem from the earlier
// state.
void HvrPileInfoWidget::setFileHeader(const FileHeaderPtr &fileHeader)
{
    m_pFileHeader = fileHeader;
}

FileHeaderPtr HvrPileInfoWidget::fileHeader() const
{
    return m_pFileHeader;
}

// Is NO_VALUE until a first updateInfo(true) or setSection with a header present.
int HvrPileInfoWidget::currentSection() const
{
    return m_iCurrentSection;
}

void HvrPileInfoWidget::updateInfo(bool reset)
{
    qDebug("HvrPileInfoWidget: 刷新所有的参数!");
    if (!m_pFileHeader)
        return;

    if (reset) {
        // Has to precede fillSectionSelector: adding the first item selects index 0, and
        // selectSection would emit sectionChanged if the member still held another section. The
        // naming style is likewise needed first, as the items are built from it.
        m_iCurrentSection = 0;
        setEditorsEnabled(true);
        m_iPipeNameStyle = m_pFileHeader->pipeNameStyle();
        fillSectionSelector();
    }
    // Without reset the list is not refilled and the section stays where it was.
    m_pCBoxSection->setCurrentIndex(m_iCurrentSection);
    showHeaderValues();
}

// Copies the header into the widgets without announcing anything. setText does not emit
// editingFinished, and the combo box slots return because the index already equals the stored one.
// The header must not be null here.
void HvrPileInfoWidget::showHeaderValues()
{
    const FileHeader &header = *m_pFileHeader;
    m_pLEditPileNum->setText(header.pileNum());
    m_pLEditPileLength->setText(MetresFormat.text(double(header.pileLength())));
    m_pLEditDetectDepth->setText(MetresFormat.text(double(header.detectDepth())));
    m_pLEditHoleDistance->setText(DistanceFormat.text(header.holeDistance(m_iCurrentSection)));
    // The cast shows a negative stored size as a large positive number, -1 as 4294967295.
    m_pLEditPileDiameter->setText(PileSizeFormat.text(quint32(header.pileSize())));
    // Applied on every load, since updateInfo(true) has just enabled all the editors, locked ones
    // included.
    m_pLEditPileDiameter->setEnabled(header.lockFlags(lockPileSize) == 0);

    m_pCBoxSectionShape->setCurrentIndex(header.sectionShape());
    m_pCBoxSectionShape->setEnabled(header.lockFlags(lockSectionShape) == 0);

    // Must be set before the selector below is moved: the slot for the standard compares with this
    // member and not with the header, and would otherwise announce a change.
    m_iCheckStandard = header.checkStandard();
    m_iPipeNameStyle = header.pipeNameStyle();
    m_pCBoxIntegrity->setCurrentIndex(header.integrity());
    m_pCBoxCheckStandard->setCurrentIndex(m_iCheckStandard);
    m_pCBoxPileName->setCurrentIndex(m_iPipeNameStyle);

    m_pSectionImage->setSectionShape(header.sectionShape());
    m_pSectionImage->setSectionCount(header.sectionCount());
    m_pSectionImage->setPipeNameStyle(header.pipeNameStyle());
    m_pSectionImage->setCurrentSection(m_iCurrentSection);
    m_pSectionImage->setNorthAngle(header.imageAngle());
}

// The integrity table is not in this list and stays disabled.
void HvrPileInfoWidget::setEditorsEnabled(bool enabled)
{
    const QList<QWidget *> editors = {m_pCBoxSection,      m_pBtnSection,        m_pLEditPileNum,
                                      m_pLEditPileLength,  m_pLEditDetectDepth,  m_pLEditHoleDistance,
                                      m_pLEditPileDiameter, m_pCBoxSectionShape, m_pCBoxIntegrity,
                                      m_pCBoxCheckStandard, m_pCBoxPileName};
    for (QWidget *editor : editors)
        editor->setEnabled(enabled);
}

void HvrPileInfoWidget::fillSectionSelector()
{
    // Clearing a filled list reports index -1, which the slot ignores.
    m_pCBoxSection->clear();
    const int count = m_pFileHeader->usableSectionCount();
    for (int section = 0; section < count; ++section) {
        const QString name = sectionName(m_iPipeNameStyle, section);
        // Ends the list at the first section without a name instead of skipping it, so that an
        // item's index remains its section number.
        if (name.isEmpty())
            return;
        m_pCBoxSection->addItem(name);
    }
}

// Limits an index to the sections the header has: if the last one is 2, then 5 becomes 2 and -1
// becomes 0. The inner qMax keeps the upper bound from falling below 0, as qBound needs an ordered
// range. Callers check the header first.
int HvrPileInfoWidget::clampedSection(int index) const
{
    return qBound(0, index, qMax(lastSectionOf(m_pFileHeader->sectionCount()), 0));
}

void HvrPileInfoWidget::showSection(int section)
{
    // Must come first: the slot it triggers stores the spacing under m_iCurrentSection, which
    // still names the section being left.
    takeTypedDistance();
    // Set before the selector moves. The selector's signal leads back into selectSection, which
    // then finds no difference and stops; this ends the recursion and lets setSection stay silent
    // about the section.
    m_iCurrentSection = section;
    m_pSectionImage->setCurrentSection(section);
    m_pLEditHoleDistance->setText(DistanceFormat.text(m_pFileHeader->holeDistance(section)));
    m_pCBoxSection->setCurrentIndex(section);
}

// The user's way to another section, shared by the selector and the button. It emits after
// showSection, so receivers already get the new value from currentSection().
void HvrPileInfoWidget::selectSection(int index)
{
    const int section = clampedSection(index);
    if (section == m_iCurrentSection)
        return;
    showSection(section);
    emit sectionChanged(section);
}

void HvrPileInfoWidget::setSection(int section)
{
    if (!m_pFileHeader)
        return;
    const int clamped = clampedSection(section);
    if (clamped != m_iCurrentSection)
        showSection(clamped);
}

void HvrPileInfoWidget::on_cBoxSection_currentIndexChanged(int index)
{
    if (index == -1 || !m_pFileHeader)
        return;
    selectSection(index);
}

void HvrPileInfoWidget::on_btnSection_clicked()
{
    if (!m_pFileHeader)
        return;
    const int lastSection = lastSectionOf(m_pFileHeader->sectionCount());
    // With a single section or none there is nothing to step to.
    if (lastSection < 1)
        return;
    // Steps on and wraps around: with 2 as the last section the button goes 0, 1, 2, 0.
    selectSection(m_iCurrentSection >= lastSection ? 0 : m_iCurrentSection + 1);
}

void HvrPileInfoWidget::on_lEditPileNum_editingFinished()
{
    if (!m_pFileHeader)
        return;
    // Kept as a copy, because the comparison after storing needs the old text.
    const QString before = m_pFileHeader->pileNum();
    const QString typed = m_pLEditPileNum->text();
    if (typed == before)
        return;
    m_pFileHeader->setPileNum(typed);
    // A text longer than the field is stored cut; leaving the edit again
    // without a change must not announce it once more.
    if (m_pFileHeader->pileNum() != before)
        emit pileNumChanged();
}

void HvrPileInfoWidget::on_lEditPileLength_editingFinished()
{
    if (!m_pFileHeader)
        return;
    const float stored = m_pFileHeader->pileLength();
    const std::optional<double> length = takeNumber(m_pLEditPileLength, MetresFormat, double(stored));
    // Compared as float, the type the header stores. 10.1 as a double differs from the float 10.1
    // widened to double (about 10.10000038), so a comparison in double could report a change where
    // nothing was edited.
    if (!length || float(*length) == stored)
        return;
    m_pFileHeader->setPileLength(float(*length));
    emit pileLengthChanged();
}

void HvrPileInfoWidget::on_lEditDetectDepth_editingFinished()
{
    if (!m_pFileHeader)
        return;
    const float stored = m_pFileHeader->detectDepth();
    const std::optional<double> typed = takeNumber(m_pLEditDetectDepth, MetresFormat, double(stored));
    if (!typed)
        return;
    // The depth changes by a number of sample steps, so the value stored is step.depth and not the
    // typed one. A count of 0 leaves the header alone; otherwise the signed count goes out with
    // the signal, after the header has been updated.
    const DetectDepthStep step = stepDetectDepth(*typed, stored, sampleStepFromCode(m_pFileHeader->sampleStep()));
    if (step.stepCount == 0)
        return;
    m_pFileHeader->setDetectDepth(step.depth);
    emit detectDepthChanged(step.stepCount);
}

// A spacing typed for the section shown, not yet taken, is that section's:
// it is handed on as Return would before another section is shown.
void HvrPileInfoWidget::takeTypedDistance()
{
    // Typing sets the modified flag and setText clears it, so a spacing that was merely loaded is
    // not handed on.
    if (m_pLEditHoleDistance->isModified())
        emit m_pLEditHoleDistance->editingFinished();
}

void HvrPileInfoWidget::on_lEditHoleDistance_editingFinished()
{
    if (!m_pFileHeader)
        return;
    // Cleared before anything else, even if the text is then not taken. A receiver of
    // holeDistanceChanged may switch the section, and takeTypedDistance would otherwise send the
    // same text through this slot again.
    m_pLEditHoleDistance->setModified(false);
    const qint32 stored = m_pFileHeader->holeDistance(m_iCurrentSection);
    const std::optional<double> distance = takeNumber(m_pLEditHoleDistance, DistanceFormat, stored);
    if (!distance || qint32(*distance) == stored)
        return;
    m_pFileHeader->setHoleDistance(m_iCurrentSection, qint32(*distance));
    emit holeDistanceChanged();
}

void HvrPileInfoWidget::on_lEditPileDiameter_editingFinished()
{
    if (!m_pFileHeader)
        return;
    const qint32 stored = m_pFileHeader->pileSize();
    // The stored size goes in unsigned, matching how it is shown, and the result is turned back to
    // qint32 for the comparison and the header.
    const std::optional<double> size = takeNumber(m_pLEditPileDiameter, PileSizeFormat, quint32(stored));
    if (!size || qint32(*size) == stored)
        return;
    m_pFileHeader->setPileSize(qint32(*size));
    emit pileDiameterChanged();
}

void HvrPileInfoWidget::on_cBoxSectionShape_currentIndexChanged(int index)
{
    // The comparison with the header is what makes the slot return when showHeaderValues sets the
    // same index. The -1 stands for no selection.
    if (index == -1 || !m_pFileHeader || index == m_pFileHeader->sectionShape())
        return;
    m_pSectionImage->setSectionShape(index);
    m_pFileHeader->setSectionShape(index);
    emit sectionShapeChanged();
}

void HvrPileInfoWidget::on_cBoxIntegrity_currentIndexChanged(int index)
{
    if (index == -1 || !m_pFileHeader || index == m_pFileHeader->integrity())
        return;
    m_pFileHeader->setIntegrity(index);
    emit integrityChanged();
}

void HvrPileInfoWidget::on_cBoxCheckStandard_currentIndexChanged(int index)
{
    if (index == -1 || !m_pFileHeader || index == m_iCheckStandard)
        return;
    // Kept in step with the header, because the test above reads this member.
    m_iCheckStandard = index;
    m_pFileHeader->setCheckStandard(index);
    emit stdTypeChanged();
}

void HvrPileInfoWidget::on_cBoxPileName_currentIndexChanged(int index)
{
    if (index == -1 || !m_pFileHeader || index == m_pFileHeader->pipeNameStyle())
        return;
    const int previousSection = m_iCurrentSection;
    // Both members are set before the refill: the names are built from the new style, and with the
    // section at 0 the automatic choice of the first item announces nothing.
    m_iPipeNameStyle = index;
    m_iCurrentSection = 0;
    fillSectionSelector();
    // Selecting the remembered section again announces it before the naming.
    m_pCBoxSection->setCurrentIndex(previousSection);

    // The header takes the new style after the section has been restored. With section 2 shown,
    // receivers get sectionChanged(2) while the header still has the old style, then
    // pileNameChanged(); with section 0 just the latter is sent.
    m_pSectionImage->setPipeNameStyle(index);
    m_pFileHeader->setPipeNameStyle(quint8(index));
    emit pileNameChanged();
}

void HvrPileInfoWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateLabels();
    else
        QWidget::changeEvent(event);
}

// Rewrites labels, shape names and table titles. The other selectors hold codes or numerals and
// need no translation.
void HvrPileInfoWidget::retranslateLabels()
{
    for (int i = 0; i < m_labels.size(); ++i)
        m_labels.at(i)->setText(tr(labelTexts[i].afterLanguageChange));
    // Passes the shapes in the same order as at construction, so the stored index still fits its
    // name.
    retranslateItems(m_pCBoxSectionShape, sectionShapeItems());
    findChild<QTableWidget *>(QStringLiteral("tableWidgetIntegrityDescription"))
        ->setHorizontalHeaderLabels(integrityColumns());
}
