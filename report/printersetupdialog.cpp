/*
 * Builds the print settings form in code, shows a file header in it and writes changed check boxes
 * back to that header at once. Static tables of HeaderBox rows drive most of this: addHeaderBoxes
 * makes a check box for each row, showHeaderBoxes reads the header bytes and storeHeaderBox writes
 * them. The constructor builds three columns and connects the slots last, because these are found
 * through the names of existing widgets. updatePrintParams refills the form for each new header.
 * Printing and exporting are not done here; the buttons emit signals for them.
 */
#include "printersetupdialog.h"

#include "dialogframe.h"
#include "hvrsectionimage.h"
#include "readonlyfield.h"
#include "retranslatedtexts.h"
#include "settings.h"
#include "viewstate.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QSpinBox>
#include <QVBoxLayout>

#include <iterator>
#include <type_traits>

// Ties one check box to one byte of FileHeader through member function pointers, so a new setting
// needs a table row and no new slot. m_headerBoxes keeps pointers to the rows, which works because
// the tables are static.
struct PrinterSetupDialog::HeaderBox
{
    // Becomes the widget's object name. connectSlotsByName matches slots against it, so renaming
    // checkBoxSpeed would cut off on_checkBoxSpeed_stateChanged.
    const char *name;
    // Source text for the translation, marked with QT_TRANSLATE_NOOP in the tables and translated
    // only when the widget is set up.
    const char *text;
    // Cell in the grid of the group, independent of the row's position in its table.
    int row;
    int column;
    // Any value other than 0 shows as a checked box.
    quint8 (FileHeader::*get)() const;
    // nullptr: the box only shows the byte.
    void (FileHeader::*set)(quint8);
    // Logged when the box changes the byte; nullptr logs nothing.
    const char *changeLog;
    // Independent of set: the checkBoxDataFreq row has a setter and is still disabled.
    // showHeaderBoxes applies it again for each file.
    bool enabled;
};

namespace {

using HeaderBox = PrinterSetupDialog::HeaderBox;

constexpr int InnerMargin = 6;
constexpr int NoSection = 6;

// These rows must be the first to enter m_headerBoxes, because connectOutItems takes the first
// entries as the output items. They fill rows 0 and 1 of the grid; cell 2, 0 belongs to the split
// box.
const HeaderBox outItemBoxes[] = {
    {"checkBoxCurve", QT_TRANSLATE_NOOP("PrinterSetupDialog", "曲线图"), 0, 0, &FileHeader::printCurve,
     &FileHeader::setPrintCurve, "是否打印曲线图状态变更", true},
    {"checkBoxWaveList", QT_TRANSLATE_NOOP("PrinterSetupDialog", "波列图"), 0, 1, &FileHeader::printWaveList,
     &FileHeader::setPrintWaveList, "是否打印波列图状态变更", true},
    {"checkBoxDataTable", QT_TRANSLATE_NOOP("PrinterSetupDialog", "数据表"), 1, 0, &FileHeader::printDataTable,
     &FileHeader::setPrintDataTable, "是否打印数据表状态变更", true},
    {"checkBoxGrayGraph", QT_TRANSLATE_NOOP("PrinterSetupDialog", "影像图"), 1, 1, &FileHeader::printGrayGraph,
     &FileHeader::setPrintGrayGraph, "是否打印影像图状态变更", true},
};

// The curve pages draw only the speed, amplitude and PSD curves as chosen;
// the other boxes show what the file holds.
const HeaderBox curveBoxes[] = {
    {"checkBoxSpeed", QT_TRANSLATE_NOOP("PrinterSetupDialog", "速度曲线"), 0, 0, &FileHeader::curveSpeed,
     &FileHeader::setCurveSpeed, nullptr, true},
    {"checkBoxFlaw", QT_TRANSLATE_NOOP("PrinterSetupDialog", "显示缺陷"), 0, 1, &FileHeader::curveFlaw, nullptr,
     nullptr, false},
    {"checkBoxAmp", QT_TRANSLATE_NOOP("PrinterSetupDialog", "幅度曲线"), 1, 0, &FileHeader::curveAmp,
     &FileHeader::setCurveAmp, nullptr, true},
    {"checkBoxDepth", QT_TRANSLATE_NOOP("PrinterSetupDialog", "检测深度"), 1, 1, &FileHeader::curveDepth, nullptr,
     nullptr, false},
    {"checkBoxPSD", QT_TRANSLATE_NOOP("PrinterSetupDialog", "PSD曲线"), 2, 0, &FileHeader::curvePSD,
     &FileHeader::setCurvePSD, nullptr, true},
    {"checkBoxPSDHeader", QT_TRANSLATE_NOOP("PrinterSetupDialog", "PSD表头"), 2, 1, &FileHeader::curvePSDHeader,
     nullptr, nullptr, false},
    {"checkBoxFreq", QT_TRANSLATE_NOOP("PrinterSetupDialog", "频率曲线"), 3, 0, &FileHeader::curveFreq, nullptr,
     nullptr, false},
};
// Bound to the first row, so the speed box has to stay at the head of curveBoxes; otherwise
// on_checkBoxSpeed_stateChanged would write another byte.
const HeaderBox &speedBox = curveBoxes[0];

// There is no frequency column to print.
const HeaderBox dataTableBoxes[] = {
    {"checkBoxDataCollect", QT_TRANSLATE_NOOP("PrinterSetupDialog", "统计表"), 0, 0, &FileHeader::dataCollect,
     &FileHeader::setDataCollect, nullptr, true},
    {"checkBoxDataFreq", QT_TRANSLATE_NOOP("PrinterSetupDialog", "频率"), 0, 1, &FileHeader::dataFreq,
     &FileHeader::setDataFreq, nullptr, false},
    {"checkBoxDataAmp", QT_TRANSLATE_NOOP("PrinterSetupDialog", "波幅"), 1, 0, &FileHeader::dataAmp,
     &FileHeader::setDataAmp, nullptr, true},
    {"checkBoxDataPSD", QT_TRANSLATE_NOOP("PrinterSetupDialog", "PSD"), 1, 1, &FileHeader::dataPSD,
     &FileHeader::setDataPSD, nullptr, true},
    {"checkBoxDataSpeed", QT_TRANSLATE_NOOP("PrinterSetupDialog", "声速"), 2, 0, &FileHeader::dataSpeed,
     &FileHeader::setDataSpeed, nullptr, true},
    {"checkBoxDataTime", QT_TRANSLATE_NOOP("PrinterSetupDialog", "声时"), 2, 1, &FileHeader::dataTime,
     &FileHeader::setDataTime, nullptr, true},
};

// In the order of FileHeader::headerItems, five to a row.
const char *const tableHeaderBoxes[][2] = {
    {"checkBoxHeaderPileNum", QT_TRANSLATE_NOOP("PrinterSetupDialog", "桩号")},
    {"checkBoxHeaderPileDiameter", QT_TRANSLATE_NOOP("PrinterSetupDialog", "桩径")},
    {"checkBoxHeaderPileLength", QT_TRANSLATE_NOOP("PrinterSetupDialog", "桩长")},
    {"checkBoxHeaderDateDetect", QT_TRANSLATE_NOOP("PrinterSetupDialog", "检测日期")},
    {"checkBoxHeaderDetectName", QT_TRANSLATE_NOOP("PrinterSetupDialog", "检测人员")},
    {"checkBoxHeaderDateDO", QT_TRANSLATE_NOOP("PrinterSetupDialog", "浇筑日期")},
    {"checkBoxHeaderRuleCode", QT_TRANSLATE_NOOP("PrinterSetupDialog", "检测规范")},
    {"checkBoxHeaderPileIntensity", QT_TRANSLATE_NOOP("PrinterSetupDialog", "砼强度")},
    {"checkBoxHeaderPileStyle", QT_TRANSLATE_NOOP("PrinterSetupDialog", "桩型")},
    {"checkBoxHeaderProjectName", QT_TRANSLATE_NOOP("PrinterSetupDialog", "工程名称")},
    {"checkBoxHeaderElevationTop", QT_TRANSLATE_NOOP("PrinterSetupDialog", "桩顶标高")},
    {"checkBoxHeaderElevationBtm", QT_TRANSLATE_NOOP("PrinterSetupDialog", "桩端标高")},
    {"checkBoxHeaderPileLevel", QT_TRANSLATE_NOOP("PrinterSetupDialog", "完整性")},
    {"checkBoxHeaderMachineName", QT_TRANSLATE_NOOP("PrinterSetupDialog", "仪器型号")},
    {"checkBoxHeaderCheckUnit", QT_TRANSLATE_NOOP("PrinterSetupDialog", "检测单位")},
};
// Box i goes to row i / 5 and column i % 5: index 7 lands in row 1, column 2. The fifteen boxes
// fill three rows.
constexpr int TableHeaderColumns = 5;

// Outside the class the translation context has to be written out; QT_TR_NOOP in the member
// functions takes it from the class.
const char *const fontSizeLabel = QT_TRANSLATE_NOOP("PrinterSetupDialog", "字体大小：");
const char *const contentLabel = QT_TRANSLATE_NOOP("PrinterSetupDialog", "内容：");

// Both ends are included: 2 and 4 give "2", "3", "4". A first above last gives an empty list.
QStringList numberItems(int first, int last)
{
    QStringList items;
    for (int n = first; n <= last; ++n)
        items << QString::number(n);
    return items;
}

void setMargins(QLayout *layout, int margin)
{
    layout->setContentsMargins(margin, margin, margin, margin);
}

} // namespace

PrinterSetupDialog::PrinterSetupDialog(QWidget *parent)
    : QDialog(parent)
{
    setupDialogFrame(this, "PrinterSetupDialog", 950, 550, QT_TR_NOOP("打印设置"));
    auto *main = new QHBoxLayout(this);
    main->setObjectName(QStringLiteral("hLayoutMain"));
    setMargins(main, 20);
    // The columns appear from left to right in the order of these calls.
    buildPageSetupColumn(main);
    buildOutputColumn(main);
    buildButtonColumn(main);
    // This text depends on the file kind as well as on the language, so a function is registered
    // in place of a fixed text. It uses m_pBtnProjectInfo, which buildButtonColumn has to set
    // first.
    RetranslatedTexts::of(this)->add([this] { m_pBtnProjectInfo->setText(projectButtonText()); });
    // Has to come last: slots bound by name find only children that exist by now, and
    // connectOutItems reads the filled m_headerBoxes.
    connectOutItems();
}

PrinterSetupDialog::~PrinterSetupDialog() = default;

void PrinterSetupDialog::buildPageSetupColumn(QLayout *main)
{
    // Most of this column only displays: updatePrintParams disables the header, table header,
    // footer and page number groups, and the title and margin fields are read-only from the start.
    QVBoxLayout *columnLayout = addColumn(main, "pageSetupWidget", "vLayoutPageSetupMain");

    auto *pageSetup = new QGroupBox(columnLayout->parentWidget());
    pageSetup->setObjectName(QStringLiteral("groupBoxPageSetup"));
    RetranslatedTexts::of(this)->text(pageSetup, QT_TR_NOOP("页面设置"));
    columnLayout->addWidget(pageSetup);
    auto *groups = new QVBoxLayout(pageSetup);
    groups->setObjectName(QStringLiteral("vLayoutPageSetup"));
    setMargins(groups, InnerMargin);

    QGridLayout *grid = addGroup(groups, "groupBoxPageHeader", QT_TR_NOOP("页眉"), "gridLayoutPageHeader");
    // addGroup installs the grid on a new QGroupBox, so the parent widget is that box and the
    // static_cast holds. The other group pointers are obtained the same way.
    m_pGroupPageHeader = static_cast<QGroupBox *>(grid->parentWidget());
    addWidget<QLabel>(grid, 0, 0, "labelPageHeaderContent", contentLabel);
    addTextLine(grid, "editPageHeaderContent", &m_pEditPageHeader, "labelPageHeaderFontSize",
                "cBoxPageHeaderFontSize", &m_pCBoxPageHeaderFontSize, 8, 16);
    m_pCheckBoxPageHeader = addWidget<QCheckBox>(grid, 0, 4, "checkBoxPageHeader", QT_TR_NOOP("打印页眉"));

    grid = addGroup(groups, "groupBoxTitle", QT_TR_NOOP("标题"), "gridLayoutTitle");
    addWidget<QLabel>(grid, 0, 0, "labelPageHeaderContent", contentLabel);
    // The sizes run from 12 to 24, and updatePrintParams selects by index: index 0 shows 12, index
    // 6 shows 18.
    addTextLine(grid, "editTitleContent", &m_pEditTitle, "labelTitleFontSize", "cBoxTitleFontSize",
                &m_pCBoxTitleFontSize, 12, 24);
    // The title and its size are shown, not set here: the report takes them
    // from the file.
    setFieldReadOnly(m_pEditTitle, true);
    m_pCBoxTitleFontSize->setEnabled(false);
    auto *printTitle = addWidget<QCheckBox>(grid, 0, 4, "checkBoxTitle", QT_TR_NOOP("打印标题"));
    printTitle->setChecked(true);
    printTitle->setEnabled(false);

    grid = addGroup(groups, "groupBoxTableHeader", QT_TR_NOOP("表头"), "gridLayoutTableHeader");
    m_pGroupTableHeader = static_cast<QGroupBox *>(grid->parentWidget());
    // The position in m_tableHeaderBoxes is later the argument of FileHeader::headerItems, so the
    // boxes have to be appended in table order.
    for (int i = 0; i < int(std::size(tableHeaderBoxes)); ++i) {
        m_tableHeaderBoxes << addWidget<QCheckBox>(grid, i / TableHeaderColumns, i % TableHeaderColumns,
                                                   tableHeaderBoxes[i][0], tableHeaderBoxes[i][1]);
    }

    grid = addGroup(groups, "groupBoxPageFooter", QT_TR_NOOP("页脚"), "gridLayoutPageFooter");
    m_pGroupPageFooter = static_cast<QGroupBox *>(grid->parentWidget());
    addWidget<QLabel>(grid, 0, 0, "labelPageFooterContent", contentLabel);
    addTextLine(grid, "editPageFooterContent", &m_pEditPageFooter, "labelPageFooterFontSize",
                "cBoxPageFooterFontSize", &m_pCBoxPageFooterFontSize, 8, 16);
    m_pCheckBoxPageFooter = addWidget<QCheckBox>(grid, 0, 4, "checkBoxPageFooter", QT_TR_NOOP("打印页脚"));

    grid = addGroup(groups, "groupBoxPageNum", QT_TR_NOOP("页码"), "gridLayoutPageNum");
    m_pGroupPageNum = static_cast<QGroupBox *>(grid->parentWidget());
    addWidget<QLabel>(grid, 0, 0, "labelPageNumStyle", QT_TR_NOOP("样式："));
    m_pCBoxPageNumStyle = addWidget<QComboBox>(grid, 0, 1, "cBoxPageNumStyle");
    // The entries are selected by index. "1" and "-1-" read the same in every language and carry
    // no translation mark.
    RetranslatedTexts::of(this)->items(m_pCBoxPageNumStyle,
                                       {"1", "-1-", QT_TR_NOOP("第 1 页"), QT_TR_NOOP("第 1 页 共 1 页")});
    addWidget<QCheckBox>(grid, 0, 2, "checkBoxPageHeader", QT_TR_NOOP("打印页码"));

    grid = addGroup(groups, "groupBoxPageNum", QT_TR_NOOP("页边距"), "gridLayoutPageMargin");
    const char *const marginLabels[][2] = {{"labelPageLMargin", QT_TR_NOOP("左边距：")},
                                           {"labelPageLMargin", QT_TR_NOOP("右边距：")},
                                           {"labelPageTMargin", QT_TR_NOOP("上边距：")},
                                           {"labelPageBMargin", QT_TR_NOOP("下边距：")}};
    const char *const marginBoxes[] = {"spinBoxPageLMargin", "spinBoxPageRMargin", "spinBoxPageTMargin",
                                       "spinBoxPageBMargin"};
    // Addresses of the members, so that one loop can create and store all four. The order left,
    // right, top, bottom must agree with the two name arrays above.
    QSpinBox **spins[] = {&m_pSpinLeft, &m_pSpinRight, &m_pSpinTop, &m_pSpinBottom};
    for (int i = 0; i < 4; ++i) {
        // Label and field alternate along one row: for i = 2 the label takes column 4 and the spin
        // box column 5.
        addWidget<QLabel>(grid, 0, 2 * i, marginLabels[i][0], marginLabels[i][1]);
        *spins[i] = addWidget<QSpinBox>(grid, 0, 2 * i + 1, marginBoxes[i]);
        (*spins[i])->setRange(0, 100);
        (*spins[i])->setValue(20);
        // The margins are shown, not set here; the 20 stands until updatePrintParams puts in the
        // values of a header.
        setFieldReadOnly(*spins[i], true);
    }
}

void PrinterSetupDialog::buildOutputColumn(QLayout *main)
{
    QVBoxLayout *columnLayout = addColumn(main, "outputSetupWidget", "vLayoutOutSetupMain");

    QGridLayout *grid = addGroup(columnLayout, "groupBoxOutItem", QT_TR_NOOP("输出项目"), "gridLayoutOutItem");
    // The three addHeaderBoxes calls fix the layout of m_headerBoxes: output items at 0 to 3,
    // curves at 4 to 10, data table columns at 11 to 16. connectOutItems depends on the output
    // items being first.
    addHeaderBoxes(grid, outItemBoxes, int(std::size(outItemBoxes)));
    // Not backed by a header byte: onOutItemChanged handles it apart, through isSplitSection and
    // setSplitSection.
    m_pCheckBoxSplit = addWidget<QCheckBox>(grid, 2, 0, "checkBoxSplitSection", QT_TR_NOOP("单独展示剖面"));

    grid = addGroup(columnLayout, "groupBoxCurveSelect", QT_TR_NOOP("曲线图选项"), "gridLayoutCurveSelect");
    m_pGroupCurves = static_cast<QGroupBox *>(grid->parentWidget());
    addHeaderBoxes(grid, curveBoxes, int(std::size(curveBoxes)));

    grid = addGroup(columnLayout, "groupBoxDataTable", QT_TR_NOOP("数据表选项"), "gridLayoutDataTable");
    m_pGroupDataTable = static_cast<QGroupBox *>(grid->parentWidget());
    addHeaderBoxes(grid, dataTableBoxes, int(std::size(dataTableBoxes)));

    grid = addGroup(columnLayout, "groupBoxDispMode", QT_TR_NOOP("显示方式"), "gridLayoutDispMode");
    m_pGroupDispMode = static_cast<QGroupBox *>(grid->parentWidget());
    addWidget<QLabel>(grid, 0, 0, "labelDispMode", QT_TR_NOOP("显示方式："));
    m_pCBoxDispMode = addWidget<QComboBox>(grid, 0, 1, "cBoxDispMode");
    // The position in the list is the value of FileHeader::dispMode: 0 shows the whole pile, 2
    // shows 10 m to a page. Moving an entry would change what existing files display.
    RetranslatedTexts::of(this)->items(m_pCBoxDispMode, {QT_TR_NOOP("整桩显示"), QT_TR_NOOP("5m/页"), QT_TR_NOOP("10m/页"),
                                                         QT_TR_NOOP("20m/页"), QT_TR_NOOP("30m/页")});
    addWidget<QLabel>(grid, 0, 2, "labelSectionMode", QT_TR_NOOP("剖面："));
    m_pCBoxSectionMode = addWidget<QComboBox>(grid, 0, 3, "cBoxSectionMode");
    // Position 0 stands for all sections and 1 for a single one, as FileHeader::sectionMode is
    // used as the index.
    RetranslatedTexts::of(this)->items(m_pCBoxSectionMode, {QT_TR_NOOP("全剖面"), QT_TR_NOOP("单剖面")});

    grid = addGroup(columnLayout, "groupBoxSectionInfo", QT_TR_NOOP("截面信息"), "gridLayoutSectionInfo");
    m_pGroupSectionInfo = static_cast<QGroupBox *>(grid->parentWidget());
    addWidget<QLabel>(grid, 0, 0, "labelSectionType", QT_TR_NOOP("桩型："));
    m_pCBoxSectionType = addWidget<QComboBox>(grid, 0, 1, "cBoxSectionType");
    // showSectionInfo passes FileHeader::sectionShape as the index, so the order of the shapes is
    // fixed by the values in the files.
    RetranslatedTexts::of(this)->items(m_pCBoxSectionType, {QT_TR_NOOP("圆桩"), QT_TR_NOOP("方桩"), QT_TR_NOOP("椭圆桩"),
                                                            QT_TR_NOOP("长方桩"), QT_TR_NOOP("直槽段")});
    addWidget<QLabel>(grid, 1, 0, "labelPileCount", QT_TR_NOOP("测管数量："));
    m_pCBoxPileCount = addWidget<QComboBox>(grid, 1, 1, "cBoxPileCount");
    m_pCBoxPileCount->addItems(numberItems(2, 4));
    addWidget<QLabel>(grid, 2, 0, "labelAngle", QT_TR_NOOP("偏移角度："));
    m_pEditAngle = addWidget<QLineEdit>(grid, 2, 1, "editAngle");
    addWidget<QLabel>(grid, 3, 0, "labelPileType", QT_TR_NOOP("管符类型："));
    m_pCBoxPileType = addWidget<QComboBox>(grid, 3, 1, "cBoxPileType");
    // Selected by FileHeader::pipeNameStyle. The letters and digits are no words to translate, so
    // they bypass RetranslatedTexts.
    m_pCBoxPileType->addItems({QStringLiteral("1-2-3-4"), QStringLiteral("A-B-C-D"), QStringLiteral("a-b-c-d")});
    m_pSectionImage = new HvrSectionImage(grid->parentWidget());
    m_pSectionImage->setObjectName(QStringLiteral("sectionImage"));
    m_pSectionImage->setMinimumWidth(140);
    // Spans the four rows to the right of the label and field pairs, which use columns 0 and 1.
    grid->addWidget(m_pSectionImage, 0, 2, 4, 1);
}

void PrinterSetupDialog::buildButtonColumn(QLayout *main)
{
    QVBoxLayout *columnLayout = addColumn(main, "btnCtrlWidget", "vLayoutBtnCtrlMain");
    QWidget *column = columnLayout->parentWidget();
    // Wide enough for the longest text in any language.
    column->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    // The stretching spacer stands above the buttons and pushes them to the bottom of the column.
    columnLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    // The first entry is the object name and has to agree with the slot on_<name>_clicked; a
    // button with a different name would do nothing when clicked.
    const char *const buttons[][2] = {
        {"btnProjectInfo", nullptr}, // its text follows the file kind
        {"btnPileInfo", QT_TR_NOOP("基桩信息")},
        {"btnExportToWord", QT_TR_NOOP("打印到word")},
        {"btnExportToImage", QT_TR_NOOP("打印到图片")},
        {"btnPrintPreview", QT_TR_NOOP("打印预览")},
        {"btnPrint", QT_TR_NOOP("打印")},
        {"btnExit", QT_TR_NOOP("退出")},
    };
    for (const auto &button : buttons) {
        auto *push = new QPushButton(column);
        push->setObjectName(QLatin1String(button[0]));
        push->setMinimumSize(150, 40);
        // btnProjectInfo has no text in the table; it gets its own from projectButtonText().
        if (button[1])
            RetranslatedTexts::of(this)->text(push, button[1]);
        columnLayout->addWidget(push);
    }
    // Looked up by the names used in the table above. A name that does not match gives nullptr,
    // and updatePrintParams would then dereference it.
    m_pBtnProjectInfo = column->findChild<QPushButton *>(QStringLiteral("btnProjectInfo"));
    m_pBtnPileInfo = column->findChild<QPushButton *>(QStringLiteral("btnPileInfo"));
}

// Returns the layout and not the widget; callers that need the column widget reach it through
// parentWidget().
QVBoxLayout *PrinterSetupDialog::addColumn(QLayout *main, const char *name, const char *layoutName)
{
    auto *column = new QWidget(this);
    column->setObjectName(QLatin1String(name));
    auto *columnLayout = new QVBoxLayout(column);
    columnLayout->setObjectName(QLatin1String(layoutName));
    setMargins(columnLayout, InnerMargin);
    main->addWidget(column);
    return columnLayout;
}

// Places a titled group box below those already in the column. The returned grid leads back to the
// box through parentWidget(), which addWidget uses as the parent of its widgets.
QGridLayout *PrinterSetupDialog::addGroup(QVBoxLayout *column, const char *name, const char *title,
                                          const char *gridName)
{
    auto *group = new QGroupBox(column->parentWidget());
    group->setObjectName(QLatin1String(name));
    RetranslatedTexts::of(this)->text(group, title);
    column->addWidget(group);
    auto *grid = new QGridLayout(group);
    grid->setObjectName(QLatin1String(gridName));
    setMargins(grid, InnerMargin);
    return grid;
}

template <typename W>
W *PrinterSetupDialog::addWidget(QGridLayout *grid, int row, int column, const char *name, const char *text)
{
    auto *widget = new W(grid->parentWidget());
    widget->setObjectName(QLatin1String(name));
    // Decided at compile time, because combo boxes, spin boxes and line edits have no label text
    // to set. For those types a text passed in is ignored.
    if constexpr (std::is_base_of_v<QLabel, W> || std::is_base_of_v<QAbstractButton, W>) {
        if (text)
            RetranslatedTexts::of(this)->text(widget, text);
    }
    grid->addWidget(widget, row, column);
    return widget;
}

// Stores the address of each row, not a copy, so boxes has to outlive the dialog. Each call
// appends to m_headerBoxes, and the order of the calls matters to connectOutItems.
void PrinterSetupDialog::addHeaderBoxes(QGridLayout *grid, const HeaderBox *boxes, int count)
{
    for (int i = 0; i < count; ++i) {
        const HeaderBox &box = boxes[i];
        auto *check = addWidget<QCheckBox>(grid, box.row, box.column, box.name, box.text);
        check->setEnabled(box.enabled);
        m_headerBoxes.append({check, &box});
    }
}

// The content edit, the size label and the size combo of a text line in
// columns 1 to 3 of its group, sizes firstSize to lastSize.
void PrinterSetupDialog::addTextLine(QGridLayout *grid, const char *editName, QLineEdit **edit,
                                     const char *sizeLabel, const char *sizeBox, QComboBox **sizes, int firstSize,
                                     int lastSize)
{
    *edit = addWidget<QLineEdit>(grid, 0, 1, editName);
    // Columns 0 and 4 are left to the caller, which puts the content label and the print check box
    // there.
    addWidget<QLabel>(grid, 0, 2, sizeLabel, fontSizeLabel);
    *sizes = addWidget<QComboBox>(grid, 0, 3, sizeBox);
    (*sizes)->addItems(numberItems(firstSize, lastSize));
}

// The slots bound by name run before onOutItemChanged, which then finds the
// speed byte already written.
void PrinterSetupDialog::connectOutItems()
{
    // Connects slots named on_<object name>_<signal> to the children that exist at this moment.
    QMetaObject::connectSlotsByName(this);
    // A direct connection to the slot is needed, since onOutItemChanged learns from sender() which
    // box changed.
    const auto connectBox = [this](QCheckBox *box) {
        connect(box, SIGNAL(stateChanged(int)), this, SLOT(onOutItemChanged(int)));
    };
    const int outItems = int(std::size(outItemBoxes));
    for (int i = 0; i < outItems; ++i)
        connectBox(m_headerBoxes[i].first);
    connectBox(m_pCheckBoxSplit);
    // Boxes without a setter only display and get no connection: checkBoxFlaw, at index 5, is
    // skipped, while checkBoxSpeed, at index 4, is connected.
    for (int i = outItems; i < m_headerBoxes.size(); ++i) {
        if (m_headerBoxes[i].second->set)
            connectBox(m_headerBoxes[i].first);
    }
}

QString PrinterSetupDialog::projectButtonText() const
{
    // The mode is read at each call, so the text has to be set again when either the file kind or
    // the language changes.
    return isSingleHoleMode() ? tr("检测参数信息") : tr("工程信息");
}

void PrinterSetupDialog::setPrinter(QPrinter *printer)
{
    m_pPrinter = printer;
}

void PrinterSetupDialog::setFileHeader(const FileHeaderPtr &fileHeader)
{
    // The dialog keeps the pointer, and storeHeaderBox later writes through it into the header
    // itself. With a null header the form keeps showing its old values, and changes to the boxes
    // that stand for header bytes are not stored.
    m_pFileHeader = fileHeader;
    updatePrintParams();
}

void PrinterSetupDialog::setStrFileHeader(const FileHeaderPtr &fileHeader)
{
    // Only stored: the form goes on showing m_pFileHeader.
    m_pStrFileHeader = fileHeader;
}

void PrinterSetupDialog::updatePrintParams()
{
    if (!m_pFileHeader)
        return;
    const FileHeader &header = *m_pFileHeader;

    // Index -1 leaves the combo box blank, so no size is claimed for a group that is only
    // displayed.
    m_pCBoxPageHeaderFontSize->setCurrentIndex(-1);
    m_pCheckBoxPageHeader->setChecked(header.pageHeader() != 0);
    m_pGroupPageHeader->setEnabled(false);
    m_pCBoxPageFooterFontSize->setCurrentIndex(-1);
    m_pCheckBoxPageFooter->setChecked(header.pageFooter() != 0);
    m_pGroupPageFooter->setEnabled(false);
    m_pCBoxPageNumStyle->setCurrentIndex(-1);
    m_pGroupPageNum->setEnabled(false);

    // In English the field shows a fixed title; in other languages it shows the one held by the
    // file.
    m_pEditTitle->setText(getLanguage() == QLatin1String("en_US") ? QStringLiteral("Pile Test Report")
                                                                  : header.printTitle());
    // The header value is used as a list index, not as a point size: 0 selects 12 and 12 selects
    // 24.
    m_pCBoxTitleFontSize->setCurrentIndex(header.titleFontSize());
    for (int i = 0; i < m_tableHeaderBoxes.size(); ++i)
        m_tableHeaderBoxes[i]->setChecked(header.headerItems(i) != 0);
    m_pGroupTableHeader->setEnabled(false);
    // The spin box limits what it shows to its range of 0 to 100. The header keeps its own value,
    // as nothing is written back from these fields.
    m_pSpinLeft->setValue(header.marginLeft());
    m_pSpinRight->setValue(header.marginRight());
    m_pSpinTop->setValue(header.marginTop());
    m_pSpinBottom->setValue(header.marginBottom());

    showHeaderBoxes();
    // Enabling a group leaves boxes that were disabled one by one as they are, so the display-only
    // curves stay grey.
    m_pGroupCurves->setEnabled(true);
    m_pGroupDataTable->setEnabled(true);

    m_pCBoxDispMode->setCurrentIndex(header.dispMode());
    m_pCBoxSectionMode->setCurrentIndex(header.sectionMode());
    m_pGroupDispMode->setEnabled(false);
    showSectionInfo();

    // A new header can come with a change of file kind, so the button text and the visibility of
    // the pile button are worked out again.
    m_pBtnProjectInfo->setText(projectButtonText());
    m_pBtnPileInfo->setVisible(!isSingleHoleMode());
}

// Each box that changes its state here finds its byte already equal.
void PrinterSetupDialog::showHeaderBoxes()
{
    // Needs a header; updatePrintParams has checked for it. setChecked emits stateChanged when the
    // state differs, which leads into storeHeaderBox, and that returns without writing or
    // signalling.
    for (const auto &box : qAsConst(m_headerBoxes)) {
        box.first->setChecked(((*m_pFileHeader).*(box.second->get))() != 0);
        box.first->setEnabled(box.second->enabled);
    }
}

void PrinterSetupDialog::showSectionInfo()
{
    // Relies on the null check in updatePrintParams.
    const FileHeader &header = *m_pFileHeader;
    m_pCBoxSectionType->setCurrentIndex(header.sectionShape());
    m_pCBoxPileCount->setCurrentIndex(header.soundPipeCount());
    // Shown with one decimal: 12.34 becomes "12.3".
    m_pEditAngle->setText(QString::number(double(header.imageAngle()), 'f', 1));
    m_pCBoxPileType->setCurrentIndex(header.pipeNameStyle());
    m_pGroupSectionInfo->setEnabled(false);

    m_pSectionImage->setCurrentSection(NoSection);
    m_pSectionImage->setSectionShape(header.sectionShape());
    // The picture takes the number of sections, whereas the combo box above takes the number of
    // pipes.
    m_pSectionImage->setSectionCount(header.sectionCount());
    m_pSectionImage->setNorthAngle(double(header.imageAngle()));
    m_pSectionImage->setPipeNameStyle(header.pipeNameStyle());
}

// A byte that holds any non-zero value counts as checked: showing a file
// never rewrites its settings.
bool PrinterSetupDialog::storeHeaderBox(const HeaderBox &box, bool checked)
{
    // Refuses in three cases: no file, a display-only box, or a byte that already agrees. A byte
    // of 2 stays 2 when the box is checked; unchecking writes 0, and checking again writes 1.
    if (!m_pFileHeader || !box.set || (((*m_pFileHeader).*(box.get))() != 0) == checked)
        return false;
    if (box.changeLog)
        qDebug("%s", box.changeLog);
    ((*m_pFileHeader).*(box.set))(checked ? 1 : 0);
    // Sent after the write, so a listener that reads the header finds the new value.
    emit printCtrlParamsChanged();
    return true;
}

void PrinterSetupDialog::onOutItemChanged(int state)
{
    Q_UNUSED(state)
    auto *box = qobject_cast<QCheckBox *>(sender());
    // sender() is null when the slot is called directly and not through a signal.
    if (!box)
        return;
    if (box == m_pCheckBoxSplit) {
        // Compared first, so that setting the box to the state already stored reports no change.
        if (isSplitSection() != box->isChecked()) {
            setSplitSection(box->isChecked());
            emit printCtrlParamsChanged();
        }
        return;
    }
    // Finds the table row by the address of the widget, so the object names play no part here.
    for (const auto &written : qAsConst(m_headerBoxes)) {
        if (written.first == box) {
            storeHeaderBox(*written.second, box->isChecked());
            return;
        }
    }
}

// Marks the header changed like every other box, so the choice is saved.
void PrinterSetupDialog::on_checkBoxSpeed_stateChanged(int state)
{
    // Bound through the object name and called first, so this is where a click writes the speed
    // byte. onOutItemChanged then finds no difference, and one click gives one
    // printCtrlParamsChanged.
    storeHeaderBox(speedBox, state == Qt::Checked);
}

void PrinterSetupDialog::on_btnProjectInfo_clicked()
{
    // Like the other buttons apart from exit, it only reports the click and leaves the dialog
    // open. Receivers have to connect to the signal names exactly as spelt.
    emit projectInfoCilcked();
}

void PrinterSetupDialog::on_btnPileInfo_clicked()
{
    emit pileInfoCilcked();
}

void PrinterSetupDialog::on_btnExportToWord_clicked()
{
    emit outputWordCilcked();
}

void PrinterSetupDialog::on_btnExportToImage_clicked()
{
    emit outputImageCilcked();
}

void PrinterSetupDialog::on_btnPrintPreview_clicked()
{
    emit printPreviewCilcked();
}

void PrinterSetupDialog::on_btnPrint_clicked()
{
    emit printCilcked();
}

void PrinterSetupDialog::on_btnExit_clicked()
{
    // Closes with the result Rejected but undoes nothing: changed boxes were written to the header
    // when they were clicked.
    reject();
}

void PrinterSetupDialog::changeEvent(QEvent *event)
{
    // The title is not registered with RetranslatedTexts, so a language change sets it here. This
    // event ends here; all others go on to QDialog.
    if (event->type() == QEvent::LanguageChange) {
        m_pEditTitle->setText(tr("基桩检测报告"));
        update();
        return;
    }
    QDialog::changeEvent(event);
}
