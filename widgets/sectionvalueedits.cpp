/*
 * Lays out one name label and one edit per section and moves numbers between the edits and the
 * caller's arrays. showValues fills the edits and stores the number format; takeChanges later
 * reads them back with that same format, so showValues has to come first. The array index is the
 * section throughout: it selects the label, the edit, the value and the bit in the result.
 */
#include "sectionvalueedits.h"

#include "editnumbers.h"
#include "nametables.h"
#include "numbervalidator.h"
#include "sectionrules.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

SectionValueEdits::SectionValueEdits(const QString &objectNamePrefix, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QGridLayout(this);
    layout->setObjectName(QStringLiteral("gridLayout"));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);
    m_pSectionHead = new QLabel(this);
    m_pSectionHead->setObjectName(QStringLiteral("labelSectionName"));
    m_pValueHead = new QLabel(this);
    layout->addWidget(m_pSectionHead, 0, 0);
    layout->addWidget(m_pValueHead, 0, 1);
    for (int section = 0; section < MAX_SECTIONS; ++section) {
        // Object names are built from the digit style, "1-2" giving "Ch12", so they stay the same
        // whatever style the labels show later.
        const QString suffix = QStringLiteral("Ch") + sectionName(0, section).remove('-');
        m_pNames[section] = new QLabel(this);
        m_pNames[section]->setObjectName(QStringLiteral("labelSectionName") + suffix);
        m_pEdits[section] = new QLineEdit(this);
        m_pEdits[section]->setObjectName(objectNamePrefix + suffix);
        // Row 0 holds the column heads, so section 0 sits in row 1.
        layout->addWidget(m_pNames[section], section + 1, 0);
        layout->addWidget(m_pEdits[section], section + 1, 1);
    }
    // Gives the labels digit names at once, for callers that never choose a style.
    setSectionNames(0);
}

void SectionValueEdits::setSectionNames(int style)
{
    for (int section = 0; section < MAX_SECTIONS; ++section) {
        const QString name = sectionName(style, section);
        m_pNames[section]->setText(name.isEmpty() ? sectionName(0, section) : name);
    }
}

void SectionValueEdits::setHeads(const QString &sectionHead, const QString &valueHead, const QString &valueHeadName)
{
    m_pSectionHead->setText(sectionHead);
    m_pValueHead->setText(valueHead);
    m_pValueHead->setObjectName(valueHeadName);
}

void SectionValueEdits::showValues(const float values[MAX_SECTIONS], const NumberFormat &format)
{
    m_format = format;
    for (int section = 0; section < MAX_SECTIONS; ++section) {
        NumberValidator::attach(m_pEdits[section], m_format);
        m_pEdits[section]->setText(m_format.text(double(values[section])));
    }
}

void SectionValueEdits::enableForSectionCount(int sectionCount)
{
    const int enabledRows = usableSectionCount(sectionCount);
    for (int section = 0; section < MAX_SECTIONS; ++section)
        m_pEdits[section]->setEnabled(section < enabledRows);
}

// Goes through all rows, disabled ones included; a row whose value equals the kept one leaves both
// arrays untouched.
int SectionValueEdits::takeChanges(float kept[MAX_SECTIONS], float out[MAX_SECTIONS],
                                   const std::function<float(double)> &adjust)
{
    int changedBits = 0;
    for (int section = 0; section < MAX_SECTIONS; ++section) {
        const std::optional<double> typed = takeNumber(m_pEdits[section], m_format, double(kept[section]));
        if (!typed)
            continue;
        // The comparison follows adjust: if adjust caps at 10 and 10 is kept, typing 12 yields 10
        // and counts as no change.
        const float value = adjust(*typed);
        if (value == kept[section])
            continue;
        kept[section] = value;
        out[section] = value;
        // Changes in sections 0 and 3, the rows "1-2" and "1-4", give 1 + 8 = 9.
        changedBits |= 1 << section;
    }
    return changedBits;
}
