// ndtviewcell.h - the cell-drawing notification of the kit's tree view
#pragma once

#include "display/geometry.h"

class NDTView;
class NDTViewNode;
namespace display {
class Canvas;
}

// What the view offers before it draws a cell's text: the canvas, the node, the column and the
// cell's box (view coordinates), and whether the node is selected.
struct NDTViewCellDraw {
  display::Canvas* canvas = nullptr;
  NDTViewNode* node = nullptr;
  int column = 0;
  display::Rect box;
  bool selected = false;
};

// A handler of this notification that returns non-zero has drawn the cell itself (the view then
// draws no text there); it leaves the canvas's text colour and font as it found them.
constexpr int kNDTViewNfyCellDraw = 177;

// Sends the cell notification; 1 when the handler drew the cell, else 0.
int NDTViewOfferCellDraw(NDTView& view, NDTViewCellDraw& cell);
