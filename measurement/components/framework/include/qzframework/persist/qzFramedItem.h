// qzFramedItem.h - an object persisted by PersistSave(stream)/PersistLoad(stream), or with a
// version, in the call form of the tagged items, so that it can be written framed by its class tag
#pragma once

#include "winlite/wintypes.h"

struct IStream;

template <class Item>
struct CqzFramedItem {
  Item& item;
  HRESULT PersistSave(IStream* stream, BOOL, long) { return item.PersistSave(stream); }
  HRESULT PersistLoad(IStream* stream, long) { return item.PersistLoad(stream); }
};

// One persisted by PersistSave(stream, version)/PersistLoad(stream, version), as a setup is.
template <class Item>
struct CqzVersionedItem {
  Item& item;
  HRESULT PersistSave(IStream* stream, BOOL, long version) { return item.PersistSave(stream, version); }
  HRESULT PersistLoad(IStream* stream, long version) { return item.PersistLoad(stream, version); }
};
