// cacedit_test.cpp - the channel combination editors against the real server: the connector
// list beside the panel, the buttons the front ends allow, a mode written by a button, and the
// notice on closing
#include <gtest/gtest.h>

#include "configviews/cacedit.h"
#include "configviews/cacpan.h"
#include "configviews/frontendconnector.h"
#include "drag_fixture.h"
#include "oikit/ndwidgets.h"

namespace {

using CacEditTest = DragTest;

TEST_F(CacEditTest, TheOutputCombinationEditorListsTheConnectorsAndShrinksToTheTwoChannelGroup) {
  CacEditorCacEdit editor(1, 2);
  editor.Init();
  ASSERT_NE(editor.GetPanel(), nullptr);
  ASSERT_EQ(editor.GetIcons().size(), 2u);
  EXPECT_STREQ(editor.GetChannelLabels()[0]->GetLabel(), "Ch.1 Main");
  EXPECT_STREQ(editor.GetChannelLabels()[1]->GetLabel(), "Ch.2 Main");
  EXPECT_STREQ(editor.GetConnectorNames()[1]->GetLabel(), "C1 M2 C2");
  EXPECT_EQ(editor.GetIcons()[0]->GetFrontend(), FECGenNorm);
  EXPECT_EQ(editor.GetIcons()[1]->GetConnectable(), 1u);
  // Two channels: the four-channel group is hidden, the list starts below the first group.
  EXPECT_FALSE(editor.GetNamedWgt("PanelCh4")->IsVisible());
  const int top = editor.GetNamedWgt("PanelCh2")->GetBox().ori.y + editor.GetNamedWgt("PanelCh2")->GetBox().ext.y;
  EXPECT_EQ(editor.GetChannelLabels()[0]->GetBox().ori.y, top + 20);
  EXPECT_EQ(editor.GetPanel()->GetBox().ori.y, top + 20);
  EXPECT_EQ(editor.GetPanel()->GetBox().ext.x, 91);
  const NDWgt* close = editor.GetNamedWgt("PButClose");
  EXPECT_EQ(close->GetBox().ori.y, editor.GetPanel()->GetBox().ori.y + editor.GetPanel()->GetBox().ext.y + 30);
  EXPECT_EQ(editor.GetBox().ext.y, close->GetBox().ori.y + close->GetBox().ext.y + 10);
  // Addition only with the front ends that can add.
  EXPECT_FALSE(editor.GetNamedWgt("PanelCh2.RBut2A2")->IsEnabled());
  EXPECT_TRUE(editor.GetNamedWgt("PanelCh2.RBut2D2")->IsEnabled());
  editor.Terminate();
}

TEST_F(CacEditTest, AButtonWritesTheModeAndClosingSendsTheNotice) {
  const int surface = NextSurface();
  QueueClick(surface, 95, 35);
  QueueClick(surface, 250, 150);
  // The demonstration's front end has no channel addition: the refusal is shown in a box.
  alerts_.Expect(NDAlrtRequest::Kind::Custom, "ERROR 38480", 4);
  Mark();
  EXPECT_EQ(CacEditorCacEdit::LoadProcess(1, 2), 0u);
  EXPECT_EQ(Sent(":CGR1:MOD2:CONN2:OUTP:CAC D2"), 1);
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].events, 0x800u);
}

TEST_F(CacEditTest, ThePanelsRecordsAreReadAndChangedThroughItsAccessors) {
  CCacPan panel;
  ConditionList conditions;
  ASSERT_EQ(0, panel.Initialise(1, 2, CacModeEditable, conditions, ChanConfOutputCombination));
  ASSERT_EQ(panel.GetNumConns(), 2u);
  EXPECT_EQ(panel.GetFrontendType(0), FETypeGenerator);
  EXPECT_EQ(panel.GetFrontendConns(1), FEConnsS1);
  EXPECT_EQ(panel.GetChannNum(1), 1u);
  EXPECT_EQ(panel.GetConnType(1), ConnTypeMain);
  EXPECT_EQ(panel.GetModule(), 2u);
  EXPECT_EQ(panel.IsConnectable(0), 1u);
  // Channel 1 adding channel 0 in: channel 0 may no longer be connected.
  panel.SetCacVal(1, "A2");
  EXPECT_EQ(panel.GetCacVal(1), "A2");
  EXPECT_EQ(panel.IsConnectable(0), 0u);
  // A partner record stays connectable; one without a front end never is.
  panel.SetConnType(0, ConnTypePartner);
  EXPECT_EQ(panel.IsConnectable(0), 1u);
  panel.SetConnType(0, ConnTypeMain);
  panel.SetFrontend(1, "\"\"");
  panel.SetCacVal(1, "OFF");
  EXPECT_EQ(panel.IsConnectable(1), 0u);
  panel.SetChannNum(1, 0);
  EXPECT_EQ(panel.GetChannConn(0), 1u);
  panel.SetNumConns(1);
  EXPECT_EQ(panel.GetNumConns(), 1u);
  panel.SetConnName(0, "C1 M3 C1");
  panel.SetModule(3);
  EXPECT_EQ(panel.GetConnName(0), "C1 M3 C1");
  EXPECT_EQ(panel.GetModule(), 3u);
  panel.SetNumChannels(1);
  EXPECT_EQ(panel.GetRecords().GetNumChannels(), 1u);
  panel.SetMode(CacModeDisplay);
  EXPECT_EQ(panel.GetMode(), CacModeDisplay);
  EXPECT_EQ(panel.NfyGetMenuItemState(299), 17u);
}

}  // namespace
