// ndtviewtitle.h - the column-title notification of the kit's tree view
#pragma once

class NDTView;

// A click on a column title is offered to the tree view's handler of this notification (data:
// the column index, an int*) before the view sorts by the column's texts; a non-zero result
// leaves the order to the program.
constexpr int kNDTViewNfyTitleClick = 176;

// Sends the title notification; 1 when the handler took the sorting over, else 0.
int NDTViewOfferTitleClick(NDTView& view, int column);
