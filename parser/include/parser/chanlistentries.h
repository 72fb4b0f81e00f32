// chanlistentries.h - the entries of pin channel lists: a name with a caller's pointer
#pragma once

#include "basetypes/dstring.h"
#include "containers/rwcollectable.h"

// A pin name "%02d%02d%03d" (clock group, module, connector) and a pointer
// of the caller's, which the list never touches; ordering and equality stay
// those of RWCollectable, since only the position in the list matters.
class ChanListPin : public RWCollectable {
public:
  ChanListPin(const Dstring& name, void* data) : text_(name), data_(data) {}
  const Dstring& Text() const { return text_; }
  void* Data() const { return data_; }
  void SetData(void* data) { data_ = data; }

private:
  Dstring text_;
  void* data_;
};
