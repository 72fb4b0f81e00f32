// backend.h - what a display backend offers the kit: surfaces for top-level windows and services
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

// The peer of one top-level window. The kit paints it between BeginPaint and EndPaint.
class Surface {
public:
  virtual ~Surface() = default;
  virtual void SetGeometry(const Rect& box) = 0;
  virtual void SetTitle(const std::string& title) = 0;
  virtual void SetVisible(bool visible) = 0;
  // Shows the window as an icon (minimised) or restores it.
  virtual void SetMinimized(bool minimized) = 0;
  // The pointer shape over the surface: 0 arrow, 1 wait, 2 cross, 3 text beam, 4 hand, 5 move,
  // 6 forbidden, 7 to 10 the sizing shapes.
  virtual void SetCursorShape(int shape) = 0;
  virtual Canvas& BeginPaint() = 0;
  virtual void EndPaint() = 0;
  // The pixels as last painted; an empty image when the backend keeps none.
  virtual Image Grab() const = 0;
};

class Backend {
public:
  virtual ~Backend() = default;
  // A surface whose input events carry id.
  virtual std::unique_ptr<Surface> CreateSurface(int id, const Rect& box, const std::string& title) = 0;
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
