/*
 * Gives fixed answers without looking at the questions; message() alone reads its arguments. No
 * state is kept here, so separate instances answer alike. An empty file name is also what Qt's own
 * file dialogs return when they are cancelled.
 */
#include "benchmarkprompts.h"

#include <QDialog>

#include <cstdio>

QString BenchmarkPrompts::fileToOpen(const QString &, const QString &, const QString &)
{
    return QString();
}

QString BenchmarkPrompts::fileToSave(const QString &, const QString &, const QString &)
{
    return QString();
}

void BenchmarkPrompts::message(Tone tone, const QString &title, const QString &text, const QString &)
{
    if (tone != Tone::Information)
        std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
}

UserPrompts::SaveAnswer BenchmarkPrompts::saveQuestion(const QString &, const QString &)
{
    return SaveAnswer::Discard;
}

bool BenchmarkPrompts::overwriteQuestion(const QString &, const QString &)
{
    return false;
}

bool BenchmarkPrompts::acceptPrint(QPrinter *)
{
    return false;
}

bool BenchmarkPrompts::replaceQuestion(const QString &, const QString &)
{
    return true;
}

bool BenchmarkPrompts::openUrl(const QUrl &)
{
    return false;
}

int BenchmarkPrompts::run(QDialog *)
{
    // The dialog's exec() is not called: the caller gets the result of a cancelled dialog straight
    // away.
    return QDialog::Rejected;
}
