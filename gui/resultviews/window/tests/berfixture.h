// berfixture.h - the bit-error-rate window on the headless backend against the real server of
// the demonstration system: an analyzer port "Ana" of two connected terminals in the
// error-counting mode, the bit-error-count server initialised
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "containers/rwordered.h"
#include "display/headless.h"
#include "guiserver.h"
#include "oikit/ndevent.h"
#include "oikit/ndmsw.h"
#include "oikit/ndrlib.h"
#include "panelcore/classregistration.h"
#include "panelcore/coresources.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/instanceinfo.h"
#include "panelcore/portinfo.h"
#include "panelcore/statesources.h"
#include "parser/chanlist.h"
#include "resultviews/bersvr.h"
#include "resultwin/berwin.h"
#include "resultviews/gridpanel.h"
#include "vyrbuildtree.h"

class BerServerTest : public GuiServerTest {
public:
  using GuiServerTest::OtherClient;

protected:
  void SetUp() override {
    GuiServerTest::SetUp();
    display::Backend* kit = KitBackend();
    ASSERT_NE(kit, nullptr);
    CORE_SetNDApp("resultwin_tests", kit);
    RES_LibInstall();
    panelcore::RegisterClasses();
    ASSERT_EQ(1, NDRLib::LoadLibFile("panelcore", VyrBuildTreePath("data/panelcore.dat").c_str()))
        << NDRLib::LastError();
    CPortInfo::Init();
  }
  void TearDown() override {
    if (win) {
      win->Terminate();
      delete win;
    }
    ConditionList conditions;
    BerSvr::Instance().End(conditions);
    CPortInfo::DeletePorts("PDAT", conditions);
    CPortInfo::DeletePorts("PPUL", conditions);
    CPortInfo::End();
    RES_LibExit();
    GuiServerTest::TearDown();
  }

  // An analyzer port "Ana" of terminals terminals on the analyzer's first connectors, in mode.
  void AnalyzerPort(const char* mode, unsigned long terminals = 2) {
    ConditionList conditions;
    ASSERT_EQ(0, CPortInfo::AppendPort("PDAT", "OUTPUT_PORT", CONN_ELECTRICAL, terminals, "Ana", conditions));
    ASSERT_EQ(0, CPortInfo::RenamePort("PDAT", 1, "Ana", conditions));
    for (unsigned long t = 1; t <= terminals && t <= 2; ++t) {
      ChanList conns;
      conns.Append(1, 3, t, nullptr);
      ASSERT_EQ(0, CPortInfo::ConnectConns("PDAT", 1, t, conns, conditions));
    }
    Send(std::string(":SGEN:GLOB:CONF:") + mode);
  }
  std::string Send(const std::string& tail) {
    ConditionList conditions;
    Dstring answer;
    EXPECT_EQ(0, FrontdeskInst::Call(Cmd(tail.c_str()), answer, conditions)) << tail;
    return answer.c_str();
  }
  // The window of port 1, open and built.
  void OpenWindow() {
    PortInstanceInfo key;
    key.SetInstanceName("Bit Error Rate on port 1 (Ana)");
    key.SetPortClass("PDAT");
    key.SetPortNum(1);
    win = dynamic_cast<BerBerWin*>(BerBerWin::LoadProc(&key));
    ASSERT_NE(win, nullptr);
    win->Init();
    win->Show();
    NDEvent::ProcessPending();
  }
  // A run that lasts until the analyzer counted bits on terminal 1, then stopped: the counts
  // stay as they are.
  void RunUntilCounted() {
    ConditionList conditions;
    ASSERT_EQ(0, CoreSources::mRunStopDs->Run(conditions));
    bool counted = false;
    for (int round = 0; round < 1000 && !counted; ++round)
      counted = Send(":SGEN:PDAT1:FETC:ECO?").rfind("0.0000000000000e+00", 0) != 0;
    ASSERT_EQ(0, CoreSources::mRunStopDs->Stop(conditions));
    ASSERT_TRUE(counted) << "the run counted nothing";
  }
  // The window of an analyzer port of terminals terminals, with the counts of a run.
  void WindowAfterARun(unsigned long terminals = 2) {
    AnalyzerPort("ECO", terminals);
    ConditionList conditions;
    ASSERT_EQ(0, BerSvr::Instance().Init(conditions));
    OpenWindow();
    RunUntilCounted();
    ASSERT_EQ(0, BerSvr::Instance().UpdateFromFW(1, conditions));
  }
  std::string CellText(int row, int column) const {
    NDTArea* cell = win->GetGrid()->Cell(row, column);
    return cell ? cell->GetLabel() : "<none>";
  }

  // The headless backend; the picture draws on Qt's.
  virtual display::Backend* KitBackend() { return &backend; }

  display::HeadlessBackend backend;
  BerBerWin* win = nullptr;
};
