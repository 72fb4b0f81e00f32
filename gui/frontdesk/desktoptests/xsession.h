// xsession.h - a private X server with a window manager, and the X tools that drive and inspect
// a program on it as a person would see it
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

// Xvfb on a free display (it names the display itself, -displayfd) with openbox as the window
// manager. Ready() is false, with the reason, where no X server can start here.
//   XSession x;
//   if (!x.Ready()) GTEST_SKIP() << x.Why();
//   x.Run({"xdotool", "mousemove", "10", "10", "click", "1"});
class XSession {
public:
  XSession();
  ~XSession();
  XSession(const XSession&) = delete;
  XSession& operator=(const XSession&) = delete;

  bool Ready() const { return ready_; }
  const std::string& Why() const { return why_; }
  // ":N"
  const std::string& Display() const { return display_; }
  // Runs an X tool on the display and gives its standard output; it is ended after a few
  // seconds. status gets its exit status (-1 when it had to be ended).
  std::string Run(const std::vector<std::string>& args, int* status = nullptr) const;

  // The client windows the window manager manages (_NET_CLIENT_LIST).
  std::vector<unsigned long> ManagedWindows() const;
  // The mapped windows that carry the process's id (_NET_WM_PID), managed or not.
  std::vector<unsigned long> WindowsOf(pid_t pid) const;
  // A window's title, client area on the screen, transient-for window (0 for none) and whether
  // the window manager is bypassed (override-redirect, as popups are).
  std::string Title(unsigned long window) const;
  struct Box {
    int x = 0, y = 0, w = 0, h = 0;
  };
  Box Geometry(unsigned long window) const;
  unsigned long TransientFor(unsigned long window) const;
  bool OverrideRedirect(unsigned long window) const;
  // The widths of the window manager's frame around a window's client area (_NET_FRAME_EXTENTS);
  // all 0 when the manager has not framed it.
  struct Extents {
    int left = 0, right = 0, top = 0, bottom = 0;
  };
  Extents FrameExtents(unsigned long window) const;
  // The visible window of that exact title; 0 for none.
  unsigned long FindWindow(const std::string& title) const;

  // A press and release of the left button at a point of the screen; keys to the window with
  // the keyboard focus (xdotool's names: "Return", "alt+f"), and text typed there.
  void ClickAt(int x, int y) const;
  void Keys(const std::string& keys) const;
  void Type(const std::string& text) const;
  // The whole screen as a PNG file; false when it cannot be written.
  bool Screenshot(const std::string& path) const;

private:
  pid_t server_ = -1;
  pid_t manager_ = -1;
  bool ready_ = false;
  std::string why_;
  std::string display_;
};

// Polls the condition until it holds or the seconds have passed; whether it held.
bool WaitUntil(const std::function<bool()>& condition, double seconds);
