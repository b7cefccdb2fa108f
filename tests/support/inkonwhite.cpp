/*
 * Judges a pixel by how far each channel has moved from white towards the ink.
 */
#include "inkonwhite.h"

#include <QtGlobal>

bool isInkOnWhite(const QColor &pixel, const QColor &ink)
{
    double strength = -1.0;
    for (const auto channel : {&QColor::red, &QColor::green, &QColor::blue}) {
        const int room = 255 - (ink.*channel)();
        const int taken = 255 - (pixel.*channel)();
        // Where the ink itself is nearly white, a share would be mostly rounding error, so the
        // channel just has to stay within 40 of white.
        if (room < 40) {
            if (taken > 40)
                return false;
            continue;
        }
        const double part = double(taken) / room;
        // The shares must agree: for black ink, a grey of 128 gives 0.5 three times and passes,
        // while pure red gives 0 and then 1 and fails.
        if (strength >= 0.0 && qAbs(part - strength) > 0.25)
            return false;
        strength = part;
    }
    return true;
}
