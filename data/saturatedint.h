#ifndef SATURATEDINT_H
#define SATURATEDINT_H

// The integer part of a value, as far as an int holds it: values beyond the
// int range give its nearest end, and a value that is not a number gives 0.
// Values computed from a file or a typed number go through this before they
// become an index, a sample or a pixel, so that no conversion overflows.
int saturatedInt(double value);

#endif // SATURATEDINT_H
