// recorddc.h - printer and metafile contexts that record what is drawn into them, so that
// tests can read back every line, fill and text of a printed page
#pragma once
#include <vector>

#include "winlite/types.h"

namespace display {
struct RecordedOp;
}

namespace winlite {

// A printer of any resolution and colour count (NUMCOLORS) with a page of width x height
// device pixels; TECHNOLOGY answers DT_RASPRINTER. Deleted with DeleteDC.
HDC CreatePrinterDC(int dpiX, int dpiY, int colors, int width, int height);
// A metafile being recorded: TECHNOLOGY answers DT_METAFILE, the resolution is the screen's.
HDC CreateMetaFileDC();
// What has been drawn into a printer or metafile context, in order; null for other contexts.
const std::vector<display::RecordedOp>* RecordedOps(HDC dc);

}  // namespace winlite
