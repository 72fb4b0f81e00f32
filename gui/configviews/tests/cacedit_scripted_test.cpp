// cacedit_scripted_test.cpp - the output combination editor on a module of four generator
// connectors the demonstration system does not have: the four-channel group, its buttons by
// front end, and the icons' connectable state under the combination "D4"
#include <gtest/gtest.h>

#include <string>

#include "basetypes/conditionlist.h"
#include "configviews/cacedit.h"
#include "configviews/cacpan.h"
#include "configviews/frontendconnector.h"
#include "display/headless.h"
#include "modulearea_fixture.h"
#include "oikit/ndevent.h"
#include "oikit/ndresources.h"
#include "oikit/ndmsw.h"
#include "oikit/ndrlib.h"
#include "oikit/ndwin.h"
#include "panelcore/dte.h"
#include "panelcore/vyrparamds.h"
#include "panelcore/vyrdswidgets.h"
#include "scriptedgui.h"

namespace {

class ScriptedCacEdit : public ScriptedGuiTest {
protected:
  void SetUp() override {
    ScriptedGuiTest::SetUp();
    CORE_SetNDApp("configviews_tests", &backend_);
    RES_LibInstall();
    LoadGuiResources();
    CPortInfo::Init();
  }
  void TearDown() override {
    CPortInfo::End();
    RES_LibExit();
    ScriptedGuiTest::TearDown();
  }
  // Four single generator connectors of a front end; the modes from connector 1 to 4.
  void FourGenerators(const char* frontend, const char* const (&modes)[4]) {
    Script("_GUI:CGR1:MOD1:CNAM?", {{0, "\"0101001\",\"0101002\",\"0101003\",\"0101004\""}});
    for (int c = 1; c <= 4; ++c) {
      const std::string connector = ":_GUI:CGR1:MOD1:CONN" + std::to_string(c);
      Script(connector + ":CINF? DET", {{0, std::string("(") + frontend + ",,GENERATOR,\"0\",\"0\",S1)"}});
      Script(connector.substr(1) + ":OUTP:CAC:MODE?", {{0, modes[c - 1]}});
    }
  }

  display::HeadlessBackend backend_;
};

// The wait cursor of a shown window at the moment the editor is asked for.
const display::HeadlessBackend* sBackend = nullptr;
int sWindow = 0;
int sCursorAtOpen = -1;
int RecordCursor(CHANCONFMODE, unsigned long, unsigned long) {
  sCursorAtOpen = sBackend->SurfaceOf(sWindow)->CursorShape();
  return 0;
}

TEST_F(ScriptedCacEdit, WithD4OnlyChannelThreesIconStaysConnectable) {
  FourGenerators("R2393A", {"OFF", "OFF", "OFF", "D4"});
  CacEditorCacEdit editor(1, 1);
  editor.Init();
  ASSERT_EQ(editor.GetIcons().size(), 4u);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(editor.GetIcons()[i]->GetConnectable(), i == 3 ? 1u : 0u) << i;
  // Four channels: the second group is shown, the list starts below it, and both groups are
  // bound to their channel's last connector.
  EXPECT_TRUE(editor.GetNamedWgt("PanelCh4")->IsVisible());
  const NDRect16 group = editor.GetNamedWgt("PanelCh4")->GetBox();
  EXPECT_EQ(editor.GetChannelLabels()[0]->GetBox().ori.y, group.ori.y + group.ext.y + 20);
  const auto* d4 = dynamic_cast<VyrDsRBut*>(editor.GetNamedWgt("PanelCh4.RBut4D4"));
  ASSERT_NE(d4, nullptr);
  EXPECT_STREQ(d4->GetDsName().c_str(), ":_GUI:CGR1:MOD1:CONN4:OUTP:CAC");
  EXPECT_TRUE(editor.GetNamedWgt("PanelCh2.RBut2A2")->IsEnabled());
  editor.Terminate();
}

TEST_F(ScriptedCacEdit, FrontEndsThatCannotAddDisableTheAdditionButtons) {
  FourGenerators("R2316A", {"OFF", "OFF", "OFF", "OFF"});
  CacEditorCacEdit editor(1, 1);
  editor.Init();
  EXPECT_FALSE(editor.GetNamedWgt("PanelCh2.RBut2A2")->IsEnabled());
  EXPECT_FALSE(editor.GetNamedWgt("PanelCh4.RBut4A2")->IsEnabled());
  EXPECT_TRUE(editor.GetNamedWgt("PanelCh4.RBut4D4")->IsEnabled());
  for (int i = 0; i < 4; ++i) EXPECT_EQ(editor.GetIcons()[i]->GetConnectable(), 1u) << i;
  editor.Terminate();
}

TEST_F(ScriptedCacEdit, TheEditorCommandOpensTheEditorUnderTheWaitCursor) {
  FourGenerators("R2393A", {"OFF", "OFF", "OFF", "OFF"});
  NDWin window;
  window.Init();
  window.Show();
  NDEvent::ProcessPending();
  CCacPan panel;
  ConditionList conditions;
  ASSERT_EQ(0, panel.Initialise(1, 1, CacModeEditable, conditions, ChanConfOutputCombination));
  sBackend = &backend_;
  sWindow = window.GetId();
  CCacPan::SetEditorOpener(RecordCursor);
  EXPECT_EQ(panel.NfyItemHit(299), 1u);
  CCacPan::SetEditorOpener(OpenCombinationEditor);
  EXPECT_EQ(sCursorAtOpen, 1);
  EXPECT_EQ(backend_.SurfaceOf(sWindow)->CursorShape(), 0);
  window.Terminate();
}

TEST_F(ScriptedCacEdit, AFailedWatchedSourcePaintsThePanelInTheFailureColours) {
  FourGenerators("R2393A", {"OFF", "OFF", "OFF", "OFF"});
  for (int c : {2, 4}) Script(":_GUI:CGR1:MOD1:CONN" + std::to_string(c) + ":OUTP:CAC?", {{0, "OFF"}});
  CCacPan panel;
  ConditionList conditions;
  ASSERT_EQ(0, panel.Initialise(1, 1, CacModeEditable, conditions, ChanConfOutputCombination));
  panel.Init();
  const NDColor* normalBg = panel.GetBgColor();
  const NDColor* normalFg = panel.GetFgColor();
  // Channel 1's last connector is the first watched source.
  VyrParamDs* watched = Dte::GetDsByName(":_GUI:CGR1:MOD1:CONN2:OUTP:CAC");
  ASSERT_NE(watched, nullptr);
  watched->SetFailed(1);
  // Whichever source tells of the change, the first one's state decides.
  EXPECT_EQ(0, panel.NfyViewDataUpdated(nullptr, conditions));
  EXPECT_EQ(panel.GetBgColor(), NDRLib::Find("vyrcolors", "VYR-BgFailed"));
  EXPECT_EQ(panel.GetFgColor(), NDRLib::Find("vyrcolors", "VYR-FgFailed"));
  watched->SetFailed(0);
  EXPECT_EQ(0, panel.NfyViewDataUpdated(nullptr, conditions));
  EXPECT_EQ(panel.GetBgColor(), normalBg);
  EXPECT_EQ(panel.GetFgColor(), normalFg);
  panel.End();
}

}  // namespace
