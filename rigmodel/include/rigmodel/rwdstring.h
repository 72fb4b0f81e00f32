// rwdstring.h - a Dstring as an element of the collectable containers
#pragma once

#include "basetypes/dstring.h"
#include "containers/rwcollectable.h"

// A text in an RWOrdered; destroying the element destroys the text.
class RWDstring : public RWCollectable {
public:
  explicit RWDstring(const Dstring& text) : text(text) {}

  Dstring text;
};
