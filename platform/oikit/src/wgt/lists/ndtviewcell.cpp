// ndtviewcell.cpp - a tree view lets the program draw a cell, such as an icon column
#include "oikit/ndtviewcell.h"

#include "oikit/ndtview.h"

int NDTViewOfferCellDraw(NDTView& view, NDTViewCellDraw& cell) {
  return view.SendNfyData(kNDTViewNfyCellDraw, &cell) != 0 ? 1 : 0;
}
