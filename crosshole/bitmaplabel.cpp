#include "bitmaplabel.h"

#include <QGuiApplication>

#include <GL/freeglut.h>

namespace {

bool hasXDisplay()
{
    return QGuiApplication::platformName() == QLatin1String("xcb")
            && !qEnvironmentVariableIsEmpty("DISPLAY");
}

bool initialiseGlut()
{
    if (!hasXDisplay())
        return false;
    static char programName[] = "sonicanalysis";
    char *argv[] = {programName, nullptr};
    int argc = 1;
    glutInit(&argc, argv);
    return true;
}

} // namespace

bool bitmapLabelsAvailable()
{
    static const bool available = initialiseGlut();
    return available;
}

void drawBitmapLabel(float x, float y, float z, const QByteArray &text)
{
    if (!bitmapLabelsAvailable())
        return;
    glRasterPos3f(x, y, z);
    for (const char character : text)
        glutBitmapCharacter(GLUT_BITMAP_HELVETICA_18, static_cast<unsigned char>(character));
}
