// kitdraw.h - drawing and mouse tracking that the kit's controls share
#pragma once
#include "display/geometry.h"

namespace display {
class Canvas;
class Font;
}  // namespace display
class NDWgt;

namespace oikit_detail {
// A raised (or, sunken, pressed) 3D frame around box.
void DrawBevel(display::Canvas& canvas, const display::Rect& box, bool sunken);
// The face colour of buttons, the text colour of enabled and disabled controls.
display::Color FaceColor();
display::Color TextColor(bool enabled);
display::Color FieldColor();
display::Color HighlightColor();
// The widget's font (the engine's default without one) for measuring and drawing.
const display::Font& WgtFont(const NDWgt& wgt);
// Tracks the held left button over wgt until its release: *pressed is 1 while the pointer
// lies inside the widget (which is redrawn as it changes) and 0 at the end. True when the
// release lies inside the widget.
bool TrackPress(NDWgt* wgt, int* pressed);
}  // namespace oikit_detail
