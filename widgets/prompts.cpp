#include "prompts.h"

#include <QFileInfo>

void Prompts::information(const QString &title, const QString &text)
{
    message(Tone::Information, title, text, QString());
}

void Prompts::warning(const QString &title, const QString &text, const QString &buttonText)
{
    message(Tone::Warning, title, text, buttonText);
}

bool Prompts::mayReplace(const QString &title, const QString &fileName)
{
    return replaceQuestion(title, tr("%1 已存在。\n您想要替换它吗？").arg(QFileInfo(fileName).fileName()));
}
