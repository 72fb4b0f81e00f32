// qzTavEditClipboard.h - the Edit commands a window carries out on what it shows
#pragma once

// A window that copies, pastes and deletes its own selection; it registers with the workspace's
// clipboard focus handler, which passes the Edit menu's commands to it while it holds the focus.
class IqzTavEditClipboard {
 public:
  virtual ~IqzTavEditClipboard() = default;
  virtual bool CanCopy() = 0;
  // False when the copy failed.
  virtual bool Copy() = 0;
  virtual bool CanPaste() = 0;
  virtual bool Paste() = 0;
  virtual bool CanDelete() = 0;
  virtual bool Delete() = 0;
};
