#ifndef CELLENTRYRULE_H
#define CELLENTRYRULE_H

#include "numberformat.h"
#include "sampletimes.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

// What one cell of a table that takes typing takes, as the view that owns
// the table knows it for the point behind the cell: any number a cell takes
// (TableWidgetItem), the numbers of a range, or no value at all; and the
// words that say so when the cell refuses what is typed.
class CellEntryRule
{
    Q_DECLARE_TR_FUNCTIONS(CellEntryRule)

public:
    // Any number a cell takes.
    CellEntryRule();
    // The numbers from minimum to maximum, which whatItTakes names.
    static CellEntryRule within(double minimum, double maximum, const QString &whatItTakes);
    // No value: the cell keeps what it shows, and why says so.
    static CellEntryRule none(const QString &why);
    // The sound times a wave holds, from its first sample's to its last
    // sample's, both as a cell with this many decimals shows them, so that
    // the times the note names are taken; no value where the wave holds no
    // time.
    static CellEntryRule soundTimes(const std::optional<SampleTimes> &times, int decimals);

    bool takesNone() const { return m_takesNone; }
    // The typed number, or nothing when the cell does not take the text.
    std::optional<double> read(const QString &typed) const;
    QString whatItTakes() const;

private:
    NumberFormat m_format;
    bool m_takesNone = false;
    // Empty: what a cell that takes any number says, in the language of the
    // moment.
    QString m_whatItTakes;
};

#endif // CELLENTRYRULE_H
