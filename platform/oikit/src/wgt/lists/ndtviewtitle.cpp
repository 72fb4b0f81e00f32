// ndtviewtitle.cpp - a tree view offers a click on a column title to the program
#include "oikit/ndtviewtitle.h"

#include "oikit/ndtview.h"

int NDTViewOfferTitleClick(NDTView& view, int column) {
  return view.SendNfyData(kNDTViewNfyTitleClick, &column) != 0 ? 1 : 0;
}
