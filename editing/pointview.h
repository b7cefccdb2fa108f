#ifndef POINTVIEW_H
#define POINTVIEW_H

#include <QtGlobal>

class OpenFile;

// What an edit needs of the page that shows an open cross-hole or
// single-hole file: the file, the focused point, the selected rows and a
// repaint of the views or of the information fields. The window hands the edits one for each page.
class PointView
{
public:
    virtual ~PointView() = default;

    virtual OpenFile *openFile() const = 0;
    // The focused point: section or channel in bits 16..31, point in bits 0..15.
    virtual qint64 focusWaveIndex() const = 0;
    virtual void setFocusWaveIndex(qint64 focus) = 0;
    // The first selected row range of the page, as list indexes; top and
    // bottom stay as they are without one.
    virtual void selectedRange(int *top, int *bottom) = 0;
    // reset is true right after a file was opened.
    virtual void updateWaveWidget(bool reset) = 0;
    // Reloads the information fields from the header.
    virtual void updateInfoWidget() = 0;

protected:
    PointView() = default;
    PointView(const PointView &) = default;
    PointView &operator=(const PointView &) = default;
};

#endif // POINTVIEW_H
