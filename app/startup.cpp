/*
 * Provides the separate steps of the program start: naming, language, codec, signal, clean-up,
 * font and the single-instance messages. They share no state here and work on process-wide
 * settings or on the objects passed in.
 */
#include "startup.h"

#include "applicationlanguage.h"
#include "jobfolder.h"
#include "mainwindow.h"
#include "settings.h"
#include "singleinstanceguard.h"
#include "stagedfile.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QMessageBox>
#include <QTextCodec>

#include <csignal>

namespace {

constexpr char applicationFontFamily[] = "微软雅黑";
constexpr char applicationFontLatinFamily[] = "Microsoft YaHei";
constexpr char installedCjkFamily[] = "WenQuanYi Micro Hei";
constexpr int applicationFontPixelSize = 13;

} // namespace

void nameApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral(PROGRAM_NAME));
}

QString startupFilePath(const QStringList &arguments)
{
    // The first argument is the program itself, so two entries mean one file: {"app", "a.tmu"}
    // gives "a.tmu", while one or three entries give an empty string.
    return arguments.size() == 2 ? arguments.at(1) : QString();
}

void applySavedLanguage()
{
    const QString language = getLanguage();
    qDebug("main: 设置软件的语言 ... %s", language.toLocal8Bit().constData());
    installApplicationLanguage(language);
}

void ignoreFileSizeSignal()
{
    // With the signal ignored, the write call itself returns an error (EFBIG).
    std::signal(SIGXFSZ, SIG_IGN);
}

void useUtf8LocaleCodec()
{
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
}

void removeAbandonedJobFiles()
{
    JobFolder::removeAbandoned(QDir::tempPath());
    StagedFile::removeAbandoned();
}

void showAlreadyRunningWarning()
{
    QMessageBox::information(nullptr, QObject::tr("警告"), QObject::tr("已经有一个实例正在运行!"), QMessageBox::Ok,
                             QMessageBox::NoButton);
}

void sayGuardUnavailable(const SingleInstanceGuard &guard, MainWindow *window)
{
    qWarning("单实例保护不可用，程序照常启动 ... %s", qPrintable(guard.failure()));
    // The guard is captured by reference and notice() runs when the window asks, so the text comes
    // in the language installed then.
    window->sayWhenShown([&guard] { return guard.notice(); });
}

void setApplicationFont()
{
    // Qt turns to a substitute when the named family is missing, so an installed font of either
    // name still wins.
    const QStringList substitutes{QString::fromUtf8(installedCjkFamily)};
    QFont::insertSubstitutions(QString::fromUtf8(applicationFontFamily), substitutes);
    QFont::insertSubstitutions(QString::fromUtf8(applicationFontLatinFamily), substitutes);

    QFont font;
    font.setPixelSize(applicationFontPixelSize);
    font.setFamily(QString::fromUtf8(applicationFontFamily));
    font.setWeight(QFont::Normal);
    QApplication::setFont(font);
}
