// cwaitcursor.h - the hourglass for the length of a scope
#pragma once

#include "winlite/pointer.h"

namespace mfclite {

// Makes the system wait cursor current and, when a window is given, lets that window capture the
// mouse; the previous cursor comes back (and the capture goes) when the object does.
//   { CWaitCursor wait(m_hWnd); ...long operation... }
class CWaitCursor {
 public:
  explicit CWaitCursor(winlite::HWND capture = nullptr);
  ~CWaitCursor();
  CWaitCursor(const CWaitCursor&) = delete;
  CWaitCursor& operator=(const CWaitCursor&) = delete;

 private:
  winlite::HCURSOR previous_;
  bool captured_;
};

}  // namespace mfclite
