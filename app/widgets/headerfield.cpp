/*
 * Builds the descriptions that let a form show and store header values without knowing their
 * types. Each builder packs a getter and a setter of FileHeader into two closures, show and store.
 * A store closure compares first and writes only a different value, so its result tells whether
 * the header really changed. The closures hold member pointers and no header, so one description
 * serves any header passed in.
 */
#include "headerfield.h"

#include "editnumbers.h"

HeaderField textField(int bit, const QString &objectName, const char *caption,
                      QString (FileHeader::*get)() const, void (FileHeader::*set)(const QString &))
{
    HeaderField field;
    field.bit = bit;
    field.objectName = objectName;
    field.caption = caption;
    field.show = [get](const FileHeader &header) { return (header.*get)(); };
    field.store = [get, set](FileHeader &header, const QString &text) {
        if ((header.*get)() == text)
            return false;
        (header.*set)(text);
        return true;
    };
    return field;
}

HeaderField floatField(int bit, const QString &objectName, const char *caption, int decimals,
                       float (FileHeader::*get)() const, void (FileHeader::*set)(float))
{
    HeaderField field;
    field.bit = bit;
    field.objectName = objectName;
    field.caption = caption;
    field.show = [get, decimals](const FileHeader &header) {
        // Fixed notation, never an exponent: 2.5 with two decimals shows as "2.50".
        return QString::number(double((header.*get)()), 'f', decimals);
    };
    field.store = [get, set](FileHeader &header, const QString &text) {
        const float value = editNumber(text);
        if ((header.*get)() == value)
            return false;
        (header.*set)(value);
        return true;
    };
    return field;
}

HeaderField sectionIntField(int bit, const QString &objectName, const char *caption, int index,
                            qint32 (FileHeader::*get)(int) const, void (FileHeader::*set)(int, qint32))
{
    HeaderField field;
    field.bit = bit;
    field.objectName = objectName;
    field.caption = caption;
    field.show = [get, index](const FileHeader &header) { return QString::number((header.*get)(index)); };
    field.store = [get, set, index](FileHeader &header, const QString &text) {
        // toInt() gives 0 for text it cannot read, so "" or "12a" over a stored 7 writes 0 and
        // reports a change; over a stored 0 it writes nothing.
        const qint32 value = text.toInt();
        if ((header.*get)(index) == value)
            return false;
        (header.*set)(index, value);
        return true;
    };
    return field;
}

HeaderField sectionWholeNumberField(int bit, const QString &objectName, const char *caption, int index,
                                    qint32 (FileHeader::*get)(int) const, void (FileHeader::*set)(int, qint32))
{
    HeaderField field = sectionIntField(bit, objectName, caption, index, get, set);
    // Copied before the member is replaced, so that the new closure can wrap the plain store
    // instead of calling itself.
    const auto storeAny = field.store;
    field.store = [storeAny](FileHeader &header, const QString &text) {
        bool ok = false;
        text.toInt(&ok);
        // The check comes first, so unreadable text never reaches the store that would turn it
        // into 0: "" keeps a stored 7, while "0" replaces it.
        return ok && storeAny(header, text);
    };
    return field;
}
