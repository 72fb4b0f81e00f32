// storedcolour.h - the colour a control holds after one was put through one of its members
#pragma once

#include <gtest/gtest.h>

#include "com/comtypes.h"

using OLE_COLOR = DWORD;

// Puts colour through put, reads it back through get; both must succeed. A colour with the top
// bit set names a system colour, which a control stores as that colour's value.
template <class Interface>
OLE_COLOR StoredColour(Interface* control, HRESULT (Interface::*put)(OLE_COLOR), HRESULT (Interface::*get)(OLE_COLOR*),
                       OLE_COLOR colour) {
  EXPECT_EQ((control->*put)(colour), S_OK);
  OLE_COLOR stored = 0;
  EXPECT_EQ((control->*get)(&stored), S_OK);
  return stored;
}
