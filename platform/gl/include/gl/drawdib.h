// drawdib.h - drawing DIBs into device contexts as the video library does: an opened handle,
// whole-image sizes given as -1, drawn through winlite's StretchDIBits
#pragma once

#include "winlite/dib.h"

namespace gl {

struct DrawDibState;
using HDRAWDIB = DrawDibState*;
constexpr unsigned DDF_BACKGROUNDPAL = 0x0200;

HDRAWDIB DrawDibOpen();
// Draws the w x h (source: sw x sh from (sx, sy)) image of header and bits at (x, y); a size of
// -1 is the image's own. False when nothing could be drawn.
bool DrawDibDraw(HDRAWDIB hdd, winlite::HDC dc, int x, int y, int w, int h, const winlite::BITMAPINFOHEADER* header,
                 const void* bits, int sx, int sy, int sw, int sh, unsigned flags);
bool DrawDibClose(HDRAWDIB hdd);
// The draws made through the handle so far (0 for a closed or unknown one).
int DrawDibCount(HDRAWDIB hdd);

}  // namespace gl
