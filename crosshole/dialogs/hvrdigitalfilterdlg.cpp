/*
 * Edits the two band edges and the order of a filter, with kHz in the edits and whole Hz towards
 * the caller. setData keeps the values and fills the edits; the getters read the edits again and
 * fall back on the kept values, so setData comes first. The check boxes enable or disable their
 * edits and nothing more: the frequency getters return a number for an unchecked box too, and the
 * caller has to ask for the check state itself.
 */
#include "hvrdigitalfilterdlg.h"

#include "dialogbuttons.h"
#include "dialogframe.h"
#include "editnumbers.h"
#include "numbervalidator.h"
#include "retranslatedtexts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <limits>

namespace {

constexpr int MinFilterOrder = 2;
constexpr int MaxFilterOrder = 2000;
constexpr double HertzPerKiloHertz = 1000.0;

// Frequencies are shown in kHz and kept in whole Hz of an int.
const NumberFormat KiloHertzFormat =
    NumberFormat::fixed(3).within(1 / HertzPerKiloHertz, std::numeric_limits<int>::max() / HertzPerKiloHertz);
const NumberFormat OrderFormat = NumberFormat::whole().within(MinFilterOrder, MaxFilterOrder);

} // namespace

HvrDigitalFilterDlg::HvrDigitalFilterDlg(QWidget *parent)
    : QDialog(parent)
{
    setupDialogFrame(this, "HvrDigitalFilterDlg", 280, 200, QT_TR_NOOP("数字滤波"));

    m_pCheckBoxHighPass = new QCheckBox(this);
    m_pCheckBoxHighPass->setObjectName(QStringLiteral("checkBoxHighPass"));
    m_pLEditHighPass = new QLineEdit(this);
    m_pLEditHighPass->setObjectName(QStringLiteral("lEditHighPass"));
    m_pCheckBoxLowPass = new QCheckBox(this);
    m_pCheckBoxLowPass->setObjectName(QStringLiteral("checkBoxLowPass"));
    m_pLEditLowPass = new QLineEdit(this);
    m_pLEditLowPass->setObjectName(QStringLiteral("lEditLowPass"));
    m_pLEditOrder = new QLineEdit(this);
    m_pLEditOrder->setObjectName(QStringLiteral("lEditOrder"));
    NumberValidator::attach(m_pLEditHighPass, KiloHertzFormat);
    NumberValidator::attach(m_pLEditLowPass, KiloHertzFormat);
    NumberValidator::attach(m_pLEditOrder, OrderFormat);

    auto *grid = new QGridLayout;
    grid->addWidget(m_pCheckBoxHighPass, 0, 0);
    grid->addWidget(label("labelHighPass", QT_TR_NOOP("高通滤波（kHz）：")), 0, 1);
    grid->addWidget(m_pLEditHighPass, 0, 2);
    grid->addWidget(m_pCheckBoxLowPass, 1, 0);
    grid->addWidget(label("labelLowPass", QT_TR_NOOP("低通滤波（kHz）：")), 1, 1);
    grid->addWidget(m_pLEditLowPass, 1, 2);
    grid->addWidget(label("labelOrder", QT_TR_NOOP("滤波阶数：")), 2, 1);
    grid->addWidget(m_pLEditOrder, 2, 2);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->addLayout(grid);
    layout->addLayout(createConfirmCancelRow(this));

    // Connects the on_..._stateChanged slots through the object names set above. It has to run
    // after the boxes exist and are named, and renaming a box without its slot drops the
    // connection without a compile error.
    QMetaObject::connectSlotsByName(this);
}

void HvrDigitalFilterDlg::setData(int highPassHz, int lowPassHz, int order)
{
    m_highPassHz = highPassHz;
    m_lowPassHz = lowPassHz;
    m_order = order;
    m_pLEditHighPass->setText(KiloHertzFormat.text(highPassHz / HertzPerKiloHertz));
    m_pLEditLowPass->setText(KiloHertzFormat.text(lowPassHz / HertzPerKiloHertz));
    m_pLEditOrder->setText(OrderFormat.text(order));
    // stateChanged is emitted on a change only, so a box that was unchecked from the start has not
    // run its slot yet and the edit is disabled here.
    if (!m_pCheckBoxHighPass->isChecked())
        m_pLEditHighPass->setEnabled(false);
    if (!m_pCheckBoxLowPass->isChecked())
        m_pLEditLowPass->setEnabled(false);
}

bool HvrDigitalFilterDlg::isHighPassChecked() const
{
    return m_pCheckBoxHighPass->isChecked();
}

bool HvrDigitalFilterDlg::isLowPassChecked() const
{
    return m_pCheckBoxLowPass->isChecked();
}

int HvrDigitalFilterDlg::highPassFreq() const
{
    return typedHertz(m_pLEditHighPass, m_highPassHz);
}

int HvrDigitalFilterDlg::lowPassFreq() const
{
    return typedHertz(m_pLEditLowPass, m_lowPassHz);
}

int HvrDigitalFilterDlg::filterOrder() const
{
    // The kept order comes from setData without a range check, so the limits are applied here
    // again. An odd order goes up to the next even one: 15 gives 16, and 1999 gives 2000, which
    // still fits the upper limit. An order of 2 or less gives 2.
    const int order = int(takeNumber(m_pLEditOrder, OrderFormat, m_order).value_or(m_order));
    if (order > MaxFilterOrder)
        return MaxFilterOrder;
    if (order > MinFilterOrder)
        return order % 2 == 0 ? order : order + 1;
    return MinFilterOrder;
}

void HvrDigitalFilterDlg::on_checkBoxHighPass_stateChanged(int state)
{
    m_pLEditHighPass->setEnabled(state == Qt::Checked);
}

void HvrDigitalFilterDlg::on_checkBoxLowPass_stateChanged(int state)
{
    m_pLEditLowPass->setEnabled(state == Qt::Checked);
}

QLabel *HvrDigitalFilterDlg::label(const char *objectName, const char *text)
{
    auto *label = new QLabel(this);
    label->setObjectName(QLatin1String(objectName));
    return RetranslatedTexts::of(this)->text(label, text);
}

int HvrDigitalFilterDlg::typedHertz(QLineEdit *edit, int stored)
{
    // Adding 0.5 before the cut to int rounds to the nearest Hz: 12.345 kHz becomes 12345.5 and
    // then 12345, even if the product comes out slightly below the whole number. Without a number
    // the kept Hz value is returned as it is, with no detour through kHz.
    const std::optional<double> kiloHertz = takeNumber(edit, KiloHertzFormat, stored / HertzPerKiloHertz);
    return kiloHertz ? truncatedInt(*kiloHertz * HertzPerKiloHertz + 0.5) : stored;
}
