// dstringdump.cpp - debug trace of a Dstring's buffer header
#include "basetypes/dstring.h"
#include "basetypes/lorvodebug.h"

void Dstring::dump() const {
  if (rep_ == nullptr || rep_->strLen_ == 0) return;
  LorvoDebug trace("Class Dstring:", "dstring,gt");
  trace.o("strLen_ = %d,  bufferSize_ = %d, refCount_ = %d, str_: = %s\n",
          static_cast<int>(rep_->strLen_), static_cast<int>(rep_->bufferSize_),
          static_cast<int>(rep_->refCount_), c_str());
}
