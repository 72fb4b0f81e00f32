// ndstockcursors.h - the kit's stock mouse cursors by number, for the drags of data grids
#pragma once

class NDCursor;

namespace nd_cursor {
constexpr int kDragAcross = 14;  // a drag whose row span is fixed: only the columns follow
constexpr int kDragAlong = 15;   // a drag whose column span is fixed: only the rows follow
constexpr int kDragFree = 16;    // a drag that spans rows and columns
}  // namespace nd_cursor

// The stock cursor of that number; null (the arrow) for a number the kit has none for.
const NDCursor* NDStockCursor(int number);
