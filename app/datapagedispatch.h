#ifndef DATAPAGEDISPATCH_H
#define DATAPAGEDISPATCH_H

#include "showdkwavedatawidget.h"
#include "showhvrwavedatawidget.h"

// Calls call with the cross-hole or single-hole page that page is, so that the
// operations each page declares for itself (setWaveData, focus) can be
// reached from a record that keeps the page it was made on. Nothing is
// called for any other widget.
template <typename Call>
void withDataPage(DataPageWidget *page, Call call)
{
    if (auto *singleHole = qobject_cast<ShowDkWaveDataWidget *>(page))
        call(singleHole);
    else if (auto *crossHole = qobject_cast<ShowHvrWaveDataWidget *>(page))
        call(crossHole);
}

#endif // DATAPAGEDISPATCH_H
