// resizerule.cpp - proportional placement of a resized dialog's controls
#include "winlite/resizerule.h"

#include "core.h"
#include "winlite/window.h"

namespace winlite {

namespace {

int Scale(int value, int now, int first) {
  return static_cast<int>(static_cast<long long>(value) * (now * 1000LL / first) / 1000);
}

}  // namespace

void ResizeRule::Note(HWND dialog) {
  const RECT client = GetClientRect(dialog);
  width_ = client.Width();
  height_ = client.Height();
  const int line = core::LineHeight(dialog);
  controls_.clear();
  for (HWND child : GetChildren(dialog)) {
    const RECT box = GetWindowRect(child);
    const bool scales = GetClassName(child).rfind("Sys", 0) == 0 || box.Height() > 4 * line;
    controls_.push_back({child, box, scales});
  }
}

void ResizeRule::Apply(HWND dialog, int width, int height) {
  if (width_ <= 0 || height_ <= 0) return;
  if (width < width_ || height < height_) {
    RECT box = GetWindowRect(dialog);
    box.right += width < width_ ? width_ - width : 0;
    box.bottom += height < height_ ? height_ - height : 0;
    MoveWindow(dialog, box);
    return;
  }
  for (const Control& control : controls_) {
    if (!IsWindow(control.hwnd)) continue;
    const int left = Scale(control.box.left, width, width_);
    const int top = Scale(control.box.top, height, height_);
    const int cx = control.scales ? Scale(control.box.Width(), width, width_) : control.box.Width();
    const int cy = control.scales ? Scale(control.box.Height(), height, height_) : control.box.Height();
    MoveWindow(control.hwnd, {left, top, left + cx, top + cy});
  }
}

}  // namespace winlite
