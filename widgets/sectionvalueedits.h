#ifndef SECTIONVALUEEDITS_H
#define SECTIONVALUEEDITS_H

#include "numberformat.h"
#include "tmuformat.h"

#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;

// One edit per section, rows "1-2", "1-3", "2-3", "1-4", "2-4", "3-4" under a
// row of two column heads: the form of the per-section correction dialogs.
class SectionValueEdits : public QWidget
{
    Q_OBJECT

public:
    // The edits are named objectNamePrefix + "Ch12" ... "Ch34", their row
    // labels "labelSectionNameCh12" ... "labelSectionNameCh34".
    explicit SectionValueEdits(const QString &objectNamePrefix, QWidget *parent = nullptr);

    // The heads of the two columns; the value head's label gets valueHeadName.
    void setHeads(const QString &sectionHead, const QString &valueHead, const QString &valueHeadName);

    // The rows are named in the tube naming style of a file (0 "1-2", 1
    // "A-B", 2 "a-b"); any other style names them with digits.
    void setSectionNames(int style);
    // The edits show the values in the format and take its numbers.
    void showValues(const float values[MAX_SECTIONS], const NumberFormat &format);
    // Enables the rows of the profiles a file has (usableSectionCount).
    void enableForSectionCount(int sectionCount);
    // Each edit's number as typed, passed through adjust, is compared with
    // kept; a differing value goes into kept and out, and its section's bit
    // into the result. Other elements of out keep what the caller put there;
    // an edit that holds no number shows its kept value again.
    int takeChanges(float kept[MAX_SECTIONS], float out[MAX_SECTIONS], const std::function<float(double)> &adjust);

private:
    NumberFormat m_format = NumberFormat::fixed(0);
    QLabel *m_pSectionHead;
    QLabel *m_pValueHead;
    QLabel *m_pNames[MAX_SECTIONS];
    QLineEdit *m_pEdits[MAX_SECTIONS];
};

#endif // SECTIONVALUEEDITS_H
