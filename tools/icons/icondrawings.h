#ifndef ICONDRAWINGS_H
#define ICONDRAWINGS_H

#include <QImage>
#include <QVector>

class QPainter;

// One picture of the program's resources: its file name, the edge length
// it is rendered at and the function that draws it on the 32 unit canvas.
struct IconDrawing
{
    const char *fileName;
    int pixelSize;
    void (*draw)(QPainter &painter);
};

// Every icon of the menus and the tool bar, and the pen cursor.
const QVector<IconDrawing> &iconDrawings();
QImage renderIcon(const IconDrawing &drawing);

#endif // ICONDRAWINGS_H
