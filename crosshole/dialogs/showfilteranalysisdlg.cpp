/*
 * Lays out the filter settings and wave counters on the left and the two passed-in views on the
 * right. The widgets themselves hold the state: accessors read and write their text or check
 * marks, and the step buttons change the numbers within limits. Slots are found by object name, so
 * the names given during setup are part of the wiring. Actions leave the dialog as codes through
 * controlChanged, and the receiver then reads the settings back through the accessors. Stepping a
 * number and showing the spectrum stay inside the dialog and emit no code.
 */
#include "showfilteranalysisdlg.h"

#include "dialogframe.h"
#include "readonlyfield.h"
#include "retranslatedtexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Frequencies are in Hz, so one click moves an edge by 50 Hz.
constexpr int FrequencyStep = 50;
constexpr int MaxHighPass = 250000;
constexpr int MinLowPass = 50;
constexpr int MinOrder = 10;
constexpr int MaxOrder = 1000;
constexpr int RepeatIntervalMs = 20;

// These numbers leave through controlChanged as plain ints. Receivers compare against the same
// values, so an existing code must not be renumbered.
enum ControlCode {
    FilterSwitched = 4,
    WaveFillSwitched = 5,
    FilterUpdated = 7,
    PreviousWave = 8,
    NextWave = 9,
    CurrentWaveSaved = 10,
    AllWavesSaved = 11,
};

void setNumber(QLineEdit *edit, int value)
{
    edit->setText(QString::number(value));
}

} // namespace

ShowFilterAnalysisDlg::ShowFilterAnalysisDlg(QWidget *parent, QWidget *contrastWidget, QWidget *fftWidget)
    : QDialog(parent)
    , m_pContrastWidget(contrastWidget)
    , m_pFFTWidget(fftWidget)
{
    setupUi();
    // Has to follow setupUi, since it matches the on_<name>_<signal> slots with children that
    // already exist. Running it last also means that checking the wave fill box during setup emits
    // no code.
    QMetaObject::connectSlotsByName(this);
}

void ShowFilterAnalysisDlg::setupUi()
{
    setupDialogFrame(this, "ShowFilterAnalysisDlg", 1280, 700, QT_TR_NOOP("波形数据分析处理"));
    // Comes after setupDialogFrame, so that the hint is added to the flags left by it.
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setContentsMargins(6, 6, 6, 6);
    auto *left = new QVBoxLayout;
    left->setObjectName(QStringLiteral("verticalLayout"));
    left->addWidget(setupFilterGroup(), 3);
    left->addWidget(setupWaveGroup(), 2);
    left->addStretch(0);
    auto *right = new QVBoxLayout;
    right->setObjectName(QStringLiteral("verticalLayout_2"));
    // Both views become descendants of the dialog and are deleted with it, so the creator must not
    // keep using them after that. Neither may be null, as both are dereferenced here.
    m_pContrastWidget->setParent(this);
    m_pContrastWidget->setObjectName(QStringLiteral("waveDataContrastWidget"));
    m_pFFTScrollArea = new QScrollArea(this);
    m_pFFTScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pFFTScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The spectrum keeps a size of its own instead of following the area, so it can be wider than
    // the area and be scrolled sideways.
    m_pFFTScrollArea->setWidgetResizable(false);
    m_pFFTScrollArea->setAlignment(Qt::AlignCenter);
    m_pFFTWidget->setObjectName(QStringLiteral("fftResultWidget"));
    m_pFFTScrollArea->setWidget(m_pFFTWidget);
    // Needs the scroll area to exist. This is a first size only; resizeEvent adapts the height
    // once the layout has placed the area.
    fitFFTWidget();
    right->addWidget(m_pContrastWidget, 1);
    right->addWidget(m_pFFTScrollArea, 1);
    // Stretch 0 against 1: extra width goes to the views, not to the settings.
    layout->addLayout(left, 0);
    layout->addLayout(right, 1);
}

QWidget *ShowFilterAnalysisDlg::setupFilterGroup()
{
    RetranslatedTexts *texts = RetranslatedTexts::of(this);
    auto *box = texts->text(new QGroupBox(this), QT_TR_NOOP("滤波设置"));
    box->setObjectName(QStringLiteral("groupBoxFilterSetup"));
    box->setMaximumWidth(250);
    auto *grid = new QGridLayout(box);
    grid->setObjectName(QStringLiteral("gridLayout"));
    auto *typeLabel = texts->text(new QLabel(box), QT_TR_NOOP("滤波类型"));
    typeLabel->setObjectName(QStringLiteral("labelFilterType"));
    // With a single entry, index 0 is the only filter type to choose.
    m_pCBoxFilterType = texts->items(new QComboBox(box), {QT_TR_NOOP("FIR滤波")});
    m_pCBoxFilterType->setObjectName(QStringLiteral("cBoxFilterType"));
    m_pCBoxFilterType->setInsertPolicy(QComboBox::InsertAtBottom);
    m_pCBoxFilterType->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    grid->addWidget(typeLabel, 0, 0);
    grid->addWidget(m_pCBoxFilterType, 0, 1, 1, 3);
    // The starting values keep the order that the step slots maintain: low-pass 300 is not above
    // high-pass 3000.
    m_pLEditHighPassFreq = addStepRow(grid, 1, "HighPassFreq", QT_TR_NOOP("高通："), QStringLiteral("3000"));
    m_pLEditLowPassFreq = addStepRow(grid, 2, "LowPassFreq", QT_TR_NOOP("低通："), QStringLiteral("300"));
    m_pLEditFilterOrder = addStepRow(grid, 3, "FilterOrder", QT_TR_NOOP("滤波阶数："), QStringLiteral("100"));
    m_pCheckBoxIsWaveStyleFill = addCheckBox(grid, 4, "checkBoxIsWaveStyleFill", QT_TR_NOOP("波形填充"));
    m_pCheckBoxIsWaveStyleFill->setChecked(true);
    m_pCheckBoxIsFilter = addCheckBox(grid, 5, "checkBoxIsFilter", QT_TR_NOOP("启用滤波"));
    m_pCheckBoxIsDispFFTResult = addCheckBox(grid, 6, "checkBoxIsDispFFTResult", QT_TR_NOOP("显示幅频曲线"));
    grid->addWidget(addButton("btnUpdateFilterParams", QT_TR_NOOP("更新滤波器")), 7, 0, 1, 4);
    return box;
}

QWidget *ShowFilterAnalysisDlg::setupWaveGroup()
{
    RetranslatedTexts *texts = RetranslatedTexts::of(this);
    auto *box = texts->text(new QGroupBox(this), QT_TR_NOOP("波形数据信息"));
    box->setObjectName(QStringLiteral("groupBoxWaveData"));
    box->setMinimumWidth(250);
    box->setMaximumWidth(300);
    auto *grid = new QGridLayout(box);
    grid->setObjectName(QStringLiteral("gridLayout_2"));
    // Names, captions and values share the row index: row 0 is the total, row 1 the current
    // number.
    const char *names[] = {"labelWaveDataSum", "labelCurWaveDataIndex"};
    const char *captions[] = {QT_TR_NOOP("波形数据总个数："), QT_TR_NOOP("当前波形数据序号：")};
    QLabel *values[2];
    for (int row = 0; row < 2; ++row) {
        auto *caption = texts->text(new QLabel(box), captions[row]);
        // The caption takes the suffix "Name", which leaves the plain name to the label that shows
        // the value.
        caption->setObjectName(QLatin1String(names[row]) + QStringLiteral("Name"));
        values[row] = new QLabel(box);
        values[row]->setObjectName(QLatin1String(names[row]));
        values[row]->setFrameShape(QFrame::WinPanel);
        values[row]->setFrameShadow(QFrame::Sunken);
        values[row]->setAlignment(Qt::AlignCenter);
        grid->addWidget(caption, row, 0);
        grid->addWidget(values[row], row, 1);
    }
    m_pLabelWaveDataSum = values[0];
    m_pLabelCurWaveDataIndex = values[1];
    grid->addWidget(addButton("btnPreviousWaveData", QT_TR_NOOP("上一个波形")), 2, 0);
    grid->addWidget(addButton("btnNextWaveData", QT_TR_NOOP("下一个波形")), 2, 1);
    grid->addWidget(addButton("btnSaveFilterWaveData", QT_TR_NOOP("更新当前滤波波形")), 3, 0, 1, 2);
    grid->addWidget(addButton("btnSaveFilterWaveDataAll", QT_TR_NOOP("保存所有滤波波形")), 4, 0, 1, 2);
    return box;
}

// Caption, minus button, read-only value and plus button; the buttons repeat
// while held down.
QLineEdit *ShowFilterAnalysisDlg::addStepRow(QGridLayout *grid, int row, const char *name, const char *caption,
                                             const QString &value)
{
    // The suffix yields all object names of the row: HighPassFreq gives lEditHighPassFreq,
    // btnHighPassFreqSub and btnHighPassFreqAdd. The last two must match the slots
    // on_btnHighPassFreqSub_clicked and on_btnHighPassFreqAdd_clicked, or the buttons do nothing.
    const QString suffix = QLatin1String(name);
    auto *label = RetranslatedTexts::of(this)->text(new QLabel(this), caption);
    label->setObjectName(QStringLiteral("label") + suffix);
    auto *edit = new QLineEdit(value, this);
    edit->setObjectName(QStringLiteral("lEdit") + suffix);
    edit->setAlignment(Qt::AlignCenter);
    // Without typed input the text is always a number written by this class, which the accessors
    // can turn back with toInt.
    setFieldReadOnly(edit, true);
    grid->addWidget(label, row, 0);
    const char *steps[] = {"Sub", "Add"};
    for (int i = 0; i < 2; ++i) {
        auto *button = new QPushButton(this);
        button->setObjectName(QStringLiteral("btn") + suffix + QLatin1String(steps[i]));
        // Each repeat emits clicked again. At 20 ms that is up to 50 clicks a second, or 2500 Hz a
        // second for a frequency; the limits in the slots stop it at the ends.
        button->setAutoRepeat(true);
        button->setAutoRepeatInterval(RepeatIntervalMs);
        // Minus goes to column 1 and plus to column 3, around the value in column 2.
        grid->addWidget(button, row, i == 0 ? 1 : 3);
    }
    grid->addWidget(edit, row, 2);
    return edit;
}

QCheckBox *ShowFilterAnalysisDlg::addCheckBox(QGridLayout *grid, int row, const char *name, const char *text)
{
    auto *box = RetranslatedTexts::of(this)->text(new QCheckBox(this), text);
    box->setObjectName(QLatin1String(name));
    grid->addWidget(box, row, 0, 1, 4);
    return box;
}

QPushButton *ShowFilterAnalysisDlg::addButton(const char *name, const char *text)
{
    // The dialog is only the first parent: adding the button to a group's grid moves it into that
    // group box. It remains a descendant of the dialog, where connectSlotsByName looks for it.
    auto *button = RetranslatedTexts::of(this)->text(new QPushButton(this), text);
    button->setObjectName(QLatin1String(name));
    button->setMinimumHeight(30);
    return button;
}

void ShowFilterAnalysisDlg::fitFFTWidget()
{
    // The 20 pixels taken off the height make room for the horizontal scroll bar, which is always
    // shown. A taller widget would be cut off, as vertical scrolling is switched off.
    m_pFFTWidget->setGeometry(0, 0, m_pFFTScrollArea->width(), m_pFFTScrollArea->height() - 20);
}

void ShowFilterAnalysisDlg::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // Only the height follows the dialog. The width stays as it is, so a spectrum that was made
    // wider keeps its width.
    m_pFFTWidget->resize(m_pFFTWidget->width(), m_pFFTScrollArea->height() - 20);
}

int ShowFilterAnalysisDlg::filterType() const { return m_pCBoxFilterType->currentIndex(); }
void ShowFilterAnalysisDlg::setFilterType(int index) { m_pCBoxFilterType->setCurrentIndex(index); }
int ShowFilterAnalysisDlg::highPassFreq() const { return m_pLEditHighPassFreq->text().toInt(); }
// The setters store any number unchecked; limits apply only in the step slots. A value set outside
// them is pulled in by the next click.
void ShowFilterAnalysisDlg::setHighPassFreq(int value) { setNumber(m_pLEditHighPassFreq, value); }
int ShowFilterAnalysisDlg::lowPassFreq() const { return m_pLEditLowPassFreq->text().toInt(); }
void ShowFilterAnalysisDlg::setLowPassFreq(int value) { setNumber(m_pLEditLowPassFreq, value); }
int ShowFilterAnalysisDlg::filterOrder() const { return m_pLEditFilterOrder->text().toInt(); }
void ShowFilterAnalysisDlg::setFilterOrder(int value) { setNumber(m_pLEditFilterOrder, value); }
// Returns 0 until setWaveDataSum is first called, because the label is still empty;
// currentWaveDataIndex behaves likewise.
int ShowFilterAnalysisDlg::waveDataSum() const { return m_pLabelWaveDataSum->text().toInt(); }
void ShowFilterAnalysisDlg::setWaveDataSum(int value) { m_pLabelWaveDataSum->setNum(value); }
int ShowFilterAnalysisDlg::currentWaveDataIndex() const { return m_pLabelCurWaveDataIndex->text().toInt(); }
void ShowFilterAnalysisDlg::setCurrentWaveDataIndex(int value) { m_pLabelCurWaveDataIndex->setNum(value); }
bool ShowFilterAnalysisDlg::isWaveStyleFill() const { return m_pCheckBoxIsWaveStyleFill->isChecked(); }
// A call that really changes the box also runs its slot, so controlChanged is emitted as if the
// user had clicked. Setting the same state again emits nothing. setFilterEnabled works the same
// way.
void ShowFilterAnalysisDlg::setWaveStyleFill(bool on) { m_pCheckBoxIsWaveStyleFill->setChecked(on); }
bool ShowFilterAnalysisDlg::isFilterEnabled() const { return m_pCheckBoxIsFilter->isChecked(); }
void ShowFilterAnalysisDlg::setFilterEnabled(bool on) { m_pCheckBoxIsFilter->setChecked(on); }
bool ShowFilterAnalysisDlg::isFFTResultShown() const { return m_pCheckBoxIsDispFFTResult->isChecked(); }
void ShowFilterAnalysisDlg::setFFTResultShown(bool on) { m_pCheckBoxIsDispFFTResult->setChecked(on); }

// The code does not carry the new state; the receiver asks isWaveStyleFill or isFilterEnabled for
// it.
void ShowFilterAnalysisDlg::on_checkBoxIsWaveStyleFill_stateChanged(int) { emit controlChanged(WaveFillSwitched); }
void ShowFilterAnalysisDlg::on_checkBoxIsFilter_stateChanged(int) { emit controlChanged(FilterSwitched); }

void ShowFilterAnalysisDlg::on_checkBoxIsDispFFTResult_stateChanged(int state)
{
    // Handled here alone, without a code for the receiver.
    m_pFFTScrollArea->setVisible(state == Qt::Checked);
}

// The step buttons emit nothing, so this is the click that announces changed frequencies or a
// changed order.
void ShowFilterAnalysisDlg::on_btnUpdateFilterParams_clicked() { emit controlChanged(FilterUpdated); }
void ShowFilterAnalysisDlg::on_btnPreviousWaveData_clicked() { emit controlChanged(PreviousWave); }
void ShowFilterAnalysisDlg::on_btnNextWaveData_clicked() { emit controlChanged(NextWave); }
void ShowFilterAnalysisDlg::on_btnSaveFilterWaveData_clicked() { emit controlChanged(CurrentWaveSaved); }
void ShowFilterAnalysisDlg::on_btnSaveFilterWaveDataAll_clicked() { emit controlChanged(AllWavesSaved); }

// The high-pass edge stays between the low-pass edge and 250 kHz, the
// low-pass edge between 50 Hz and the high-pass edge, the order within 10..1000.
void ShowFilterAnalysisDlg::on_btnHighPassFreqSub_clicked()
{
    // With the low-pass edge at 300, a click at 320 gives 270, which is raised to 300. The lower
    // bound is applied last and wins if the two bounds conflict.
    setHighPassFreq(qMax(qMin(highPassFreq() - FrequencyStep, MaxHighPass), lowPassFreq()));
}

void ShowFilterAnalysisDlg::on_btnHighPassFreqAdd_clicked()
{
    // 249980 + 50 = 250030 is cut to 250000.
    setHighPassFreq(qMax(qMin(highPassFreq() + FrequencyStep, MaxHighPass), lowPassFreq()));
}

void ShowFilterAnalysisDlg::on_btnLowPassFreqSub_clicked()
{
    // 80 - 50 = 30 is raised to 50. The fixed minimum is applied last, so it holds even if the
    // high-pass edge was set below it.
    setLowPassFreq(qMax(qMin(lowPassFreq() - FrequencyStep, highPassFreq()), MinLowPass));
}

void ShowFilterAnalysisDlg::on_btnLowPassFreqAdd_clicked()
{
    // With the high-pass edge at 3000, a click at 2980 gives 3030, cut to 3000: the edges may meet
    // but not cross.
    setLowPassFreq(qMax(qMin(lowPassFreq() + FrequencyStep, highPassFreq()), MinLowPass));
}

void ShowFilterAnalysisDlg::on_btnFilterOrderSub_clicked()
{
    // The order moves by 1: 10 stays 10, and a 5 put in by setFilterOrder becomes 10 at the first
    // click.
    setFilterOrder(qMin(qMax(filterOrder() - 1, MinOrder), MaxOrder));
}

void ShowFilterAnalysisDlg::on_btnFilterOrderAdd_clicked()
{
    setFilterOrder(qMin(qMax(filterOrder() + 1, MinOrder), MaxOrder));
}
