// stockcursors.cpp - the kit's stock mouse cursors
#include "oikit/ndstockcursors.h"

#include "oikit/ndresources.h"

const NDCursor* NDStockCursor(int number) {
  static const NDCursor across(NDCursor::ShapeOf("sizeh"));
  static const NDCursor along(NDCursor::ShapeOf("sizev"));
  static const NDCursor spanning(NDCursor::ShapeOf("cross"));
  switch (number) {
    case nd_cursor::kDragAcross: return &across;
    case nd_cursor::kDragAlong: return &along;
    case nd_cursor::kDragFree: return &spanning;
    default: return nullptr;
  }
}
