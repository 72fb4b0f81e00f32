// qzProgramBitmaps.h - the program's bitmap resources: the toolbars' pictures, the workspace
// tree's images, the workspace tab's and the system pane's icons and the splash picture
#pragma once

#include "winlite/wintypes.h"

// Makes them resources of the module (null: the program), found by LoadImage under their ids;
// again later, the same pictures replace them.
void InstallProgramBitmaps(HINSTANCE module);
// How many bitmaps the program has.
int ProgramBitmapCount();
