// previewdc.h - a preview context: answers as the printer it stands for, and lays what is drawn
// into it onto a screen context, scaled, moved to the page's place and clipped to it
#pragma once

#include "winlite/types.h"

namespace winlite {

// A context with the printer's page size, resolution and colours (GetDeviceCaps answers as the
// printer, TECHNOLOGY DT_RASPRINTER). It draws nothing until an output is set. DeleteDC
// deletes it.
HDC CreatePreviewDC(HDC printer);
// Drawing goes onto output (a paint or memory context), in its client pixels, clipped to clip;
// null output stops the drawing and leaves the last output unclipped.
void SetPreviewOutput(HDC preview, HDC output, const RECT& clip);
// Printer pixels times numerator / denominator are screen pixels; 1 / 1 at first.
void SetPreviewScale(HDC preview, int numerator, int denominator);
// Where the printer's pixel (0, 0) lies on the output.
void SetPreviewOffset(HDC preview, POINT topLeft);

}  // namespace winlite
