#include "prompts.h"

void Prompts::information(const QString &title, const QString &text)
{
    message(Tone::Information, title, text, QString());
}

void Prompts::warning(const QString &title, const QString &text, const QString &buttonText)
{
    message(Tone::Warning, title, text, buttonText);
}
