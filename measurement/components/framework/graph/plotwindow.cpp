// plotwindow.cpp - the repaint of a graph's window
#include "qzframework/graph/qzGLPlotWindow.h"

#include "winlite/window.h"

void CqzGLPlotWindow::Invalidate() const {
  if (window_) winlite::InvalidateRect(window_);
}
