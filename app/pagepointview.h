#ifndef PAGEPOINTVIEW_H
#define PAGEPOINTVIEW_H

#include "pointview.h"

#include <functional>

class DataPageWidget;

// The page the edits work on, looked up at every call: a fixed page, or the
// page of the open file's kind.
class PagePointView : public PointView
{
public:
    using PageSource = std::function<DataPageWidget *()>;

    explicit PagePointView(PageSource page);

    OpenFile *openFile() const override;
    qint64 focusWaveIndex() const override;
    void setFocusWaveIndex(qint64 focus) override;
    void selectedRange(int *top, int *bottom) override;
    void updateWaveWidget(bool reset) override;
    void updateInfoWidget() override;

private:
    PageSource m_page;
};

#endif // PAGEPOINTVIEW_H
