// dialogkeys.cpp - registered messages, dialog groups and the held keys
#include "winlite/dialogkeys.h"

#include <algorithm>
#include <mutex>
#include <set>
#include <vector>

#include "winlite/clipboard.h"
#include "winlite/window.h"

namespace winlite {

UINT RegisterWindowMessage(const std::string& name) { return RegisterClipboardFormat(name); }

HWND GetNextDlgGroupItem(HWND dialog, HWND control, bool previous) {
  const std::vector<HWND> children = GetChildren(dialog);
  const auto at = std::find(children.begin(), children.end(), control);
  if (at == children.end()) return nullptr;
  const auto starts = [](HWND hwnd) { return (GetStyle(hwnd) & WS_GROUP) != 0; };
  // The group: back to its WS_GROUP control, forward to the control before the next one.
  auto first = at;
  while (first != children.begin() && !starts(*first)) --first;
  auto end = at + 1;
  while (end != children.end() && !starts(*end)) ++end;
  if (previous) return at == first ? *(end - 1) : *(at - 1);
  return at + 1 == end ? *first : *(at + 1);
}

namespace {

struct HeldKeys {
  std::mutex lock;
  std::set<int> keys;
};

HeldKeys& Held() {
  static HeldKeys held;
  return held;
}

}  // namespace

SHORT GetKeyState(int virtualKey) {
  HeldKeys& held = Held();
  std::lock_guard<std::mutex> hold(held.lock);
  return held.keys.count(virtualKey) ? SHORT(-128) : SHORT(0);
}

void SetKeyHeld(int virtualKey, bool held) {
  HeldKeys& keys = Held();
  std::lock_guard<std::mutex> hold(keys.lock);
  if (held)
    keys.keys.insert(virtualKey);
  else
    keys.keys.erase(virtualKey);
}

}  // namespace winlite
