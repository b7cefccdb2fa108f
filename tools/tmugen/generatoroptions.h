#ifndef GENERATOROPTIONS_H
#define GENERATOROPTIONS_H

#include <QPair>
#include <QString>
#include <QVector>
#include <QtGlobal>

// What a synthetic .tmu file should look like. Everything not named here
// follows from the seed.
struct GeneratorOptions
{
    enum Kind { CrossHole, SingleHole, Strength, CrackDepth };

    Kind kind = CrossHole;
    // Default version text of an analysed file instead of a raw one; an
    // explicit version text decides by itself.
    bool analysed = false;
    int points = 0; // points, test regions or crack groups; 0: the kind's usual count
    int sections = 6; // cross-hole only: 1 (two tubes), 3 (three tubes) or 6 (four tubes)
    int samples = 1024; // 512, 1024 or 2048 per wave
    quint64 seed = 1;
    QVector<QPair<double, double>> flaws; // depth ranges in m with slower, weaker waves
    int clipped = 0; // points with a wave saturated from its first sample
    QString version; // empty: the default of the kind and of analysed
    bool newerStorage = false; // single-hole default version of the newer storage
    int standard = 0; // strength: 0 CECS02-2005, 1 CECS02-2020
    int aggregate = 1; // strength: 0 pebble, 1 crushed stone
    int spacingCode = 2; // point spacing code 0..7 (20 .. 1000 mm)
    double topDepth = 0.5; // m, depth of the shallowest point
    // Cross-hole and single-hole: records run from the shallowest point down
    // instead of from the deepest point up, as the instruments record.
    bool topDown = false;
    // Cross-hole and single-hole: the first record stands out of line: 0 m
    // before an upward file, one spacing below the deepest point before a
    // top-down one.
    bool strayFirst = false;
    // 0.1 us; longer where needed, so that every burst lies well inside the record.
    int sampleInterval = 0;
    bool reservedNoise = false; // reserved bytes of header and analysis records hold noise
};

#endif // GENERATOROPTIONS_H
