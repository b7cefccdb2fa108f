#ifndef BENCHMARKPROMPTS_H
#define BENCHMARKPROMPTS_H

#include "reportprompts.h"
#include "userprompts.h"

// The benchmark's answers to every question of the window and the report
// side, so that no box waits for a user under the offscreen platform: no
// file is chosen, changes are dropped, files on disk are kept, outputs of
// the benchmark's own folder are replaced, nothing is printed or opened, and
// every dialog is closed. A box tells nothing the figures need; warnings go
// to the error output, so that a part that went wrong says why.
class BenchmarkPrompts : public UserPrompts, public ReportPrompts
{
public:
    QString fileToOpen(const QString &caption, const QString &folder, const QString &filter) override;
    QString fileToSave(const QString &caption, const QString &proposed, const QString &filter) override;
    void message(Tone tone, const QString &title, const QString &text, const QString &buttonText) override;
    SaveAnswer saveQuestion(const QString &title, const QString &text) override;
    bool overwriteQuestion(const QString &title, const QString &text) override;
    bool acceptPrint(QPrinter *printer) override;
    bool replaceQuestion(const QString &title, const QString &text) override;
    bool openUrl(const QUrl &url) override;
    int run(QDialog *dialog) override;
};

#endif // BENCHMARKPROMPTS_H
