// deskewscripted_test.cpp - the deskew window's walk on systems the demonstration system cannot
// be: modules without delays only, no central clock, and the data-port lock that hides the
// terminals of data port 1
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "configviews/deskewwin.h"
#include "display/headless.h"
#include "modulearea_fixture.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndevent.h"
#include "oikit/ndmsw.h"
#include "oikit/ndscroll.h"
#include "panelcore/coresources.h"
#include "panelcore/statesources.h"
#include "registry/scopedregistryroot.h"
#include "scriptedgui.h"

namespace {

class DeskewScripted : public ScriptedGuiTest {
protected:
  void SetUp() override {
    ScriptedGuiTest::SetUp();
    CORE_SetNDApp("configviews_tests", &backend);
    RES_LibInstall();
    LoadGuiResources();
  }
  void TearDown() override {
    if (win) {
      win->Terminate();
      delete win;
    }
    RES_LibExit();
    ScriptedGuiTest::TearDown();
  }
  // One clock group of modules of the given types; a generator module has two generator
  // connectors with front ends.
  void System(const std::vector<const char*>& types) {
    Script(":SR:_GUI:CGR@:MOD:CONN:SOUR:PULS:DEL", {{0, "1"}});
    Script(":SR:_GUI:CGR1:MOD@:CONN:SOUR:PULS:DEL", {{0, std::to_string(types.size())}});
    Script(":SR:_GUI:CGR@:MOD1:CONN1:PULS:DEL", {{0, "1"}});
    Script(":SR:_GUI:CGR1:MOD@:CONN1:PULS:DEL", {{0, std::to_string(types.size())}});
    for (std::size_t m = 1; m <= types.size(); ++m) {
      const std::string module = "CGR1:MOD" + std::to_string(m);
      Script("_GUI:" + module + ":TYPE?", {{0, types[m - 1]}});
      Script(":_GUI:" + module + ":TYPE?", {{0, types[m - 1]}});
      Script("_GUI:" + module + ":FRAM?", {{0, "1"}});
      Script("_GUI:" + module + ":SLOT?", {{0, std::to_string(m + 3)}});
      const std::string pins = "\"01" + std::string(m < 10 ? "0" : "") + std::to_string(m) + "001\",\"01" +
                               std::string(m < 10 ? "0" : "") + std::to_string(m) + "002\"";
      Script("_GUI:" + module + ":CNAM?", {{0, pins}});
      for (int c = 1; c <= 2; ++c)
        Script(":_GUI:" + module + ":CONN" + std::to_string(c) + ":CINF? DET", {{0, "(R2316A,,GENERATOR,\"0\",\"0\",S1)"}});
    }
  }
  void Open() {
    win = new DeskewDeskewWin;
    win->Init();
    win->Show();
    NDEvent::ProcessPending();
  }
  std::vector<std::string> Labels() const {
    std::vector<std::string> labels;
    for (std::uint16_t i = 0; i < win->GetNumConns(); ++i) labels.emplace_back(win->GetConnLabel(i).c_str());
    return labels;
  }
  int Sent(const std::string& command) const {
    const auto commands = Commands();
    return int(std::count(commands.begin(), commands.end(), command));
  }

  registry::ScopedRegistryRoot registry_;
  display::HeadlessBackend backend;
  DeskewDeskewWin* win = nullptr;
};

TEST_F(DeskewScripted, ModulesWithoutDelaysListNothingAndOfferNoButton) {
  System({"\"R2313A\"", "\"R2317B\"", "\"S2313A\""});
  Open();
  EXPECT_EQ(0, win->GetNumConns());
  EXPECT_EQ(0, win->GetNumGenerators());
  EXPECT_EQ(0, win->GetMode()) << "nothing listed leaves the mode";
  EXPECT_EQ(0, win->GetPanel()->mRowsBuilt);
  EXPECT_FALSE(win->GetPanel()->mScrollBar->IsVisible());
  for (const char* button : {"PButMeasure", "PButAll", "PButNone", "PButAllConn"})
    EXPECT_FALSE(win->GetNamedWgt(button)->IsEnabled()) << button;
  EXPECT_EQ(0, Sent("_GUI:CGR1:MOD1:CNAM?")) << "their connectors are not read";
}

TEST_F(DeskewScripted, TheCentralClockIsKnownByItsModuleType) {
  const struct {
    const char* clock;
    int central;
  } cases[] = {{"\"R2350B\"", 1}, {"\"R2353A\"", 1}, {"\"R2357A\"", 1}, {"\"R2351A\"", 0}};
  for (const auto& c : cases) {
    System({c.clock, "\"R2318A\""});
    Open();
    EXPECT_EQ(c.central, win->HasCentralClock()) << c.clock;
    // The clock module is walked too: its connectors, had it any, would be listed.
    EXPECT_EQ((std::vector<std::string>{"C1 M1 C1", "C1 M1 C2", "C1 M2 C1", "C1 M2 C2"}), Labels()) << c.clock;
    EXPECT_EQ(5, win->GetConns().at(2)->mSlot);
    win->Terminate();
    delete win;
    win = nullptr;
  }
}

TEST_F(DeskewScripted, TheDataPortLockHidesTheTerminalsOfDataPortOneAndRebuildsTheRows) {
  System({"\"R2313A\"", "\"R2318A\""});
  Script(":_GUI:CGR1:MOD1:UCAS?", {{0, "FREE"}});
  Script(":_GUI:SGEN:PDAT1:TERM1:NUMB?", {{0, "2"}});
  Script(":_GUI:SGEN:CONN:PDAT1:TERM1?", {{0, "(@0102001)"}});
  Script(":_GUI:SGEN:CONN:PDAT1:TERM2?", {{0, "(@0103001)"}});
  Open();
  EXPECT_EQ((std::vector<std::string>{"C1 M2 C1", "C1 M2 C2"}), Labels());
  EXPECT_EQ(0, Sent(":_GUI:SGEN:PDAT1:TERM1:NUMB?"));
  // The module couples its data port: the lock's source tells the window, which walks again.
  Script(":_GUI:CGR1:MOD1:UCAS?", {{0, "MUX"}});
  ConditionList conditions;
  ASSERT_EQ(0, CoreSources::mDataPortOneLockDs->UpdateFromFW(conditions));
  ASSERT_NE(0, int(CoreSources::mDataPortOneLockDs->GetState()));
  EXPECT_EQ((std::vector<std::string>{"C1 M2 C2"}), Labels());
  EXPECT_EQ(1, win->GetPanel()->mRowsBuilt);
  EXPECT_STREQ("C1 M2 C2", win->GetPanel()->mLabelAreas.at(0)->GetLabel());
  EXPECT_EQ(1, win->GetNumGenerators());
  Script(":_GUI:CGR1:MOD1:UCAS?", {{0, "FREE"}});
  ASSERT_EQ(0, CoreSources::mDataPortOneLockDs->UpdateFromFW(conditions));
  EXPECT_EQ(2, win->GetPanel()->mRowsBuilt);
}

TEST_F(DeskewScripted, AllConnectedRebuildsTheRowsWhenTheWalkFindsAnotherNumber) {
  System({"\"R2350B\"", "\"R2318A\""});
  Open();
  ASSERT_EQ(4, win->GetPanel()->mRowsBuilt);
  // A module's connectors went meanwhile; of those left one has a terminal.
  Script("_GUI:CGR1:MOD1:CNAM?", {{0, "\"\""}});
  Script("_GUI:CGR1:MOD2:CONN2:TNAM?", {{0, "\"T1\""}});
  win->GetNamedWgt("PButAllConn")->SendNfyData(150, nullptr);
  EXPECT_EQ((std::vector<std::string>{"C1 M2 C1", "C1 M2 C2"}), Labels());
  ASSERT_EQ(2, win->GetPanel()->mRowsBuilt) << "the rows refer to listed connectors only";
  EXPECT_STREQ("C1 M2 C2", win->GetPanel()->mLabelAreas.at(1)->GetLabel());
  EXPECT_EQ(0, win->GetPanel()->mMeasureButtons.at(0)->GetState());
  EXPECT_EQ(1, win->GetPanel()->mMeasureButtons.at(1)->GetState());
  EXPECT_EQ(1u, win->GetGeneratorMaskValue(1));
}

}  // namespace
