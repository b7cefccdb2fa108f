#ifndef POINTDESIGN_H
#define POINTDESIGN_H

#include "tmuformat.h"

// The truth behind one generated point (a test region in strength files, a
// group in crack-depth files) that its waves and analysed results follow.
// Per-section arrays are indexed like the records: sections, single-hole
// channels or strength measuring points.
struct PointDesign
{
    qint32 depth = 0; // mm
    bool inFlaw = false;
    // Out of the file's line: not shallower (upward) or not deeper (top-down)
    // than the point kept before it, or a stray first record; the program
    // leaves it out when loading a file of the newer single-hole storage.
    bool outOfOrder = false;
    bool present[MAX_SECTIONS] = {};
    qint32 distance[MAX_SECTIONS] = {}; // mm: tube distance, receiver spacing or measuring distance
    double speed[MAX_SECTIONS] = {}; // m/s
    double travelTime[MAX_SECTIONS] = {}; // us from transmitter to receiver
    float pointDelay[MAX_SECTIONS] = {}; // 0.1 us
    double amplitude[MAX_SECTIONS] = {}; // burst envelope scale, analysis units (full scale 2000)
    double frequency[MAX_SECTIONS] = {}; // Hz
    int onset[MAX_SECTIONS] = {}; // sample where the burst starts
    int peak[MAX_SECTIONS] = {}; // sample of the burst's first peak
    int clipLength[MAX_SECTIONS] = {}; // samples saturated at the start, 0 none
};

#endif // POINTDESIGN_H
