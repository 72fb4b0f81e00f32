// clipboardfocushandler.cpp - the Edit commands to the registered windows on the focus chain
#include "workspacemodel/qzClipboardFocusHandler.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "mdimeasurement/qzTavEditClipboard.h"
#include "winlite/window.h"

namespace {

// The registered interfaces of the focus window and its parents, from the focus up, each once.
std::vector<IqzTavEditClipboard*> FocusChain(const std::map<winlite::HWND, IqzTavEditClipboard*>& windows) {
  std::vector<IqzTavEditClipboard*> chain;
  // With no focus window the loop never starts and the chain is empty. An unregistered window is
  // passed over, but the climb to its parent goes on.
  for (winlite::HWND window = winlite::GetFocus(); window; window = winlite::GetParent(window)) {
    const auto found = windows.find(window);
    // One interface may be registered for both a window and its parent; without this search ForAll
    // would run a paste or delete on it twice.
    if (found != windows.end() && std::find(chain.begin(), chain.end(), found->second) == chain.end())
      chain.push_back(found->second);
  }
  return chain;
}

}  // namespace

// Stores the bare pointer, replacing an earlier entry for the same window. The interface must
// outlive its entry, since later commands call through it.
bool CqzClipboardFocusHandler::Register(IqzTavEditClipboard* clipboard, winlite::HWND window) {
  try {
    windows_[window] = clipboard;
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// The window alone is the key, and a window that was not registered also gives true.
bool CqzClipboardFocusHandler::Unregister(IqzTavEditClipboard*, winlite::HWND window) {
  windows_.erase(window);
  return true;
}

// Stops at the first interface that agrees; an empty chain gives false.
bool CqzClipboardFocusHandler::AnyCan(Operation can) const {
  for (IqzTavEditClipboard* clipboard : FocusChain(windows_))
    if ((clipboard->*can)()) return true;
  return false;
}

bool CqzClipboardFocusHandler::ForAll(Operation operation) const {
  bool all = true;
  // The call stands left of &&, so a failure does not keep the remaining interfaces from being
  // called: results true, false, true call all three and give false. An empty chain gives true.
  for (IqzTavEditClipboard* clipboard : FocusChain(windows_)) all = (clipboard->*operation)() && all;
  return all;
}

bool CqzClipboardFocusHandler::CanCopy() const { return AnyCan(&IqzTavEditClipboard::CanCopy); }
bool CqzClipboardFocusHandler::CanPaste() const { return AnyCan(&IqzTavEditClipboard::CanPaste); }
bool CqzClipboardFocusHandler::CanDelete() const { return AnyCan(&IqzTavEditClipboard::CanDelete); }
bool CqzClipboardFocusHandler::Copy() const { return ForAll(&IqzTavEditClipboard::Copy); }
bool CqzClipboardFocusHandler::Paste() const { return ForAll(&IqzTavEditClipboard::Paste); }
bool CqzClipboardFocusHandler::Delete() const { return ForAll(&IqzTavEditClipboard::Delete); }
