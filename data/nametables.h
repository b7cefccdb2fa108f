#ifndef NAMETABLES_H
#define NAMETABLES_H

#include <QPair>
#include <QString>
#include <QtGlobal>

// Texts and numbers shown for the codes stored in a file.

// Name of section 0..5 in tube-naming style 0 ("1-2"), 1 ("A-B") or 2 ("a-b");
// empty for any other style or section.
QString sectionName(int style, int section);
// The pair of a single-hole channel as its channelSection code names it:
// "1-2" for 0, "1-3" for any other code.
QString channelPairName(qint32 code);
// Point spacing in mm.
int sampleStepFromCode(int code);
int gainFromCode(int code);
// In the user interface's language.
QString sectionShapeName(int shape);
// An unknown index falls back on the name that suits the language setting.
QString checkStandardName(int index);

// The pages keep the focused point as one value: the section in bits 16..31
// and the point index in bits 0..15; -1 means no point is focused.
quint16 focusSection(qint64 focus);
quint16 focusWaveIndex(qint64 focus);

// An index (first) with its value (second).
using IndexedValue = QPair<qint32, float>;
// Orders by value, equal values by index. A NaN value is less than nothing
// and nothing is less than it, so such pairs break a sort's strict ordering.
bool compareIndexedValue(const IndexedValue &a, const IndexedValue &b);

#endif // NAMETABLES_H
