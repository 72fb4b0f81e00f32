// core.h - the window layer's own state: windows by handle, classes, thread queues
#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "display/services.h"
#include "winlite/icon.h"
#include "winlite/types.h"
#include "winlite/window.h"

namespace display {
class Canvas;
enum class SurfaceRole;
}

namespace winlite {
struct GdiObject;
// Makes dc the context BeginPaint gives for hwnd (null: none).
void SetPaintContext(HWND hwnd, HDC dc);
}  // namespace winlite

namespace winlite::core {

// One of a window's scroll bars.
struct ScrollBar {
  int minimum = 0;
  int maximum = 0;
  unsigned page = 0;
  int position = 0;
  bool shown = false;
  // While the thumb is dragged: where along the thumb the pointer took it.
  bool dragging = false;
  int grab = 0;
};

struct Window {
  HWND handle = nullptr;
  std::string className;
  WNDPROC proc = nullptr;
  display::Color background;
  std::string text;
  DWORD style = 0;
  int id = 0;
  RECT box;
  HWND parent = nullptr;
  std::vector<HWND> children;
  std::thread::id thread;
  std::unique_ptr<display::Surface> surface;  // top-level windows
  bool minimized = false;
  // Shown over the whole screen by its placement; normalBox is then where it returns to.
  bool zoomed = false;
  RECT normalBox;
  POINT minPosition{-1, -1};
  POINT maxPosition{-1, -1};
  // A top-level window shown the first time is placed by the frame the desktop draws around it;
  // the desktop's first notice then tells how far in from that frame the client area lies.
  bool shownOnce = false;
  bool framePlacing = false;
  POINT frameOffset{0, 0};
  bool dirty = false;
  bool painting = false;  // its tree is being painted: a paint asked for meanwhile waits for the next turn
  const display::Font* font = nullptr;
  void* data = nullptr;
  std::unique_ptr<WindowState> state;
  ScrollBar bars[2];  // SB_HORZ, SB_VERT
  HMENU systemMenu = nullptr;  // top-level windows, made on first use
  HICON icons[2] = {};         // ICON_SMALL, ICON_BIG
};

struct ThreadQueue;

// One message sent from another thread, waiting for its result.
struct Sent {
  std::shared_ptr<ThreadQueue> replyTo;
  MSG msg;
  std::function<void()> work;  // RunOnWindowThread
  LRESULT result = 0;
  bool done = false;
};

struct Timer {
  HWND hwnd;
  std::uintptr_t id;
  int period;
  std::int64_t due;
};

// The queue of one thread; other threads post and send into it under the lock.
struct ThreadQueue {
  std::mutex lock;
  std::condition_variable changed;
  std::deque<MSG> posted;
  std::deque<std::shared_ptr<Sent>> sent;
  std::vector<Timer> timers;  // the owning thread's only
  // The owning thread's only: the character of the letter key last taken from the keyboard,
  // delivered after its key-down unless a key table turned that key into a command.
  MSG typedKey{};
  MSG typedChar{};
  bool typedPending = false;
  bool quit = false;
  int quitCode = 0;
};

// The registry of windows, classes and queues; its lock guards the maps, while a window's
// fields belong to its thread.
struct Registry {
  std::mutex lock;
  std::map<std::uintptr_t, std::unique_ptr<Window>> windows;
  std::map<std::string, WNDCLASS> classes;
  std::map<std::thread::id, std::shared_ptr<ThreadQueue>> queues;
  std::uintptr_t nextHandle = 1;
  display::Backend* backend = nullptr;
  std::thread::id guiThread;
  HWND focus = nullptr;
  HWND capture = nullptr;
  // The program's file dialogs: whether one was asked, the initial folder the first was given,
  // and the folder of the file last taken.
  bool fileDialogAsked = false;
  std::string firstInitialFolder;
  std::string lastFileFolder;
};

Registry& Reg();
// The height of a line in the window's font (its own or its nearest parent's); 13 without one.
int LineHeight(HWND hwnd);
// What a top-level window of the class and style, owned by owner (null for none), is on the
// desktop: a tip, a popup (menus, drop-down lists), a dialog over its owner or a main frame.
display::SurfaceRole RoleOf(const std::string& className, DWORD style, HWND owner);
// WM_SETICON's work: keeps the icon of its kind and shows the window's on its surface; the icon it
// replaces (icon.cpp). WM_GETICON's: the icon of the kind.
LRESULT SetWindowIcon(HWND hwnd, WPARAM kind, HICON icon);
LRESULT WindowIcon(HWND hwnd, WPARAM kind);
// Takes the place and size the desktop gave a top-level window (a Configure event).
void Configured(HWND top, const RECT& box);
// The window of a handle; null when it is invalid.
Window* Find(HWND hwnd);
// The queue of a thread, made on first use.
std::shared_ptr<ThreadQueue> QueueOf(std::thread::id thread);
ThreadQueue& OwnQueue();
// Wakes the thread waiting in its queue (and the backend's pump for the GUI thread).
void Wake(std::thread::id thread, ThreadQueue& queue);
// Paints the dirty top-level windows of the calling thread; true when one was painted.
bool PaintDirty();
// Draws the window's shown scroll bars along its right and bottom edges (scrollbar.cpp).
void PaintScrollBars(HWND hwnd, display::Canvas& canvas, const display::Rect& clip);
// How much of the window's width and height its shown scroll bars take.
POINT ScrollBarSpace(HWND hwnd);
// A press, drag or release of the left button on one of the window's scroll bars (p in its
// client pixels) as the scroll message the user asks for, in msg; false when the pointer is on
// no bar and drags no thumb.
bool ScrollBarInput(HWND hwnd, UINT message, POINT p, MSG& msg);
// Turns backend input into a message for a window of the GUI thread; false when none is meant.
// A letter key gives its key-down and leaves its character as the thread's next message.
bool TranslateInput(const display::InputEvent& input, MSG& msg);
// Drops the character still to come of the keyboard's key-down keyDown: its key was a command.
void DropTypedCharacter(const MSG& keyDown);
// Sends WM_NCHITTEST: true when the window lets the mouse through to what lies below it.
constexpr UINT WM_NCHITTEST = 0x0084;
constexpr LRESULT HTTRANSPARENT = -1;
// Registers the built-in classes (on Startup): controls, dialogs and popup menus.
void RegisterControls();
void RegisterEdit();
void RegisterListView();
void RegisterMenus();
// Tracks a popup menu at the screen point at least minWidth wide, with item hot highlighted
// first (-1: none); as TrackPopupMenu otherwise. A combo box drops its list through it, whose
// Left and Right keys do not leave it (sideKeys false).
int TrackMenu(HMENU menu, UINT flags, POINT at, HWND owner, int minWidth, int hot, bool sideKeys = true);
// A menu answered by a chooser was left by neither key nor exit: MenuLeftBy answers 0,
// MenuLeftFor -1, and the exits set for it are dropped.
void AnsweredByChooser();
// Drops the items with states and sub-menus of a menu being destroyed, destroying its sub-menus.
void ForgetMenuItems(HMENU menu);
// Shows the system menu of the window's top-level window and sends it the command chosen.
void ShowSystemMenu(HWND hwnd);
// The mouse point of a top-level window's client area kept inside the clip rectangle.
POINT ClipPointer(HWND top, POINT client);
void RegisterDialogs();
void RegisterComboBox();
void RegisterUpDown();
// Shows the message to the spy of messagespy.h, when one is installed.
void ShowSpy(const MSG& msg);
void RegisterListBox();
void RegisterToolTips();
// Drops what a deleted bitmap kept of the image it was loaded from.
void ForgetImageDepth(GdiObject* bitmap);

}  // namespace winlite::core
