// backend.h - what a display backend offers the kit: surfaces with their desktop roles and services
#pragma once
#include <memory>
#include <string>

#include "display/geometry.h"

namespace display {

class Canvas;
class Clipboard;
class Clock;
class EventPump;
class PrintTarget;
class Screens;
struct Image;

// What a window is on the desktop; the backend gives its surface that role, as a toolkit does.
enum class SurfaceRole {
  Frame,    // a main window: decorated and placed by the desktop, its title bar on the screen
  Dialog,   // over its owner: transient for it, centred on it (or the screen) unless placed
  Popup,    // a menu, drop-down list or list window: frameless at its screen box, grabbing the
            // pointer and keys while open; a click outside closes it (a Close event)
  ToolTip,  // a tip: frameless at its screen box, above its owner, taking no input
  Child,    // drawn by its parent inside the parent's surface: no window, no surface of its own
};

const char* RoleName(SurfaceRole role);

// What a surface is made for. The box is the client area in screen coordinates; a popup's or
// tip's is computed from its owner's current place, which Configure events keep known.
struct SurfaceSpec {
  int id = 0;  // the surface id that its input events carry
  Rect box;
  std::string title;
  SurfaceRole role = SurfaceRole::Frame;
  const class Surface* owner = nullptr;  // the window a dialog, popup or tip belongs to
  bool placed = true;                    // a dialog: false centres it on its owner
  bool sizable = true;                   // a frame: false keeps its box's size, with no handle to size it by
};

// The box of a dialog centred on its owner's box, kept inside the screen.
Rect CentredBox(const Rect& box, const Rect& owner, const Rect& screen);

// The peer of one window that the desktop shows. The kit paints it between BeginPaint and
// EndPaint.
class Surface {
public:
  virtual ~Surface() = default;
  virtual SurfaceRole Role() const = 0;
  // The client area on the screen now (a dialog's after its centring).
  virtual Rect Geometry() const = 0;
  virtual void SetGeometry(const Rect& box) = 0;
  virtual void SetTitle(const std::string& title) = 0;
  virtual void SetVisible(bool visible) = 0;
  // Shows the window as an icon (minimised) or restores it.
  virtual void SetMinimized(bool minimized) = 0;
  // Puts the window above the others on the desktop; a frame or dialog also takes the input.
  virtual void Raise() = 0;
  // The pointer shape over the surface: 0 arrow, 1 wait, 2 cross, 3 text beam, 4 hand, 5 move,
  // 6 forbidden, 7 to 10 the sizing shapes.
  virtual void SetCursorShape(int shape) = 0;
  // The picture the desktop shows for the window (its title bar, the task bar); an empty image
  // gives back the desktop's own.
  virtual void SetIcon(const Image& image) = 0;
  virtual Canvas& BeginPaint() = 0;
  virtual void EndPaint() = 0;
  // The pixels as last painted; an empty image when the backend keeps none.
  virtual Image Grab() const = 0;
};

class Backend {
public:
  virtual ~Backend() = default;
  // The surface of a spec; null for a Child, which has none.
  virtual std::unique_ptr<Surface> CreateSurface(const SurfaceSpec& spec) = 0;
  // A main window's surface whose input events carry id.
  std::unique_ptr<Surface> CreateSurface(int id, const Rect& box, const std::string& title);
  virtual Clock& GetClock() = 0;
  virtual EventPump& Pump() = 0;
  virtual Clipboard& GetClipboard() = 0;
  virtual const Screens& GetScreens() const = 0;
  virtual std::unique_ptr<PrintTarget> CreatePrintTarget() = 0;
  // The kit modifier bits held when the program started (SHIFT at start-up).
  virtual int ModifiersAtStart() const = 0;
  virtual void Beep() = 0;
  // Lays HTML out at the box's width and draws it on the canvas in the box; false when the
  // backend cannot lay HTML out (the headless one).
  virtual bool DrawHtml(const std::string& html, const Rect& box, Canvas& canvas) = 0;
  // The name of the system's default printer; empty when there is none (or no printing).
  virtual std::string DefaultPrinterName() const { return ""; }
  // A target that prints on the named printer; null when the backend cannot reach it.
  virtual std::unique_ptr<PrintTarget> CreatePrinterTarget(const std::string& printer);
};

}  // namespace display
