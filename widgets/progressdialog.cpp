/*
 * Builds the progress window's widgets in code and ties their texts to one flag, the wait to
 * close. Callers push in a percentage and a prompt; setWaitingToClose turns the same window into
 * one that announces the wait and shows its button. The button, accept and reject all end in done,
 * which takes the flag back before QDialog finishes. retranslateUi derives the texts from the
 * flag, after a change of the flag as well as of the language.
 */
#include "progressdialog.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

ProgressDialog::ProgressDialog(QWidget *parent)
    : QDialog(parent)
    , m_pGridLayoutMain(new QGridLayout(this))
    , m_pLabelProgressName(new QLabel(this))
    , m_pLabelProgress(new QLabel(this))
    , m_pProgressBar(new QProgressBar(this))
    , m_pLabelPrompt(new QLabel(this))
    , m_pBtnExit(new QPushButton(this))
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ProgressDialog"));
    resize(200, 150);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    m_pGridLayoutMain->setObjectName(QStringLiteral("gridLayoutMain"));
    m_pGridLayoutMain->setContentsMargins(6, 6, 6, 6);
    m_pLabelProgressName->setObjectName(QStringLiteral("labelProgressName"));
    m_pLabelProgress->setObjectName(QStringLiteral("labelProgress"));
    m_pProgressBar->setRange(0, 100);
    m_pProgressBar->setValue(0);
    m_pProgressBar->setTextVisible(false);
    m_pLabelPrompt->setObjectName(QStringLiteral("labelPrompt"));
    m_pLabelPrompt->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
    // A failure's cause can run longer than the dialog is wide.
    m_pLabelPrompt->setWordWrap(true);
    // connectSlotsByName finds on_btnExit_clicked through this name; renaming only one of the two
    // leaves the button without effect, and the compiler does not notice.
    m_pBtnExit->setObjectName(QStringLiteral("btnExit"));
    m_pBtnExit->setMinimumHeight(40);
    m_pBtnExit->hide();

    m_pGridLayoutMain->addWidget(m_pLabelProgressName, 0, 0);
    m_pGridLayoutMain->addWidget(m_pLabelProgress, 0, 1);
    m_pGridLayoutMain->addWidget(m_pProgressBar, 1, 0, 1, 2);
    m_pGridLayoutMain->addWidget(m_pLabelPrompt, 2, 0, 1, 2);
    m_pGridLayoutMain->addWidget(m_pBtnExit, 3, 0, 1, 2);

    retranslateUi();
    // Comes last because it searches the children that exist and are named by now.
    QMetaObject::connectSlotsByName(this);
}

void ProgressDialog::reset()
{
    m_pLabelProgress->clear();
    m_pLabelPrompt->clear();
    m_pProgressBar->setValue(0);
}

void ProgressDialog::setProgress(int n)
{
    m_pLabelProgress->setText(QString::number(n) + tr("%"));
    m_pProgressBar->setValue(n);
}

int ProgressDialog::progress() const
{
    // Read from the bar, which holds 0 to 100 and ignores a value outside that range.
    return m_pProgressBar->value();
}

void ProgressDialog::setPrompt(const QString &text)
{
    m_pLabelPrompt->setText(text);
}

void ProgressDialog::setWaitingToClose(bool waiting)
{
    // An unchanged waiting text means nothing else was said during the wait; a failure's cause set
    // meanwhile differs from it and stays readable.
    if (!waiting && m_pLabelPrompt->text() == waitingText())
        m_pLabelPrompt->clear();
    // Stored before retranslateUi, which picks the button's text and the prompt by it.
    m_waitingToClose = waiting;
    m_pBtnExit->setVisible(waiting);
    retranslateUi();
}

void ProgressDialog::done(int result)
{
    // Ends the wait before the base class emits finished, so that slots on that signal already see
    // isWaitingToClose as false.
    setWaitingToClose(false);
    QDialog::done(result);
}

void ProgressDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        update();
        return;
    }
    QDialog::changeEvent(event);
}

void ProgressDialog::on_btnExit_clicked()
{
    reject();
}

void ProgressDialog::retranslateUi()
{
    setWindowTitle(tr("进度"));
    m_pLabelProgressName->setText(tr("完成进度："));
    m_pBtnExit->setText(m_waitingToClose ? tr("取消退出") : tr("退出"));
    if (m_waitingToClose)
        m_pLabelPrompt->setText(waitingText());
}

// The prompt is both written and recognised through this one function, so the comparison in
// setWaitingToClose holds in the current language.
QString ProgressDialog::waitingText()
{
    return tr("正在等待报告写完，写完后程序将退出……");
}
