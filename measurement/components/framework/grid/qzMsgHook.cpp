// qzMsgHook.cpp - hook chains per window over the window layer's subclassing
#include "qzframework/grid/qzMsgHook.h"

#include "winlite/subclass.h"

namespace {

// The message being dispatched through HookWndProc on this thread, replayed by Default().
thread_local winlite::MSG currentMessage{};

}  // namespace

bool CqzMsgHook::HookWindow(winlite::HWND window) {
  if (window) {
    CqzMsgHookMap::Instance().Add(window, this);
  } else if (hooked_) {
    CqzMsgHookMap::Instance().Remove(this);
    previous_ = nullptr;
  }
  hooked_ = window;
  return true;
}

winlite::LRESULT CqzMsgHook::WindowProc(winlite::UINT message, winlite::WPARAM wParam, winlite::LPARAM lParam) {
  if (next_) return next_->WindowProc(message, wParam, lParam);
  return winlite::CallWindowProc(previous_, hooked_, message, wParam, lParam);
}

winlite::LRESULT CqzMsgHook::Default() {
  // The base processing, not the override that is asking for it.
  return CqzMsgHook::WindowProc(currentMessage.message, currentMessage.wParam, currentMessage.lParam);
}

CqzMsgHookMap& CqzMsgHookMap::Instance() {
  static CqzMsgHookMap map;
  return map;
}

void CqzMsgHookMap::Add(winlite::HWND hwnd, CqzMsgHook* hook) {
  CqzMsgHook* head = Lookup(hwnd);
  hook->next_ = head;
  hooks_[hwnd] = hook;
  if (head)
    hook->previous_ = head->previous_;
  else
    hook->previous_ = reinterpret_cast<winlite::WNDPROC>(
        winlite::SetWindowLongPtr(hwnd, winlite::GWL_WNDPROC, reinterpret_cast<winlite::LONG_PTR>(&HookWndProc)));
}

void CqzMsgHookMap::Remove(CqzMsgHook* hook) {
  const winlite::HWND hwnd = hook->hooked_;
  CqzMsgHook* head = Lookup(hwnd);
  if (!head) return;
  if (head != hook) {
    for (CqzMsgHook* h = head; h->next_; h = h->next_)
      if (h->next_ == hook) {
        h->next_ = hook->next_;
        break;
      }
  } else if (hook->next_) {
    hooks_[hwnd] = hook->next_;
  } else {
    hooks_.erase(hwnd);
    winlite::SetWindowLongPtr(hwnd, winlite::GWL_WNDPROC, reinterpret_cast<winlite::LONG_PTR>(hook->previous_));
  }
  hook->next_ = nullptr;
}

void CqzMsgHookMap::RemoveAll(winlite::HWND hwnd) {
  while (CqzMsgHook* hook = Lookup(hwnd)) hook->HookWindow(nullptr);
}

CqzMsgHook* CqzMsgHookMap::Lookup(winlite::HWND hwnd) const {
  const auto found = hooks_.find(hwnd);
  return found == hooks_.end() ? nullptr : found->second;
}

winlite::LRESULT HookWndProc(winlite::HWND hwnd, winlite::UINT message, winlite::WPARAM wParam, winlite::LPARAM lParam) {
  const winlite::MSG saved = currentMessage;
  currentMessage = {hwnd, message, wParam, lParam};
  winlite::LRESULT result = 0;
  CqzMsgHookMap& map = CqzMsgHookMap::Instance();
  if (CqzMsgHook* hook = map.Lookup(hwnd); hook && message == winlite::WM_NCDESTROY) {
    // The window's end unhooks all of its hooks; its own procedure still gets the message.
    const winlite::WNDPROC own = hook->previous_;
    map.RemoveAll(hwnd);
    result = winlite::CallWindowProc(own, hwnd, message, wParam, lParam);
  } else if (hook) {
    result = hook->WindowProc(message, wParam, lParam);
  }
  currentMessage = saved;
  return result;
}
