/*
 * Sets up a dialog's window properties and, separately, hands out one of its buttons for a caller
 * to connect anew.
 */
#include "dialogframe.h"

#include "retranslatedtexts.h"

#include <QDialog>
#include <QPushButton>

void setupDialogFrame(QDialog *dialog, const char *objectName, int width, int height, const char *title)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QLatin1String(objectName));
    dialog->resize(width, height);
    RetranslatedTexts::of(dialog)->title(title);
    dialog->setWindowFlags(dialog->windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

QPushButton *takeOverButton(QDialog *dialog, const char *objectName)
{
    auto *button = dialog->findChild<QPushButton *>(QLatin1String(objectName));
    // The null signal and method match every connection from the button to the dialog; connections
    // to other receivers stay.
    QObject::disconnect(button, nullptr, dialog, nullptr);
    return button;
}
