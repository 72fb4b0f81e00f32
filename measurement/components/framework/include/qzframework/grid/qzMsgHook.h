// qzMsgHook.h - intercepting the messages of a window the caller does not own. Each hook hooks
// one window; the hooks of a window form a chain, newest first. The window's procedure is
// replaced once, by the first hook, and given back when the last one leaves.
//   class CPaneSpy : public CqzMsgHook {
//     LRESULT WindowProc(UINT m, WPARAM w, LPARAM l) override { ...; return CqzMsgHook::WindowProc(m, w, l); }
//   };
//   spy.HookWindow(pane);  ...  spy.HookWindow(nullptr);
#pragma once
#include <map>

#include "winlite/types.h"

class CqzMsgHook {
public:
  CqzMsgHook() = default;
  // Does not unhook: a hook leaves its window (HookWindow(nullptr) or the window's end) first.
  virtual ~CqzMsgHook() = default;
  CqzMsgHook(const CqzMsgHook&) = delete;
  CqzMsgHook& operator=(const CqzMsgHook&) = delete;

  // With a window: this becomes the newest hook of its chain; with null: leaves the chain.
  bool HookWindow(winlite::HWND window);
  bool IsHooked() const { return hooked_ != nullptr; }
  winlite::HWND GetHookedWindow() const { return hooked_; }

  // Default: the next (older) hook's WindowProc, else the procedure the window had before the
  // first hook. Overrides pass on what they do not handle.
  virtual winlite::LRESULT WindowProc(winlite::UINT message, winlite::WPARAM wParam, winlite::LPARAM lParam);
  // The default processing of the message being dispatched to the hook.
  winlite::LRESULT Default();

private:
  friend class CqzMsgHookMap;
  friend winlite::LRESULT HookWndProc(winlite::HWND, winlite::UINT, winlite::WPARAM, winlite::LPARAM);
  winlite::HWND hooked_ = nullptr;
  winlite::WNDPROC previous_ = nullptr;  // shared by the chain
  CqzMsgHook* next_ = nullptr;
};

// Window handle -> newest hook of the window; one per process.
class CqzMsgHookMap {
public:
  static CqzMsgHookMap& Instance();
  void Add(winlite::HWND hwnd, CqzMsgHook* hook);
  void Remove(CqzMsgHook* hook);
  // Unhooks every hook of the window, which gets its own procedure back.
  void RemoveAll(winlite::HWND hwnd);
  CqzMsgHook* Lookup(winlite::HWND hwnd) const;

private:
  std::map<winlite::HWND, CqzMsgHook*> hooks_;
};

// The procedure installed on hooked windows: the newest hook gets the message; the window's
// last message (WM_NCDESTROY) unhooks all and reaches the window's own procedure.
winlite::LRESULT HookWndProc(winlite::HWND hwnd, winlite::UINT message, winlite::WPARAM wParam,
                             winlite::LPARAM lParam);
