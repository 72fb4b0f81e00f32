// serverfixture.h - the result views on the real firmware server: the kit with the GUI's
// resources on a backend of the test's choice, the segment pool, and an analyzer port in capture
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "basetypes/conditionlist.h"
#include "display/headless.h"
#include "guiserver.h"
#include "oikit/ndmsw.h"
#include "oikit/ndrlib.h"
#include "panelcore/classregistration.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/portinfo.h"
#include "parser/chanlist.h"
#include "segments/vyrsegmentpool.h"
#include "vyrbuildtree.h"

// The messages of a condition list, one a line, for failure output.
inline std::string Messages(const ConditionList& conditions) {
  std::string out;
  for (unsigned long i = 0; i < conditions.length(); ++i) out += std::string(conditions[i].message.c_str()) + "\n";
  return out;
}

class ResultServerTest : public GuiServerTest {
protected:
  void SetUp() override {
    GuiServerTest::SetUp();
    display::Backend* kit = KitBackend();
    ASSERT_NE(nullptr, kit);
    CORE_SetNDApp("resultviews_tests", kit);
    RES_LibInstall();
    panelcore::RegisterClasses();
    ASSERT_EQ(1, NDRLib::LoadLibFile("panelcore", VyrBuildTreePath("data/panelcore.dat").c_str()))
        << NDRLib::LastError();
    CPortInfo::Init();
    VyrSegmentPool::Init();
  }
  void TearDown() override {
    ConditionList conditions;
    CPortInfo::DeletePorts("PDAT", conditions);
    CPortInfo::DeletePorts("PPUL", conditions);
    EXPECT_EQ(0u, VyrSegmentPool::mSegmentRepository.entries()) << "a data source outlived its test";
    VyrSegmentPool::End();
    CPortInfo::End();
    RES_LibExit();
    GuiServerTest::TearDown();
  }
  // The headless backend; the picture tests draw on Qt's.
  virtual display::Backend* KitBackend() { return &backend; }

  // An analyzer port "Ana" of two terminals on the analyzer's first two connectors, the
  // analyzer in capture mode.
  void AnalyzerPortInCapture() {
    ConditionList conditions;
    ASSERT_EQ(0, CPortInfo::AppendPort("PDAT", "OUTPUT_PORT", CONN_ELECTRICAL, 2, "Ana", conditions));
    ASSERT_EQ(0, CPortInfo::RenamePort("PDAT", 1, "Ana", conditions));
    for (unsigned long t = 1; t <= 2; ++t) {
      ChanList conns;
      conns.Append(1, 3, t, nullptr);
      ASSERT_EQ(0, CPortInfo::ConnectConns("PDAT", 1, t, conns, conditions));
    }
    Dstring answer;
    ASSERT_EQ(0, FrontdeskInst::Call(Cmd(":SGEN:GLOB:CONF:CAPT"), answer, conditions));
  }

  display::HeadlessBackend backend;
};
