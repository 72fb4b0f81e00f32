// qzClipboardFocusHandler.h - the Edit menu's commands, passed to the registered window that
// holds the keyboard focus
#pragma once

#include <map>

#include "winlite/types.h"

class IqzTavEditClipboard;

// Windows register their Edit interface with their handle (not owned). A command goes to the
// registered windows among the focus window and its parents, each once.
//   handler.Register(&tree, tree.m_hWnd);
//   if (handler.CanCopy()) handler.Copy();
class CqzClipboardFocusHandler {
 public:
  // A second registration of a handle replaces its interface. False only when it failed.
  bool Register(IqzTavEditClipboard* clipboard, winlite::HWND window);
  bool Unregister(IqzTavEditClipboard* clipboard, winlite::HWND window);

  // Whether one window of the focus chain can; false for an empty chain.
  bool CanCopy() const;
  bool CanPaste() const;
  bool CanDelete() const;
  bool CanCut() const { return CanCopy() && CanDelete(); }
  // The command on every window of the focus chain: true when all of them succeeded, also when
  // there is none.
  bool Copy() const;
  bool Paste() const;
  bool Delete() const;
  // A copy, then, when it succeeded, a delete.
  bool Cut() const { return Copy() && Delete(); }

 private:
  using Operation = bool (IqzTavEditClipboard::*)();
  bool AnyCan(Operation can) const;
  bool ForAll(Operation operation) const;

  std::map<winlite::HWND, IqzTavEditClipboard*> windows_;
};
