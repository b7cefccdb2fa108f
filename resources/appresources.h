#ifndef APPRESOURCES_H
#define APPRESOURCES_H

// Registers the icons, the pen cursor and the translations that the static
// library "resources" holds. Call it once after the application object is
// created and before anything is loaded from ":/images" or ":/language".
void initAppResources();

#endif // APPRESOURCES_H
