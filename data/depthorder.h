#ifndef DEPTHORDER_H
#define DEPTHORDER_H

#include <QVector>
#include <QtGlobal>

// The way a file's records run along the hole. The instruments record from
// the deepest point upward, so depths fall from one record to the next; a
// file recorded from the top down has them rise. Either way the program
// works on the points in increasing depth, and a save writes them back in
// the file's own order.
//
// A record may stand out of line: the probe read 0 m at the surface before
// its depth was set, or it was pulled back a little. The direction is read
// from the depths as a whole, so one such record never turns it.
class DepthOrder
{
public:
    enum Direction { Upward, Downward };

    // Downward when more records rise in one line than fall in one line;
    // Upward otherwise, also for one record or equal depths.
    static Direction of(const QVector<qint32> &depths);
    // The same for the pieces of one hole, each read on its own and counted
    // together: in which order the pieces lie says nothing of the way they
    // were recorded.
    static Direction ofPieces(const QVector<QVector<qint32>> &pieces);

    // The indexes, ascending, of the records that stay when the fewest are
    // left out so that the depths of the rest run strictly in direction.
    // Where several choices leave out as few, the earlier records stay: a
    // lone record out of line is the one left out.
    static QVector<int> inLine(const QVector<qint32> &depths, Direction direction);
};

#endif // DEPTHORDER_H
