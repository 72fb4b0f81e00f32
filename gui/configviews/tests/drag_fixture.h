// drag_fixture.h - drags in the connection window: a press, motions and a release injected in
// the window's coordinates, and the port notices they cause recorded
#pragma once

#include <string>
#include <vector>

#include "configviews/connectormodule.h"
#include "configviews/frontendconnector.h"
#include "connectwin_fixture.h"
#include "riglink/vyrinstrument.h"

class DragTest : public ConnectWinTest {
protected:
  struct Notice {
    unsigned long events;
    std::string portClass;
    unsigned long port;
    unsigned long term;
    int windowCursor;  // the shape of the connection window's cursor when it came
  };

  void SetUp() override {
    ConnectWinTest::SetUp();
    CPortInfo::RegisterNotificationRequest(this, Record, nullptr, 0xFFFF);
  }
  void TearDown() override {
    CPortInfo::UnregisterNotificationRequests(this);
    ConnectWinTest::TearDown();
  }

  static int Record(void* owner, unsigned long events, ConditionList&) {
    auto* self = static_cast<DragTest*>(owner);
    const auto* record = static_cast<const PortChangeRecord*>(CPortInfo::GetDsNfyData());
    const display::HeadlessSurface* surface = self->backend.SurfaceOf(self->win->GetId());
    self->notices.push_back({events, record && record->kind ? record->kind : "", record ? record->port : 0,
                             record ? record->term : 0, surface ? surface->CursorShape() : -1});
    return 0;
  }

  // A press at from, motions through the points, a release at the last; all run at once.
  void Drag(NDPoint16 from, const std::vector<NDPoint16>& through) {
    Inject(display::InputEvent::Kind::MouseDown, from);
    for (NDPoint16 at : through) Inject(display::InputEvent::Kind::MouseMove, at);
    Inject(display::InputEvent::Kind::MouseUp, through.empty() ? from : through.back());
    NDEvent::ProcessPending();
  }
  void Inject(display::InputEvent::Kind kind, NDPoint16 at, int clicks = 1) {
    display::InputEvent e;
    e.kind = kind;
    e.surface = win->GetId();
    e.at = {at.x, at.y};
    e.button = 1;
    e.clicks = clicks;
    backend.Queue().Inject(e);
  }
  // A point of the widget, relative to its top left corner, in window coordinates.
  static NDPoint16 In(const NDWgt* wgt, int dx, int dy) {
    const NDRect16 box = wgt->GetWinBox();
    return {std::int16_t(box.ori.x + dx), std::int16_t(box.ori.y + dy)};
  }
  // A point of the panel that none of its parts covers; its top left corner when there is none.
  NDPoint16 Uncovered(const NDPanel* panel) const {
    const NDRect16 box = panel->GetWinBox();
    for (int y = 2; y < box.ext.y; y += 2)
      for (int x = 2; x < box.ext.x; x += 4) {
        const NDPoint16 at = In(panel, x, y);
        if (win->GetWgtOnLoc(&at) == panel) return at;
      }
    return box.ori;
  }
  VyrConnectorModule* Picture(int module) const {
    unsigned long count = 0;
    return dynamic_cast<VyrConnectorModule*>(win->GetModuleArea()->GetModules(count)[module - 1]);
  }
  VyrFrontendConnector* Icon(int module, int connector) const {
    unsigned long count = 0;
    return Picture(module)->GetFrontendConnectors(count)[connector - 1];
  }
  // How often the GUI sent ":<handle><tail>" since the mark.
  int Sent(const char* tail) const { return CountInLog(Cmd(tail).c_str()); }
  // The answer of a query through a second client.
  Dstring Ask(const char* tail) {
    Dstring other;
    auto client = OtherClient(other);
    Dstring answer;
    EXPECT_EQ(0, client->Call(":" + other + tail, answer)) << tail;
    return answer;
  }

  std::vector<Notice> notices;
};
