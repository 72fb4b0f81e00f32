// chanlistentries.h - the entries of channel lists: pins with a caller's pointer, and numbers
#pragma once

#include "basetypes/dstring.h"
#include "containers/rwcollectable.h"

// The text of one channel-list entry; ordering and equality stay those of
// RWCollectable, since only the position in the list matters.
class ChanListEntry : public RWCollectable {
public:
  explicit ChanListEntry(const Dstring& text) : text_(text) {}
  const Dstring& Text() const { return text_; }

private:
  Dstring text_;
};

// A pin name "%02d%02d%03d" (clock group, module, connector) and a pointer
// of the caller's, which the list never touches.
class ChanListPin : public ChanListEntry {
public:
  ChanListPin(const Dstring& name, void* data) : ChanListEntry(name), data_(data) {}
  void* Data() const { return data_; }
  void SetData(void* data) { data_ = data; }

private:
  void* data_;
};

// A plain number as text.
class Nr : public ChanListEntry {
public:
  explicit Nr(const Dstring& number) : ChanListEntry(number) {}
};
