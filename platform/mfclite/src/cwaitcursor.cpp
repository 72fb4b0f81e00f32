// cwaitcursor.cpp - the wait cursor and its capture, undone on the way out
#include "mfclite/cwaitcursor.h"

#include "winlite/window.h"

mfclite::CWaitCursor::CWaitCursor(winlite::HWND capture)
    : previous_(winlite::SetCursor(winlite::LoadCursor(nullptr, winlite::IDC_WAIT))), captured_(capture != nullptr) {
  if (captured_) winlite::SetCapture(capture);
}

mfclite::CWaitCursor::~CWaitCursor() {
  if (captured_) winlite::ReleaseCapture();
  winlite::SetCursor(previous_);
}
