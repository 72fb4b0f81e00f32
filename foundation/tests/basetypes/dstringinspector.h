// dstringinspector.h - test access to a Dstring's buffer header
#pragma once

#include "basetypes/dstring.h"

class DstringInspector {
public:
  static bool IsNull(const Dstring& s) { return s.rep_ == nullptr; }
  static const void* Header(const Dstring& s) { return s.rep_; }
  static unsigned BufferSize(const Dstring& s) { return s.rep_ ? s.rep_->bufferSize_ : 0; }
  static unsigned RefCount(const Dstring& s) { return s.rep_ ? s.rep_->refCount_ : 0; }
  static int Shareable(const Dstring& s) { return s.rep_ ? s.rep_->shareable_ : 0; }
};
