#ifndef SATURATEDINT_H
#define SATURATEDINT_H

// The integer part of a value, as far as an int holds it: values beyond the
// int range give its nearest end, and a value that is not a number gives 0.
// Values computed from a file or a typed number go through this before they
// become an index, a sample or a pixel, so that no conversion overflows.
int saturatedInt(double value);

// The whole steps in a quotient, toward zero, as saturatedInt counts them,
// except that a quotient a hair short of a whole number counts as that
// number: a time typed in decimals over an interval held in binary (180 µs
// over 0.4 µs gives 449.99999...) lands on the step the user typed.
int wholeSteps(double quotient);

#endif // SATURATEDINT_H
