// connectwin_fixture.h - the connection window on the headless backend, bound to the real server
// of the demonstration system; input injected, dialogs answered by queued clicks and keys
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "basetypes/conditionlist.h"
#include "configviews/connectwin.h"
#include "configviews/modulearea.h"
#include "configviews/portarea.h"
#include "configviews/schemearea.h"
#include "configviews/terminalarea.h"
#include "display/headless.h"
#include "guiserver.h"
#include "modulearea_fixture.h"
#include "oikit/ndevent.h"
#include "oikit/ndmsw.h"
#include "oikit/ndrlib.h"
#include "panelcore/classregistration.h"
#include "panelcore/portinfo.h"
#include "vyrbuildtree.h"

class ConnectWinTest : public GuiServerTest {
protected:
  void SetUp() override {
    GuiServerTest::SetUp();
    display::Backend* kit = KitBackend();
    ASSERT_NE(kit, nullptr);
    CORE_SetNDApp("configviews_tests", kit);
    RES_LibInstall();
    LoadGuiResources();
    CPortInfo::Init();
    Mark();
    win = new BconnectConnectWin;
    win->Init();
    win->Show();
    NDEvent::ProcessPending();
  }
  void TearDown() override {
    if (win) {
      win->Terminate();
      delete win;
    }
    ConditionList conditions;
    CPortInfo::DeletePorts("PDAT", conditions);
    CPortInfo::DeletePorts("PPUL", conditions);
    CPortInfo::End();
    RES_LibExit();
    GuiServerTest::TearDown();
  }

  // The headless backend; the picture tests draw on Qt's.
  virtual display::Backend* KitBackend() { return &backend; }
  SchemeArea* Scheme() const { return win->GetSchemeArea(); }
  // The port area of a class ("PDAT", "PPUL") of the first scheme.
  PortArea* Area(const char* portClass) const {
    auto* scheme = dynamic_cast<GeneralScheme*>(Scheme()->GetSchemeList().at(0));
    for (PortArea* area : scheme->GetPortAreas())
      if (area->GetPortClass() && std::string(area->GetPortClass()) == portClass) return area;
    return nullptr;
  }
  Port* PortAt(const char* portClass, unsigned long index) const { return Area(portClass)->GetPorts().at(index); }

  // The surface of the dialog that opens next, for input queued before it runs; surface numbers
  // are not used again, so each call counts one more dialog.
  int NextSurface() {
    lastSurface_ = std::max(lastSurface_, backend.NewestSurface()) + 1;
    return lastSurface_;
  }
  void QueueClick(int surface, int x, int y, int button = 1) { backend.Queue().Click(surface, {x, y}, button); }
  void QueueText(int surface, const std::string& text) { backend.Queue().Type(surface, text); }
  void MoveTo(int x, int y) {
    backend.Queue().Move(win->GetId(), {x, y});
    NDEvent::ProcessPending();
  }

  display::HeadlessBackend backend;
  BconnectConnectWin* win = nullptr;

private:
  int lastSurface_ = 0;
};
