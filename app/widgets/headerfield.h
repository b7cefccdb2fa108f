#ifndef HEADERFIELD_H
#define HEADERFIELD_H

#include "fileheader.h"

#include <QString>

#include <functional>

// One header value that a dialog form edits as text.
struct HeaderField
{
    int bit = 0; // the field's bit in the dialog's change mask
    QString objectName; // of the edit
    const char *caption = nullptr; // untranslated; the form translates it
    std::function<QString(const FileHeader &)> show;
    // Writes the edited text when it differs from the stored value; true when written.
    std::function<bool(FileHeader &, const QString &)> store;
};

// A fixed-width gb18030 text, compared as decoded text.
HeaderField textField(int bit, const QString &objectName, const char *caption,
                      QString (FileHeader::*get)() const, void (FileHeader::*set)(const QString &));
// A float shown with the given decimals and compared exactly with the typed number.
HeaderField floatField(int bit, const QString &objectName, const char *caption, int decimals,
                       float (FileHeader::*get)() const, void (FileHeader::*set)(float));
// Element index of a per-section int32 array; text that is not a whole number stores 0.
HeaderField sectionIntField(int bit, const QString &objectName, const char *caption, int index,
                            qint32 (FileHeader::*get)(int) const, void (FileHeader::*set)(int, qint32));

// As sectionIntField, but a text that is not a whole number stores nothing.
HeaderField sectionWholeNumberField(int bit, const QString &objectName, const char *caption, int index,
                                    qint32 (FileHeader::*get)(int) const, void (FileHeader::*set)(int, qint32));

#endif // HEADERFIELD_H
