// kitdraw.h - drawing and mouse tracking that the kit's controls share
#pragma once
#include "display/geometry.h"

namespace display {
class Canvas;
class Font;
}  // namespace display
class NDWgt;
struct NDEventRec;
struct NDPoint16;

namespace oikit_detail {
// A raised (or, sunken, pressed) 3D frame around box; without its bottom edge for a tab that
// joins what lies below it.
void DrawBevel(display::Canvas& canvas, const display::Rect& box, bool sunken, bool bottom = true);
// The face colour of buttons, the text colour of enabled and disabled controls.
display::Color FaceColor();
display::Color TextColor(bool enabled);
display::Color FieldColor();
display::Color HighlightColor();
// The widget's font (the engine's default without one) for measuring and drawing.
const display::Font& WgtFont(const NDWgt& wgt);
// A press of the left button on an enabled widget: marks the mouse handled and gives the
// press's place relative to the widget. False (nothing marked) for another button or a
// disabled widget.
bool TakeLeftPress(NDWgt& wgt, const NDEventRec& event, NDPoint16* loc);
// Tracks the held left button over wgt until its release: *pressed is 1 while the pointer
// lies inside the widget (which is redrawn as it changes) and 0 at the end. True when the
// release lies inside the widget.
bool TrackPress(NDWgt* wgt, int* pressed);
}  // namespace oikit_detail
