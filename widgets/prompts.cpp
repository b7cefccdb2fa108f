/*
 * Words the common questions and decides when to ask them, leaving the asking to the virtual
 * functions, so dialogs and tests share one overwrite rule.
 */
#include "prompts.h"

#include <QDir>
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
    const QFileInfo file(fileName);
    if (!file.isSymLink())
        return replaceQuestion(title, tr("%1 已存在。\n您想要替换它吗？").arg(file.fileName()));
    // Both names go in with one arg call, so a "%2" inside a file name is not taken for a
    // placeholder.
    return replaceQuestion(title, tr("%1 已存在。\n%1 是指向文件 %2 的链接。\n您想要替换文件 %2 吗？")
                                      .arg(file.fileName(), QDir::toNativeSeparators(file.canonicalFilePath())));
}

QString Prompts::outputFile(const QString &caption, const QString &proposed, const QString &filter,
                            const QString &extension)
{
    const QString chosen = fileToSave(caption, proposed, filter);
    // With extension ".pdf", "a.PDF" passes as typed, while "ZK12.2" becomes "ZK12.2.pdf" and is
    // asked about only if that file exists.
    if (chosen.isEmpty() || chosen.endsWith(extension, Qt::CaseInsensitive))
        return chosen;
    const QString completed = chosen + extension;
    return !QFileInfo::exists(completed) || mayReplace(caption, completed) ? completed : QString();
}
