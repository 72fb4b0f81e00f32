// widgetwindow.h - a kit on the headless backend with one window for the GUI widget tests:
// widgets placed in it, injected mouse buttons and keys, the kit's error reports collected
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "display/headless.h"
#include "oikit/ndevent.h"
#include "oikit/ndmsw.h"
#include "oikit/ndrlib.h"
#include "oikit/ndwin.h"
#include "panelcore/classregistration.h"

class WidgetWindowTest : public ::testing::Test {
protected:
  void SetUp() override {
    Errors().clear();
    CORE_SetNDApp("panelcore_widget_tests", &backend);
    RES_LibInstall();
    NDEvent::SetErrReportProc([](NDErrFrame* frame) { Errors().push_back(frame->message); });
    panelcore::RegisterClasses();
    win = new NDWin();
    const NDRect16 box{{100, 100}, {400, 300}};
    win->SetBox(&box);
  }
  void TearDown() override {
    delete win;
    RES_LibExit();
    NDEvent::SetErrReportProc(nullptr);
  }
  static std::vector<std::string>& Errors() {
    static std::vector<std::string> errors;
    return errors;
  }
  template <class W>
  W* Place(W* wgt, const char* name, int x, int y, int w, int h, NDPanel* in = nullptr) {
    wgt->SetName(name);
    const NDRect16 box{{std::int16_t(x), std::int16_t(y)}, {std::int16_t(w), std::int16_t(h)}};
    wgt->SetBox(&box);
    NDPanel* panel = in ? in : win;
    panel->AddWgtAtIndex(wgt, panel->GetWgtCount());
    return wgt;
  }
  void Show() {
    win->Show();
    NDEvent::ProcessPending();
  }
  // Queues a press and release of a button (1 left, 3 right) on a surface; nothing runs yet.
  void QueueClick(int surface, int x, int y, int button = 1, int clicks = 1) {
    backend.Queue().Click(surface, {x, y}, button, clicks);
  }
  void QueueKey(int surface, int key, int modifiers = 0) { backend.Queue().Key(surface, key, modifiers); }
  void QueueMove(int surface, int x, int y) { backend.Queue().Move(surface, {x, y}); }
  void ClickAt(int x, int y, int button = 1, int clicks = 1) {
    QueueClick(win->GetId(), x, y, button, clicks);
    NDEvent::ProcessPending();
  }
  // The surface that the next window (a popup menu) opens on.
  int NextSurface() const { return backend.NewestSurface() + 1; }
  // The operations of the last paint of the window.
  const std::vector<display::RecordedOp>& Ops() const { return backend.SurfaceOf(win->GetId())->Ops(); }

  display::HeadlessBackend backend;
  NDWin* win = nullptr;
};
