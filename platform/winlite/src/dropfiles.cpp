// dropfiles.cpp - the windows that take dropped files and the drop handed to them
#include <mutex>
#include <set>

#include "winlite/dropfiles.h"
#include "winlite/messages.h"
#include "winlite/window.h"

namespace winlite {

struct DropTag {
  std::vector<std::string> paths;
};

namespace {

std::mutex acceptLock;
// Handles are never given out twice, so a destroyed window's entry cannot meet another window.
std::set<HWND> accepting;

bool Accepts(HWND hwnd) {
  std::lock_guard<std::mutex> hold(acceptLock);
  return accepting.count(hwnd) != 0;
}

}  // namespace

void DragAcceptFiles(HWND hwnd, bool accept) {
  std::lock_guard<std::mutex> hold(acceptLock);
  if (accept)
    accepting.insert(hwnd);
  else
    accepting.erase(hwnd);
}

UINT DragQueryFile(HDROP drop, UINT index, std::string& path) {
  if (!drop) return 0;
  if (index == UINT(-1)) return UINT(drop->paths.size());
  if (index >= drop->paths.size()) return 0;
  path = drop->paths[index];
  return UINT(path.size());
}

bool DropFiles(HWND hwnd, const std::vector<std::string>& paths) {
  HWND target = hwnd;
  while (IsWindow(target) && !Accepts(target)) target = GetParent(target);
  if (!IsWindow(target)) return false;
  DropTag drop{paths};
  SendMessage(target, WM_DROPFILES, WPARAM(&drop), 0);
  return true;
}

}  // namespace winlite
