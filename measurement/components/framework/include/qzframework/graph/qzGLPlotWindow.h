// qzGLPlotWindow.h - the window a component's graph draws in, with the event context and pick
// names it was made for, as the graph's plot information hands them to its plots
#pragma once

#include "winlite/types.h"

namespace NqzTools {
class CqzGLEventContext;
class CqzGLPickNames;
}  // namespace NqzTools

class CqzGLPlotWindow {
 public:
  CqzGLPlotWindow(winlite::HWND window, NqzTools::CqzGLEventContext* events, NqzTools::CqzGLPickNames* names)
      : window_(window), events_(events), names_(names) {}

  winlite::HWND GetWindow() const { return window_; }
  NqzTools::CqzGLEventContext* GetEventNotifier() const { return events_; }
  NqzTools::CqzGLPickNames* GetPickNames() const { return names_; }
  // Repaints the graph's window, if it has one.
  void Invalidate() const;

 private:
  winlite::HWND window_;
  NqzTools::CqzGLEventContext* events_;
  NqzTools::CqzGLPickNames* names_;
};
