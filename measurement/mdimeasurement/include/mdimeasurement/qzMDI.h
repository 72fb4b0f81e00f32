// qzMDI.h - what the workspace asks of an open measurement window
#pragma once

#include <string>

#include "winlite/types.h"
#include "winlite/wintypes.h"

class CqzMeasureDoc;

// An open measurement as the workspace and its items see it: its window, its title and its
// control's class, its document.
class IqzMDI {
 public:
  virtual ~IqzMDI() = default;
  // The window text of the measurement's child frame.
  virtual std::string GetTitle() const = 0;
  // The braced class-id text of the hosted control.
  virtual std::string GetControlClassId() const = 0;
  virtual winlite::HWND GetFrameHandle() const = 0;
  // Shows the window (-1: the default show command) and makes it the active measurement.
  virtual bool ActivateFrame(int show) = 0;
  virtual CqzMeasureDoc* GetDocument() const = 0;
  // Puts the measurement on the clipboard in the format, emptying it first when asked; false when
  // the measurement could not be written or the clipboard not opened.
  virtual bool Copy(unsigned format, bool emptyFirst) = 0;
  // A measurement of the workspace's format on the clipboard becomes a new one of the workspace,
  // then the control pastes what it takes; the clipboard is emptied afterwards when asked. False
  // when the control's paste failed or the clipboard could not be emptied.
  virtual bool Paste(unsigned format, bool emptyAfter) = 0;
  // Whether the measurement is running or preparing, so that it may not be closed or saved.
  virtual bool IsBusy() const = 0;
  // Asks the window to close, as its close box does (it may refuse).
  virtual void Close() = 0;
  // Saves the measurement under its path, asking for one when it has none; false when cancelled
  // or failed.
  virtual bool Save() = 0;
  // The control's property sheet; a failure was shown and its code is returned.
  virtual HRESULT ShowProperties() = 0;
  // Renames the measurement (a saved one's file moves to the name in its folder); false when
  // refused or failed (shown).
  virtual bool Rename(const std::string& name) = 0;
};
