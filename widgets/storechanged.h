#ifndef STORECHANGED_H
#define STORECHANGED_H

// Stores value in *member when it differs and says whether it did, so that a
// display switch set to what a plot already shows repaints nothing.
template <typename T>
bool storeChanged(T *member, T value)
{
    if (*member == value)
        return false;
    *member = value;
    return true;
}

#endif // STORECHANGED_H
