/*
 * Builds a label from two word tables, where a stored number less the table's first number gives
 * the index.
 */
#include "flawlabel.h"

#include <QCoreApplication>

#include <iterator>

namespace {

constexpr char Context[] = "FlawLabel";

// The words are only marked for translation here; flawLabel looks them up at each call, in the
// language installed then.
const char *const TypeWords[] = {
    QT_TRANSLATE_NOOP("FlawLabel", "扩径"), QT_TRANSLATE_NOOP("FlawLabel", "断桩"),
    QT_TRANSLATE_NOOP("FlawLabel", "离析"), QT_TRANSLATE_NOOP("FlawLabel", "夹泥"),
    QT_TRANSLATE_NOOP("FlawLabel", "缩径"), QT_TRANSLATE_NOOP("FlawLabel", "裂纹"),
    QT_TRANSLATE_NOOP("FlawLabel", "缺陷"), QT_TRANSLATE_NOOP("FlawLabel", "沉渣"),
};
// Type 1 is therefore index 2, and type 6 is index 7, the last.
constexpr int FirstType = -1;

const char *const MarkWords[] = {
    QT_TRANSLATE_NOOP("FlawLabel", "起点"),
    QT_TRANSLATE_NOOP("FlawLabel", "终点"),
};
constexpr int FirstMark = 1;

} // namespace

QString flawLabel(int type, int mark)
{
    const int word = type - FirstType;
    if (word < 0 || word >= int(std::size(TypeWords)))
        return QString();
    const QString typeWord = QCoreApplication::translate(Context, TypeWords[word]);
    const int markWord = mark - FirstMark;
    // Mark 0 gives index -1, so the type word stands alone.
    if (markWord < 0 || markWord >= int(std::size(MarkWords)))
        return typeWord;
    // Chinese joins the two words, English puts a space between them.
    return QCoreApplication::translate(Context, "%1%2")
        .arg(typeWord, QCoreApplication::translate(Context, MarkWords[markWord]));
}
