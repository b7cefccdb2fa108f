/*
 * Edits how the three depth curves of a section are drawn: whether they show, and between which
 * limits. The section has to be set before the header, because setFileHeader copies the header and
 * fills the rows for the section known then. Visibility and valid limits go into the shared header
 * while the user edits, with a signal for each change. Confirming checks all rows and stores them
 * for this section or for every one; rejecting restores the curve values and marks from the copy.
 */
#include "hvrcurveadjustdlg.h"

#include "dialogframe.h"
#include "editnumbers.h"
#include "fieldnote.h"
#include "nametables.h"
#include "numbervalidator.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// Suffixes of the widgets' object names, in the order of the curve indices. The slots are found by
// these names, so "Speed" has to match on_cbShowSpeed_stateChanged in spelling.
constexpr const char *CurveNames[] = {"Speed", "Amp", "PSD"};
// Only marked for translation here; retranslateUi looks the texts up, so they can be set again
// after a language change.
const char *const HeadTexts[] = {QT_TRANSLATE_NOOP("HvrCurveAdjustDlg", "显示"),
                                 QT_TRANSLATE_NOOP("HvrCurveAdjustDlg", "曲线类型"),
                                 QT_TRANSLATE_NOOP("HvrCurveAdjustDlg", "自定义"),
                                 QT_TRANSLATE_NOOP("HvrCurveAdjustDlg", "下限"),
                                 QT_TRANSLATE_NOOP("HvrCurveAdjustDlg", "上限")};
const char *const RowTexts[] = {QT_TRANSLATE_NOOP("HvrCurveAdjustDlg", "声速深度曲线"),
                                QT_TRANSLATE_NOOP("HvrCurveAdjustDlg", "波幅深度曲线"),
                                QT_TRANSLATE_NOOP("HvrCurveAdjustDlg", "PSD深度曲线")};

// Speeds and PSD values are not negative; amplitudes in dB may be.
const NumberFormat LimitFormats[] = {NumberFormat::fixed(1).atLeast(0), NumberFormat::fixed(1),
                                     NumberFormat::fixed(1).atLeast(0)};

} // namespace

HvrCurveAdjustDlg::HvrCurveAdjustDlg(QWidget *parent)
    : QDialog(parent)
{
    setupUi();
    // Finds the slots through the object names, so the widgets must exist by now. The initial
    // values set in setupUi run no slot for the same reason.
    QMetaObject::connectSlotsByName(this);
}

void HvrCurveAdjustDlg::setupUi()
{
    setupDialogFrame(this, "HvrCurveAdjustDlg", 520, 250, QT_TR_NOOP("曲线调整"));
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    m_pGroupBox = new QGroupBox(tr("剖面："), this);
    m_pGroupBox->setObjectName(QStringLiteral("groupBox"));
    auto *grid = new QGridLayout(m_pGroupBox);
    grid->setContentsMargins(20, 10, 20, 40);
    for (int column = 0; column < HeadCount; ++column) {
        m_pHeads[column] = new QLabel(m_pGroupBox);
        grid->addWidget(m_pHeads[column], 0, column);
    }
    for (int curve = 0; curve < CurveCount; ++curve) {
        const QString name = QLatin1String(CurveNames[curve]);
        CurveRow &row = m_rows[curve];
        row.show = new QCheckBox(m_pGroupBox);
        row.show->setObjectName(QStringLiteral("cbShow") + name);
        row.show->setChecked(true);
        row.label = new QLabel(m_pGroupBox);
        row.custom = new QCheckBox(m_pGroupBox);
        row.custom->setObjectName(QStringLiteral("cbCustom") + name);
        row.min = new QLineEdit(QStringLiteral("0"), m_pGroupBox);
        row.min->setObjectName(QStringLiteral("edtMin") + name);
        row.max = new QLineEdit(QStringLiteral("0"), m_pGroupBox);
        row.max->setObjectName(QStringLiteral("edtMax") + name);
        for (QLineEdit *edit : {row.min, row.max}) {
            NumberValidator::attach(edit, LimitFormats[curve]);
            // Limits stay locked until the row's custom box is ticked.
            edit->setEnabled(false);
        }
        // Row 0 holds the heads, so curve 0 sits in grid row 1.
        grid->addWidget(row.show, curve + 1, 0, Qt::AlignHCenter);
        grid->addWidget(row.label, curve + 1, 1);
        grid->addWidget(row.custom, curve + 1, 2, Qt::AlignHCenter);
        grid->addWidget(row.min, curve + 1, 3);
        grid->addWidget(row.max, curve + 1, 4);
    }
    auto *spacerLabel = new QLabel(m_pGroupBox);
    spacerLabel->hide();
    grid->addWidget(spacerLabel, CurveCount + 1, 0);
    layout->addWidget(m_pGroupBox);

    auto *bottom = new QHBoxLayout;
    m_pSyncBox = new QCheckBox(this);
    m_pSyncBox->setChecked(true);
    m_pBtnConfirm = new QPushButton(this);
    m_pBtnConfirm->setObjectName(QStringLiteral("btnConfirm"));
    m_pBtnCancel = new QPushButton(this);
    m_pBtnCancel->setObjectName(QStringLiteral("btnCancel"));
    // Cancel is connected by hand, while confirm is connected through its object name; a second
    // connection for confirm would run its slot twice.
    connect(m_pBtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    bottom->addWidget(m_pSyncBox);
    bottom->addWidget(m_pBtnConfirm);
    bottom->addWidget(m_pBtnCancel);
    bottom->addStretch();
    layout->addLayout(bottom);
    retranslateUi();
}

// The section title is a tube pair and needs no translation.
void HvrCurveAdjustDlg::retranslateUi()
{
    for (int column = 0; column < HeadCount; ++column)
        m_pHeads[column]->setText(tr(HeadTexts[column]));
    for (int curve = 0; curve < CurveCount; ++curve)
        m_rows[curve].label->setText(tr(RowTexts[curve]));
    m_pSyncBox->setText(tr("本次修改同步至所有剖面"));
    m_pBtnConfirm->setText(tr("确定"));
    m_pBtnCancel->setText(tr("取消"));
}

void HvrCurveAdjustDlg::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        update();
        return;
    }
    QDialog::changeEvent(event);
}

void HvrCurveAdjustDlg::setSection(short section)
{
    m_sSection = section;
    m_pGroupBox->setTitle(sectionTitle());
}

// The tube pair in the file's naming ("A - B"), digits without a file.
QString HvrCurveAdjustDlg::sectionTitle() const
{
    if (!hasSection())
        return QString();
    QString name = sectionName(m_pFileHeader ? m_pFileHeader->pipeNameStyle() : 0, m_sSection);
    // Falls back to style 0, the one also used without a header, when the file's style gives no
    // name for the section.
    if (name.isEmpty())
        name = sectionName(0, m_sSection);
    return name.replace(QLatin1Char('-'), QStringLiteral(" - "));
}

bool HvrCurveAdjustDlg::hasSection() const
{
    return m_sSection >= 0 && m_sSection < MAX_SECTIONS;
}

void HvrCurveAdjustDlg::setFileHeader(const FileHeaderPtr &header)
{
    m_pFileHeader = header;
    m_pGroupBox->setTitle(sectionTitle());
    m_pGroupBox->setEnabled(hasSection() && m_pFileHeader);
    if (!hasSection() || !m_pFileHeader)
        return;
    // A copy by value, taken before fillRows because the slots it sets off write into the shared
    // header. Rejecting restores from this copy.
    m_opened = *m_pFileHeader;
    fillRows();
}

// The rows come from the header as it was found, not as the rows' handlers
// rewrite it while they are filled. Each box set runs its handler; a row's
// two limits are both set before they are written, as a pair: one at a time,
// the first would meet the other edit's value of the last use.
void HvrCurveAdjustDlg::fillRows()
{
    for (int curve = 0; curve < CurveCount; ++curve) {
        const CurveRow &row = m_rows[curve];
        // A box signals only when its state changes; one that is already right runs no slot.
        row.show->setChecked(m_opened.curveShow(m_sSection, curve) != 0);
        row.custom->setChecked(m_opened.curveCustom(m_sSection, curve) != 0);
        const QString min = LimitFormats[curve].text(double(m_opened.curveMin(m_sSection, curve)));
        const QString max = LimitFormats[curve].text(double(m_opened.curveMax(m_sSection, curve)));
        // Equal texts need neither a write nor a signal.
        if (row.min->text() == min && row.max->text() == max)
            continue;
        {
            const QSignalBlocker quietMin(row.min);
            const QSignalBlocker quietMax(row.max);
            row.min->setText(min);
            row.max->setText(max);
        }
        // The blocked edits sent no signal, so one direct call writes the pair. The flag only says
        // which edit must hold a number and gets the note.
        limitChanged(curve, true);
    }
}

void HvrCurveAdjustDlg::showChanged(int curve)
{
    const CurveRow &row = m_rows[curve];
    const bool show = row.show->isChecked();
    const bool custom = row.custom->isChecked();
    // Limits can be typed only for a curve that is shown and has its custom box ticked; hiding the
    // curve locks the custom box too.
    row.min->setEnabled(show && custom);
    row.max->setEnabled(show && custom);
    row.custom->setEnabled(show);
    // The locks above follow the boxes even without a header; only storing needs one.
    if (!hasSection() || !m_pFileHeader)
        return;
    m_pFileHeader->setCurveShow(m_sSection, curve, show ? 1 : 0);
    markAdjusted();
    emit curveAdjustChanged();
}

// The own-limits flag itself is stored by OK only.
void HvrCurveAdjustDlg::customChanged(int curve)
{
    const CurveRow &row = m_rows[curve];
    row.min->setEnabled(row.custom->isChecked());
    row.max->setEnabled(row.custom->isChecked());
    // No curve value in the header changes here, so the marks are set but no signal is sent.
    if (hasSection() && m_pFileHeader)
        markAdjusted();
}

// A limit is shown at once when it is a number and the row's two limits are
// in order; a lower limit not below the upper one is said and not written.
void HvrCurveAdjustDlg::limitChanged(int curve, bool upper)
{
    if (!hasSection() || !m_pFileHeader)
        return;
    const CurveRow &row = m_rows[curve];
    QLineEdit *edit = upper ? row.max : row.min;
    // Tests only the edit that changed. When the other one holds no number, typedLimits supplies
    // its stored limit: with an empty upper edit and 5.0 stored, a lower limit of 4.0 is taken and
    // 6.0 gets the note.
    if (!LimitFormats[curve].read(edit->text()))
        return;
    const Limits limits = typedLimits(curve);
    if (!inOrder(limits)) {
        FieldNote::showBeside(edit, outOfOrderText(curve));
        return;
    }
    // Both limits are written although one was edited, as the other may have been refused earlier:
    // with 1 and 5 stored, a lower limit of 6 is not written, and a following upper limit of 9
    // then stores 6 and 9 together.
    m_pFileHeader->setCurveMin(m_sSection, curve, limits.min);
    m_pFileHeader->setCurveMax(m_sSection, curve, limits.max);
    emit curveAdjustChanged();
}

// An edit that holds no number counts with the limit stored for it.
HvrCurveAdjustDlg::Limits HvrCurveAdjustDlg::typedLimits(int curve) const
{
    const CurveRow &row = m_rows[curve];
    const NumberFormat &format = LimitFormats[curve];
    const float storedMin = m_pFileHeader->curveMin(m_sSection, curve);
    const float storedMax = m_pFileHeader->curveMax(m_sSection, curve);
    return {float(format.read(row.min->text()).value_or(double(storedMin))),
            float(format.read(row.max->text()).value_or(double(storedMax)))};
}

bool HvrCurveAdjustDlg::inOrder(const Limits &limits)
{
    // Equal limits count as out of order, so 5.0 and 5.0 are refused.
    return limits.min < limits.max;
}

QString HvrCurveAdjustDlg::outOfOrderText(int curve) const
{
    return tr("%1：下限须小于上限").arg(tr(RowTexts[curve]));
}

// Hidden rows and rows without custom limits are checked as well, since confirming stores their
// limits too. The first bad row gets the focus and the note, and the check stops there.
bool HvrCurveAdjustDlg::everyRowInOrder()
{
    for (int curve = 0; curve < CurveCount; ++curve) {
        if (inOrder(typedLimits(curve)))
            continue;
        QLineEdit *edit = m_rows[curve].min;
        edit->setFocus(Qt::OtherFocusReason);
        FieldNote::showBeside(edit, outOfOrderText(curve));
        return false;
    }
    return true;
}

// The cancel button, the Escape key and closing the window all arrive here, so each of them
// restores the header first.
void HvrCurveAdjustDlg::reject()
{
    restoreOpened();
    QDialog::reject();
}

// The rows show again what they showed when the dialog opened; then the
// header gets back every byte of the curve block the rows' handlers wrote.
void HvrCurveAdjustDlg::restoreOpened()
{
    if (!hasSection() || !m_pFileHeader)
        return;
    {
        // The page repaints once, for the curves as they were.
        const QSignalBlocker quiet(this);
        // Blocking the dialog silences only its own signal. The slots of the boxes still run and
        // write into the header, so this has to come before the loop below.
        fillRows();
    }
    for (int section = 0; section < MAX_SECTIONS; ++section) {
        for (int curve = 0; curve < CurveCount; ++curve) {
            m_pFileHeader->setCurveShow(section, curve, m_opened.curveShow(section, curve));
            m_pFileHeader->setCurveCustom(section, curve, m_opened.curveCustom(section, curve));
            m_pFileHeader->setCurveMin(section, curve, m_opened.curveMin(section, curve));
            m_pFileHeader->setCurveMax(section, curve, m_opened.curveMax(section, curve));
        }
    }
    // Restored after the rows, because their slots set both marks to 1. A header that was already
    // changed when the dialog opened stays marked as changed.
    m_pFileHeader->setCurveAdjustValid(m_opened.curveAdjustValid());
    m_pFileHeader->setHeaderChanged(m_opened.headerChanged());
    emit curveAdjustChanged();
}

void HvrCurveAdjustDlg::markAdjusted()
{
    m_pFileHeader->setCurveAdjustValid(1);
    m_pFileHeader->setHeaderChanged(1);
}

// The boxes are read from the widgets but the limits come from the caller, so every section stored
// in one run gets the same values.
void HvrCurveAdjustDlg::storeRows(int section, const Limits limits[CurveCount])
{
    for (int curve = 0; curve < CurveCount; ++curve) {
        const CurveRow &row = m_rows[curve];
        m_pFileHeader->setCurveShow(section, curve, row.show->isChecked() ? 1 : 0);
        m_pFileHeader->setCurveCustom(section, curve, row.custom->isChecked() ? 1 : 0);
        m_pFileHeader->setCurveMin(section, curve, limits[curve].min);
        m_pFileHeader->setCurveMax(section, curve, limits[curve].max);
    }
}

void HvrCurveAdjustDlg::on_btnConfirm_clicked()
{
    if (hasSection() && m_pFileHeader) {
        // A failed check leaves the dialog open before any row is stored.
        if (!everyNumberTaken(this) || !everyRowInOrder())
            return;
        // All limits are read before the first is stored, because typedLimits can fall back on
        // values in the same header that storeRows overwrites.
        Limits limits[CurveCount];
        for (int curve = 0; curve < CurveCount; ++curve)
            limits[curve] = typedLimits(curve);
        const bool everySection = m_pSyncBox->isChecked();
        for (int section = 0; section < MAX_SECTIONS; ++section) {
            // With the box ticked, the visibility, custom flags and limits of the other sections
            // are replaced by those of this one.
            if (everySection || section == m_sSection)
                storeRows(section, limits);
        }
        markAdjusted();
    }
    // Without a section or a header there is nothing to store, and the dialog simply closes as
    // accepted.
    accept();
}

// These slots are connected by name at run time: a renamed slot still compiles but is no longer
// called. The numbers are the curve indices of the rows.
void HvrCurveAdjustDlg::on_cbShowSpeed_stateChanged() { showChanged(0); }
void HvrCurveAdjustDlg::on_cbShowAmp_stateChanged() { showChanged(1); }
void HvrCurveAdjustDlg::on_cbShowPSD_stateChanged() { showChanged(2); }
void HvrCurveAdjustDlg::on_cbCustomSpeed_stateChanged() { customChanged(0); }
void HvrCurveAdjustDlg::on_cbCustomAmp_stateChanged() { customChanged(1); }
void HvrCurveAdjustDlg::on_cbCustomPSD_stateChanged() { customChanged(2); }
// Runs on each change of the text, so also for half-typed numbers: with a lower limit of 3000,
// typing 5000 as the upper one passes 5, 50 and 500, which are refused with a note, before 5000 is
// written.
void HvrCurveAdjustDlg::on_edtMinSpeed_textChanged() { limitChanged(0, false); }
void HvrCurveAdjustDlg::on_edtMaxSpeed_textChanged() { limitChanged(0, true); }
void HvrCurveAdjustDlg::on_edtMinAmp_textChanged() { limitChanged(1, false); }
void HvrCurveAdjustDlg::on_edtMaxAmp_textChanged() { limitChanged(1, true); }
void HvrCurveAdjustDlg::on_edtMinPSD_textChanged() { limitChanged(2, false); }
void HvrCurveAdjustDlg::on_edtMaxPSD_textChanged() { limitChanged(2, true); }
