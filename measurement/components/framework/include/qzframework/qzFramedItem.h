// qzFramedItem.h - an object persisted by PersistSave(stream)/PersistLoad(stream) in the call
// form of the tagged items, so that it can be written framed by its class tag
#pragma once

#include "winlite/wintypes.h"

struct IStream;

template <class Item>
struct CqzFramedItem {
  Item& item;
  HRESULT PersistSave(IStream* stream, BOOL, long) { return item.PersistSave(stream); }
  HRESULT PersistLoad(IStream* stream, long) { return item.PersistLoad(stream); }
};
