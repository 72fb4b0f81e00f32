// testdriver.h - drives the windows of the GUI thread on the headless backend for tests: finds
// windows, clicks, types, waits, dumps the control tree and reads what was painted and the icon shown
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "display/headless.h"
#include "winlite/icon.h"
#include "winlite/types.h"

namespace display {
class HeadlessBackend;
struct Image;
}

namespace winlite {

// Usable from the GUI thread (each action is handled before it returns) or from another
// thread while the GUI thread runs a message loop (actions are queued there; WaitUntil and
// WaitIdle wait for their effect).
//   TestDriver driver(backend);
//   HWND box = driver.WaitForWindow("Server - Confirm Close");
//   driver.Click(GetDlgItem(box, IDYES));
class TestDriver {
public:
  explicit TestDriver(display::HeadlessBackend& backend) : backend_(backend) {}

  // Runs work on the GUI thread and waits for it.
  void OnGui(const std::function<void()>& work);
  // Real time a person waits for what the program shows before giving up: long, so that a slow
  // machine (sanitizers, a loaded build host) never makes a person give up on a window that is
  // still coming, which would leave its modal loop running; a wait that holds returns at once.
  static constexpr int kPatienceMs = 120000;
  // Waits up to timeoutMs of real time until condition, run on the GUI thread, holds.
  bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = kPatienceMs);
  // Waits for a visible top-level window with the title; null when none comes.
  HWND WaitForWindow(const std::string& title, int timeoutMs = kPatienceMs);
  // Waits until the input queued so far has been handled.
  void WaitIdle();
  // On the GUI thread: handles messages until done holds, so that another thread's last
  // actions, which wait for the GUI thread, end after a modal loop they ended.
  void ServeUntil(const std::function<bool()>& done);

  // A press and release of the button (1 left, 3 right) in the middle of the window, or at a
  // point of its client area with the kit modifier keys held (display/keycodes.h).
  void Click(HWND hwnd, int button = 1);
  void ClickAt(HWND hwnd, POINT client, int button = 1, int modifiers = 0);
  // Two clicks in quick succession of the left button at a point of the client area.
  void DoubleClickAt(HWND hwnd, POINT client);
  // The left button pressed at from, the pointer moved with it held to to, released there.
  void DragFromTo(HWND hwnd, POINT from, POINT to);
  // The pointer moved, no button held, to a point of the window's client area.
  void MoveTo(HWND hwnd, POINT client);
  // A key (a kit key code, display/keycodes.h) or characters to the window with the focus, with
  // the kit modifier keys held (Type(w, "c", display::modifier::kControl) is CTRL+C).
  void Key(HWND anyWindow, int kitKey, int modifiers = 0);
  void Type(HWND anyWindow, const std::string& text, int modifiers = 0);
  // The close box of the window's top-level window.
  void Close(HWND anyWindow);

  // The window's text, read on the GUI thread.
  std::string Text(HWND hwnd);
  // One line per window of the tree: class, id, text, box, and "hidden"/"disabled"/"checked".
  std::string Dump(HWND hwnd);
  // What the last paint of a top-level window drew, in drawing order, in its coordinates.
  std::vector<display::RecordedOp> PaintedOps(HWND top);
  // The texts of the last paint of a top-level window, in drawing order.
  std::vector<std::string> PaintedTexts(HWND top);
  // The icon the desktop shows for a top-level window (its surface's); empty when it has none.
  display::Image ShownIcon(HWND top);
  // Empty when the window's large and small icon are `icon` and the desktop shows its 32-pixel
  // picture; else what differs.
  std::string IconMismatch(HWND top, HICON icon);

private:
  void Inject(HWND hwnd, int kind, POINT at, int button, int key, char32_t ch, int modifiers, int clicks = 1);
  display::HeadlessBackend& backend_;
};

// The number of pixels of the box in a saved picture that differ from its top-left one: how
// much a control drew there.
int PixelsDifferingFromCorner(const display::Image& image, const RECT& box);

}  // namespace winlite
