// deskewwin_test.cpp - the deskew window against the real server of the demonstration system:
// the connectors it lists by kind, the delays its rows are bound to, the marks and the select
// buttons, the connected connectors and the Measure button following the system state
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "deskew_fixture.h"
#include "oikit/ndscroll.h"
#include "panelcore/coresources.h"
#include "panelcore/entrypoints.h"
#include "panelcore/ndtools.h"
#include "panelcore/statesources.h"
#include "parser/chanlist.h"

namespace {

using DeskewWindow = DeskewWinTest;
using Texts = std::vector<std::string>;

TEST_F(DeskewWindow, ItOpensOnTheGeneratorsCableDelaysAsTheInstrumentHasThem) {
  OtherAsk(":CGR1:MOD2:CONN2:CAL:CDEL 1.5E-9");
  Open();
  EXPECT_NE(0, dynamic_cast<NDRBut*>(win->GetNamedWgt("PanelFunction.RButCableAdjust"))->GetState());
  EXPECT_NE(0, win->RButGeneratorIsSelected());
  EXPECT_EQ(0, win->RButAnalyserIsSelected());
  EXPECT_EQ((Texts{"C1 M2 C1", "C1 M2 C2"}), Labels());
  EXPECT_EQ(2, win->GetNumGenerators());
  EXPECT_EQ(2, win->GetNumAnalysers());
  EXPECT_EQ(1, win->GetMode());
  EXPECT_EQ(1, win->HasCentralClock()) << "the demonstration system's clock module is an R2350B";
  ASSERT_EQ(2u, win->GetAllGenerators().size());
  const CConnData& first = *win->GetConns().at(0);
  EXPECT_EQ(1, first.mKind);
  EXPECT_EQ(1, first.mFrame);
  EXPECT_EQ(0, first.mSlot);
  EXPECT_STREQ("R2316A", win->GetFrontend(0).c_str());
  EXPECT_EQ(1, win->FrontendFitted(0));

  ASSERT_EQ(2, win->GetPanel()->mRowsBuilt);
  EXPECT_EQ("C1 M2 C2", Label(1));
  EXPECT_EQ(Cmd(":CGR1:MOD2:CONN1:CAL:CDEL"), Field(0)->GetDsName());
  EXPECT_DOUBLE_EQ(1.5e-9, Field(1)->GetValue());
  EXPECT_EQ(0.0, Field(0)->GetValue());
  EXPECT_EQ(1, Checked(0));
  EXPECT_EQ(1, Checked(1));
  EXPECT_FALSE(win->GetPanel()->mScrollBar->IsVisible());
  EXPECT_STREQ("Cable delays", win->GetPanel()->GetLabel());
  for (const char* button : {"PButMeasure", "PButAll", "PButNone", "PButAllConn"}) EXPECT_TRUE(Enabled(button)) << button;

  // The walk counts the groups and modules and reads each connector's front end and terminal.
  EXPECT_EQ(1, CountInLog(":SR:" + std::string(FrontdeskInst::GetAppHandle().c_str()) + ":CGR@:MOD:CONN:SOUR:PULS:DEL"));
  EXPECT_EQ(1, CountInLog(Cmd(":CGR1:MOD3:CONN2:CINF? DET").c_str()));
  EXPECT_EQ(1, CountInLog(std::string(FrontdeskInst::GetAppHandle().c_str()) + ":CGR1:MOD2:CONN1:TNAM?"));
}

TEST_F(DeskewWindow, TheWindowRegistryOpensItByItsName) {
  DeskewDeskewWin::Register();
  panelcore::RegisterWindows();
  win = dynamic_cast<DeskewDeskewWin*>(NDTools::CreateWinByName("deskew.DeskewWin", nullptr, 0, nullptr));
  panelcore::UnregisterWindows();
  ASSERT_NE(nullptr, win);
  win->Init();
  NDEvent::ProcessPending();
  Dstring signature;
  win->NfyGetWinSignature(signature);
  EXPECT_STREQ("deskew.DeskewWin", signature.c_str());
  EXPECT_EQ(2, win->GetPanel()->mRowsBuilt);
}

TEST_F(DeskewWindow, TheAdjustButtonsBindTheRowsToZeroOrCableDelays) {
  Open();
  Hit("PanelFunction.RButZeroAdjust");
  EXPECT_EQ(Cmd(":CGR1:MOD2:CONN1:CAL:ZDEL"), Field(0)->GetDsName());
  EXPECT_EQ(Cmd(":CGR1:MOD2:CONN2:CAL:ZDEL"), Field(1)->GetDsName());
  EXPECT_STREQ("Zero delays", win->GetPanel()->GetLabel());
  EXPECT_FALSE(Enabled("PButAllConn"));
  // Listing the analysers rebuilds the rows, which offers All Connected again; the generators
  // take it away again in zero adjust.
  Hit("PanelType.RButAnalyser");
  EXPECT_EQ(Cmd(":CGR1:MOD3:CONN1:CAL:ZDEL"), Field(0)->GetDsName());
  EXPECT_TRUE(Enabled("PButAllConn"));
  Hit("PanelType.RButGenerator");
  EXPECT_FALSE(Enabled("PButAllConn"));
  Hit("PanelFunction.RButCableAdjust");
  EXPECT_EQ(Cmd(":CGR1:MOD2:CONN1:CAL:CDEL"), Field(0)->GetDsName());
  EXPECT_TRUE(Enabled("PButAllConn"));
}

TEST_F(DeskewWindow, TheAnalyserButtonWalksAgainAndListsTheAnalyzerInputs) {
  Open();
  Mark();
  Hit("PanelType.RButAnalyser");
  EXPECT_EQ((Texts{"C1 M3 C1", "C1 M3 C2"}), Labels());
  EXPECT_EQ(2, win->GetMode());
  EXPECT_EQ(2, win->GetModuleStatus(1));
  EXPECT_EQ(2u, win->GetAllGenerators().size()) << "the reference channels stay listed";
  EXPECT_EQ(Cmd(":CGR1:MOD3:CONN2:CAL:CDEL"), Field(1)->GetDsName());
  EXPECT_EQ(1, CountInLog(Cmd(":CGR1:MOD3:CONN1:CINF? DET").c_str()));
  EXPECT_EQ(2, win->GetPanel()->mRowsBuilt);
}

TEST_F(DeskewWindow, MarksFollowTheCheckButtonsAndTheSelectButtonsPerKind) {
  Open();
  HitRow(0, 0);
  EXPECT_EQ(0u, win->GetGeneratorMaskValue(0));
  EXPECT_EQ(1u, win->GetGeneratorMaskValue(1));
  EXPECT_TRUE(Enabled("PButMeasure"));
  HitRow(1, 0);
  EXPECT_FALSE(Enabled("PButMeasure")) << "nothing marked";
  Hit("PButAll");
  EXPECT_EQ(1, Checked(0));
  EXPECT_EQ(1, Checked(1));
  EXPECT_EQ(1u, win->GetGeneratorMaskValue(0));
  EXPECT_TRUE(Enabled("PButMeasure"));
  Hit("PButNone");
  EXPECT_EQ(0, Checked(0));
  EXPECT_EQ(0u, win->GetGeneratorMaskValue(1));
  EXPECT_FALSE(Enabled("PButMeasure"));
  // The analysers keep marks of their own, all set when the window opened.
  Hit("PanelType.RButAnalyser");
  EXPECT_EQ(1, Checked(0));
  EXPECT_EQ(1, Checked(1));
  EXPECT_TRUE(Enabled("PButMeasure"));
  Hit("PanelType.RButGenerator");
  EXPECT_EQ(0, Checked(0));
  EXPECT_EQ(0u, win->GetGeneratorMaskValue(0));
  // A mark past the arrays grows them with marks set.
  EXPECT_EQ(1u, win->GetAnalyserMaskValue(7));
  win->SetAnalyserMaskValue(5, 0);
  EXPECT_EQ(0u, win->GetAnalyserMaskValue(5));
  EXPECT_EQ(1u, win->GetAnalyserMaskValue(4));
}

TEST_F(DeskewWindow, AllConnectedMarksOnlyTheConnectorsThatHaveATerminal) {
  ConditionList conditions;
  ASSERT_EQ(0, CPortInfo::AppendPort("PDAT", "INPUT_PORT", CONN_ELECTRICAL, 1, "Gen", conditions));
  ChanList conns;
  conns.Append(1, 2, 2, nullptr);
  ASSERT_EQ(0, CPortInfo::ConnectConns("PDAT", 1, 1, conns, conditions));
  ASSERT_NE("", OtherAsk(":CGR1:MOD2:CONN2:TNAM?"));
  // Our server answers an unconnected connector's terminal with an empty text.
  ASSERT_EQ("", OtherAsk(":CGR1:MOD2:CONN1:TNAM?"));
  Open();
  EXPECT_EQ(0, win->IsConnected(0));
  EXPECT_EQ(1, win->IsConnected(1));
  Hit("PButAllConn");
  EXPECT_EQ(0, Checked(0));
  EXPECT_EQ(1, Checked(1));
  EXPECT_EQ(0u, win->GetGeneratorMaskValue(0));
  EXPECT_EQ(1u, win->GetGeneratorMaskValue(1));
  EXPECT_TRUE(Enabled("PButMeasure"));
  // The terminal leaves the connector: nothing connected, nothing to measure.
  ASSERT_EQ(0, CPortInfo::DeletePorts("PDAT", conditions));
  Hit("PButAllConn");
  EXPECT_EQ(0, Checked(1));
  EXPECT_FALSE(Enabled("PButMeasure"));
}

TEST_F(DeskewWindow, MeasureIsOfferedOnlyWhileTheSystemIsProgrammable) {
  Open();
  ASSERT_TRUE(Enabled("PButMeasure"));
  ConditionList conditions;
  ASSERT_EQ(0, CoreSources::mRunStopDs->Run(conditions));
  ASSERT_EQ(0, CoreSources::mSystemStateDs->UpdateFromFW(conditions));
  ASSERT_NE(SysProg, CoreSources::mSystemStateDs->GetState());
  EXPECT_FALSE(Enabled("PButMeasure")) << "marked connectors, but the sequencer runs";
  Hit("PButAll");
  EXPECT_FALSE(Enabled("PButMeasure"));
  ASSERT_EQ(0, CoreSources::mRunStopDs->Stop(conditions));
  ASSERT_EQ(0, CoreSources::mSystemStateDs->UpdateFromFW(conditions));
  ASSERT_EQ(SysProg, CoreSources::mSystemStateDs->GetState());
  EXPECT_TRUE(Enabled("PButMeasure"));
}

}  // namespace
