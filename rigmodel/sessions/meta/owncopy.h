// owncopy.h - string copies with a buffer of their own, for state that several threads read
#pragma once

#include "basetypes/dstring.h"

// Dstring copies share a buffer whose reference count is a plain counter. A text that one
// client's thread hands in and that other threads later read or copy (handle names, lock
// holders, system names) is therefore stored as a copy that shares nothing.
inline Dstring OwnCopy(const Dstring& text) {
  Dstring copy;
  copy.setbin(text.c_str(), text.length());
  return copy;
}
