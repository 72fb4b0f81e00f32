// testdriver.cpp - the test driver of the headless backend's windows
#include <chrono>
#include <thread>

#include "display/headless.h"
#include "display/image.h"
#include "winlite/controls.h"
#include "winlite/icon.h"
#include "winlite/messages.h"
#include "winlite/testdriver.h"
#include "winlite/window.h"

namespace winlite {

namespace {

void DumpInto(HWND hwnd, int depth, std::string& out) {
  const RECT box = GetWindowRect(hwnd);
  out += std::string(std::size_t(depth) * 2, ' ') + GetClassName(hwnd) + " " + std::to_string(GetDlgCtrlID(hwnd)) +
         " \"" + GetWindowText(hwnd) + "\" " + std::to_string(box.left) + "," + std::to_string(box.top) + "," +
         std::to_string(box.Width()) + "x" + std::to_string(box.Height());
  if (!(GetStyle(hwnd) & WS_VISIBLE)) out += " hidden";
  if (!IsWindowEnabled(hwnd)) out += " disabled";
  if (GetClassName(hwnd) == WC_BUTTON && SendMessage(hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED) out += " checked";
  out += "\n";
  for (HWND child : GetChildren(hwnd)) DumpInto(child, depth + 1, out);
}

}  // namespace

void TestDriver::OnGui(const std::function<void()>& work) {
  if (std::this_thread::get_id() == GuiThread()) {
    work();
    ProcessPending();
    return;
  }
  RunOnThread(GuiThread(), work);
}

bool TestDriver::WaitUntil(const std::function<bool()>& condition, int timeoutMs) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    bool holds = false;
    OnGui([&] { holds = condition(); });
    if (holds) return true;
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

HWND TestDriver::WaitForWindow(const std::string& title, int timeoutMs) {
  HWND found = nullptr;
  WaitUntil([&] {
    found = FindWindow(title);
    return found && IsWindowVisible(found);
  }, timeoutMs);
  return found && IsWindowVisible(found) ? found : nullptr;
}

void TestDriver::WaitIdle() {
  WaitUntil([this] { return backend_.Queue().Queued() == 0; });
}

void TestDriver::ServeUntil(const std::function<bool()>& done) {
  while (!done()) {
    ProcessPending();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

void TestDriver::Inject(HWND hwnd, int kind, POINT at, int button, int key, char32_t ch, int modifiers, int clicks) {
  OnGui([&] {
    display::InputEvent e;
    e.kind = display::InputEvent::Kind(kind);
    e.surface = int(reinterpret_cast<std::uintptr_t>(GetAncestor(hwnd)));
    const POINT top = ClientToTopLevel(hwnd, at);
    e.at = {top.x, top.y};
    e.button = button;
    e.key = key;
    e.ch = ch;
    e.modifiers = modifiers;
    e.clicks = clicks;
    backend_.Queue().Inject(e);
  });
}

void TestDriver::Click(HWND hwnd, int button) {
  RECT box;
  OnGui([&] { box = GetClientRect(hwnd); });
  ClickAt(hwnd, {box.Width() / 2, box.Height() / 2}, button);
}

void TestDriver::ClickAt(HWND hwnd, POINT client, int button, int modifiers) {
  Inject(hwnd, int(display::InputEvent::Kind::MouseDown), client, button, 0, 0, modifiers);
  Inject(hwnd, int(display::InputEvent::Kind::MouseUp), client, button, 0, 0, modifiers);
  WaitIdle();
}

void TestDriver::DoubleClickAt(HWND hwnd, POINT client) {
  using Kind = display::InputEvent::Kind;
  for (int clicks : {1, 2}) {
    Inject(hwnd, int(Kind::MouseDown), client, 1, 0, 0, 0, clicks);
    Inject(hwnd, int(Kind::MouseUp), client, 1, 0, 0, 0);
  }
  WaitIdle();
}

void TestDriver::DragFromTo(HWND hwnd, POINT from, POINT to) {
  using Kind = display::InputEvent::Kind;
  Inject(hwnd, int(Kind::MouseDown), from, 1, 0, 0, 0);
  Inject(hwnd, int(Kind::MouseMove), to, 1, 0, 0, 0);
  Inject(hwnd, int(Kind::MouseUp), to, 1, 0, 0, 0);
  WaitIdle();
}

void TestDriver::MoveTo(HWND hwnd, POINT client) {
  Inject(hwnd, int(display::InputEvent::Kind::MouseMove), client, 0, 0, 0, 0);
  WaitIdle();
}

void TestDriver::Key(HWND anyWindow, int kitKey, int modifiers) {
  Inject(anyWindow, int(display::InputEvent::Kind::Key), {}, 0, kitKey, 0, modifiers);
  WaitIdle();
}

void TestDriver::Type(HWND anyWindow, const std::string& text, int modifiers) {
  for (char c : text) Inject(anyWindow, int(display::InputEvent::Kind::Key), {}, 0, 0, char32_t(c), modifiers);
  WaitIdle();
}

void TestDriver::Close(HWND anyWindow) {
  Inject(anyWindow, int(display::InputEvent::Kind::Close), {}, 0, 0, 0, 0);
  WaitIdle();
}

std::string TestDriver::Text(HWND hwnd) {
  std::string text;
  OnGui([&] { text = GetWindowText(hwnd); });
  return text;
}

std::string TestDriver::Dump(HWND hwnd) {
  std::string out;
  OnGui([&] { DumpInto(hwnd, 0, out); });
  return out;
}

std::vector<display::RecordedOp> TestDriver::PaintedOps(HWND top) {
  std::vector<display::RecordedOp> ops;
  OnGui([&] {
    UpdateWindow(top);
    if (const display::HeadlessSurface* surface = backend_.SurfaceOf(int(reinterpret_cast<std::uintptr_t>(top))))
      ops = surface->Ops();
  });
  return ops;
}

std::vector<std::string> TestDriver::PaintedTexts(HWND top) {
  std::vector<std::string> texts;
  for (const display::RecordedOp& op : PaintedOps(top))
    if (op.kind == display::RecordedOp::Kind::Text) texts.push_back(op.text);
  return texts;
}

display::Image TestDriver::ShownIcon(HWND top) {
  display::Image icon;
  OnGui([&] {
    if (const display::HeadlessSurface* surface = backend_.SurfaceOf(int(reinterpret_cast<std::uintptr_t>(top))))
      icon = surface->Icon();
  });
  return icon;
}

std::string TestDriver::IconMismatch(HWND top, HICON icon) {
  if (icon == nullptr) return "no icon to compare with";
  LRESULT big = 0, small = 0;
  OnGui([&] {
    big = SendMessage(top, WM_GETICON, ICON_BIG, 0);
    small = SendMessage(top, WM_GETICON, ICON_SMALL, 0);
  });
  if (big != LRESULT(icon)) return "another large icon";
  if (small != LRESULT(icon)) return "another small icon";
  const display::Image shown = ShownIcon(top);
  if (shown.width != 32) return "the desktop shows an icon " + std::to_string(shown.width) + " pixels wide";
  if (shown.argb != IconImage(icon).argb) return "the desktop shows another picture";
  return "";
}

int PixelsDifferingFromCorner(const display::Image& image, const RECT& box) {
  int count = 0;
  for (int row = box.top; row < box.bottom; ++row)
    for (int column = box.left; column < box.right; ++column)
      count += image.At(column, row) != image.At(box.left, box.top);
  return count;
}

}  // namespace winlite
