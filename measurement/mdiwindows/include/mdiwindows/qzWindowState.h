// qzWindowState.h - one frame window as the window list sees it: its title, closing it and
// bringing it up
#pragma once

#include <string>

#include "winlite/types.h"

namespace NqzTools {

class IqzWindowState {
 public:
  virtual ~IqzWindowState() = default;
  virtual std::string GetTitle() const = 0;
  // Whether the window is the active one (a worksheet: its workbook's active worksheet).
  virtual bool IsActive() const = 0;
  // Asks the window to close (WM_CLOSE); true when it no longer exists afterwards.
  virtual bool Close() = 0;
  // Puts the window below the other windows of its frame, where it neither moves nor resizes.
  virtual void SendToBack() = 0;
  virtual void BringToTop() = 0;
};

// The state of one frame window. A worksheet of a workbook frame is brought up as the
// workbook's active worksheet.
//   CqzWinState state(childFrame);
//   if (!state.Close()) ...   // the user kept it
class CqzWinState : public IqzWindowState {
 public:
  explicit CqzWinState(winlite::HWND frame) : frame_(frame) {}
  std::string GetTitle() const override;
  bool IsActive() const override;
  bool Close() override;
  void SendToBack() override;
  void BringToTop() override;

 private:
  winlite::HWND frame_;
};

}  // namespace NqzTools
