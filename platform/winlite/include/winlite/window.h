// window.h - the window layer: the backend, window classes, the window tree and its state
#pragma once
#include <string>
#include <thread>
#include <vector>

#include "winlite/types.h"

namespace display {
class Backend;
class Font;
class Surface;
}  // namespace display

namespace winlite {

// Binds the window layer to a display backend. The calling thread becomes the one that waits
// for the backend's input (the GUI thread). Ends with Shutdown, which destroys every window.
//   display::HeadlessBackend backend;
//   winlite::Startup(backend);
void Startup(display::Backend& backend);
void Shutdown();
display::Backend& Backend();
// The thread that called Startup.
std::thread::id GuiThread();

// A class by name: its procedure, the background it erases with, and the bytes of per-window
// state its procedure keeps (through SetWindowState). False when the name is taken.
struct WNDCLASS {
  std::string name;
  WNDPROC proc = nullptr;
  display::Color background = display::Color::Rgb(212, 208, 200);
};
bool RegisterClass(const WNDCLASS& cls);

// A window of a registered class. A window without WS_CHILD is a top-level window with a
// surface of its own at box (screen pixels); a child's box is in its parent's client pixels.
// WM_CREATE comes before CreateWindow returns; -1 from it destroys the window (null result).
HWND CreateWindow(const std::string& className, const std::string& text, DWORD style,
                  const RECT& box, HWND parent, int id, LPARAM createParam = 0);
// Sends WM_DESTROY to the window and then its children, and forgets them.
bool DestroyWindow(HWND hwnd);
bool IsWindow(HWND hwnd);
// What a window does with a message its procedure leaves alone; a child passes WM_CONTEXTMENU
// on to its parent, so that a menu of the parent opens where the child shows none.
LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

HWND GetParent(HWND hwnd);
// The top-level window that holds hwnd (hwnd itself for a top-level window).
HWND GetAncestor(HWND hwnd);
std::vector<HWND> GetChildren(HWND hwnd);
HWND GetDlgItem(HWND parent, int id);
int GetDlgCtrlID(HWND hwnd);
std::string GetClassName(HWND hwnd);
DWORD GetStyle(HWND hwnd);
void SetStyle(HWND hwnd, DWORD style);
// The top-level windows of the process, oldest first.
std::vector<HWND> TopLevelWindows();
// The first top-level window with this title, null when none has it.
HWND FindWindow(const std::string& title);

void SetWindowText(HWND hwnd, const std::string& text);
std::string GetWindowText(HWND hwnd);
bool SetDlgItemText(HWND dialog, int id, const std::string& text);
std::string GetDlgItemText(HWND dialog, int id);

// The window's box: in screen pixels for a top-level window, else in its parent's client pixels.
RECT GetWindowRect(HWND hwnd);
RECT GetClientRect(HWND hwnd);
void MoveWindow(HWND hwnd, const RECT& box);
// The point of hwnd's client area in its top-level window's client pixels.
POINT ClientToTopLevel(HWND hwnd, POINT p);
POINT ClientToScreen(HWND hwnd, POINT p);

// Puts a child window above its siblings: drawn over them and the first to take their clicks.
void BringWindowToTop(HWND hwnd);
// Puts a child window below its siblings, where it neither moves nor changes its size.
void SendWindowToBottom(HWND hwnd);
bool ShowWindow(HWND hwnd, int command);
bool IsWindowVisible(HWND hwnd);
bool IsIconic(HWND hwnd);
void EnableWindow(HWND hwnd, bool enable);
bool IsWindowEnabled(HWND hwnd);

// Keyboard focus within the thread's windows; WM_KILLFOCUS then WM_SETFOCUS.
HWND SetFocus(HWND hwnd);
HWND GetFocus();
// The top-level window that holds the keyboard focus; null when no window has it.
HWND GetActiveWindow();
// Mouse messages go to this window until ReleaseCapture.
void SetCapture(HWND hwnd);
void ReleaseCapture();
HWND GetCapture();

// The font a window draws its text with (WM_SETFONT); the parent's when none was set.
void SetWindowFont(HWND hwnd, const display::Font* font);
const display::Font* GetWindowFont(HWND hwnd);

// One pointer-sized value of the caller's per window (the user data).
void SetWindowData(HWND hwnd, void* data);
void* GetWindowData(HWND hwnd);

// Per-window state of a control class, owned by the window and destroyed with it.
class WindowState {
public:
  virtual ~WindowState() = default;
};
void SetWindowState(HWND hwnd, WindowState* state);
WindowState* GetWindowState(HWND hwnd);
template <class T>
T* StateOf(HWND hwnd) {
  return dynamic_cast<T*>(GetWindowState(hwnd));
}

// Marks the window's top-level window for painting; it is painted when its thread's queue is
// empty. UpdateWindow paints it at once.
void InvalidateRect(HWND hwnd);
void UpdateWindow(HWND hwnd);
// The surface of a top-level window (null for a child or a destroyed window).
display::Surface* GetSurface(HWND hwnd);

// The sound of a message box or a refused key.
void MessageBeep();

}  // namespace winlite
