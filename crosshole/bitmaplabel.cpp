#include "bitmaplabel.h"

#include <QGuiApplication>

#include <GL/freeglut.h>

namespace {

// How high the digits of GLUT's 18-point Helvetica stand above their
// baseline; its line height (23 pixels) adds room that no digit covers.
constexpr int DigitHeight = 13;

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

void drawBitmapLabel(float x, float y, float z, const QByteArray &text, const QPoint &shift)
{
    if (!bitmapLabelsAvailable())
        return;
    glRasterPos3f(x, y, z);
    // An empty bitmap only moves the raster position, in window pixels (y up).
    if (!shift.isNull())
        glBitmap(0, 0, 0.0f, 0.0f, GLfloat(shift.x()), GLfloat(-shift.y()), nullptr);
    for (const char character : text)
        glutBitmapCharacter(GLUT_BITMAP_HELVETICA_18, static_cast<unsigned char>(character));
}

QSize bitmapLabelSize(const QByteArray &text)
{
    if (!bitmapLabelsAvailable())
        return QSize();
    const auto *characters = reinterpret_cast<const unsigned char *>(text.constData());
    return QSize(glutBitmapLength(GLUT_BITMAP_HELVETICA_18, characters), DigitHeight);
}
