/*
 * Switches the interface language by reloading the single shared translator from the resource that
 * belongs to a language code.
 */
#include "applicationlanguage.h"

#include <QCoreApplication>
#include <QTranslator>

QTranslator &applicationTranslator()
{
    static QTranslator translator;
    return translator;
}

QString translationFileFor(const QString &language)
{
    if (language == QLatin1String("en_US"))
        return QStringLiteral(":/language/lan_en.qm");
    if (language == QLatin1String("zh_CN"))
        return QStringLiteral(":/language/qt_zh_CN.qm");
    return QString();
}

void installApplicationLanguage(const QString &language)
{
    QTranslator &translator = applicationTranslator();
    // Taken out before loading and put back afterwards, so the translator stays installed once
    // however often the language changes.
    QCoreApplication::removeTranslator(&translator);
    const QString file = translationFileFor(language);
    if (file.isEmpty())
        translator.load(nullptr, 0); // fails, but empties what an earlier language left
    else
        translator.load(file);
    QCoreApplication::installTranslator(&translator);
}
