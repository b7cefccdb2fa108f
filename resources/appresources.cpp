/*
 * Registers both resource sets explicitly, since a linker may drop a static library's own
 * initialisers.
 */
#include "appresources.h"

#include <QtGlobal>

void initAppResources()
{
    Q_INIT_RESOURCE(icons);
    Q_INIT_RESOURCE(translations);
}
