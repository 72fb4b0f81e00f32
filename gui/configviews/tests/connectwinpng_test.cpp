// connectwinpng_test.cpp - the connection window with a connected port, the add-port dialog and
// the output combination editor on Qt's offscreen platform, saved as PNGs (gui-shots/configviews_*.png in the build tree)
#include <gtest/gtest.h>

#include <string>

#include "basetypes/conditionlist.h"
#include "configviews/cacedit.h"
#include "configviews/cacpan.h"
#include "configviews/schemedialogs.h"
#include "connectwin_fixture.h"
#include "display/backend.h"
#include "parser/chanlist.h"
#include "windowpicture.h"

namespace {

// Swaps the display under the inherited fixture by overriding KitBackend(), so the same window
// code draws on the picture backend and Save() can write the result as a PNG.
class ConnectWinPng : public ConnectWinTest {
protected:
  display::Backend* KitBackend() override { return PictureBackend(); }
  int Save(NDWin& window, const char* name) { return SaveWindowPicture(window, name); }
};

TEST_F(ConnectWinPng, TheWindowWithAConnectedPort) {
  ConditionList conditions;
  // Ports are numbered in the order they are appended: the input port becomes 1 and the output
  // port 2, the numbers that ConnectConns gets below.
  ASSERT_EQ(0, CPortInfo::AppendPort("PDAT", "INPUT_PORT", CONN_ELECTRICAL, 2, "TX", conditions));
  ASSERT_EQ(0, CPortInfo::AppendPort("PDAT", "OUTPUT_PORT", CONN_ELECTRICAL, 1, "RX", conditions));
  ChanList generator;
  // The digits read as group, module and connector: 01 02 001 is connector 1 of module 2, and
  // 0103001 below is connector 1 of module 3.
  generator.Append("0102001", nullptr);
  ASSERT_EQ(0, CPortInfo::ConnectConns("PDAT", 1, 1, generator, conditions));
  ChanList analyzer;
  analyzer.Append("0103001", nullptr);
  ASSERT_EQ(0, CPortInfo::ConnectConns("PDAT", 2, 1, analyzer, conditions));
  for (const char* name : {"ModuleArea", "SchemeArea", "TAreaModules", "TAreaDUT"}) {
    ASSERT_NE(win->GetNamedWgt(name), nullptr) << name;
    EXPECT_TRUE(win->GetNamedWgt(name)->IsVisible()) << name;
  }
  // Only a lower bound is checked, not the picture itself, so a changed layout passes and has to
  // be judged from the saved file.
  EXPECT_GT(Save(*win, "configviews_connectwin.png"), 2000);
}

TEST_F(ConnectWinPng, TheAddPortDialog) {
  AddPortRequest request;
  request.className = "Data";
  request.portName = "Data";
  request.numTerms = 8;
  request.portType = "OUTPUT_PORT";
  ConditionList conditions;
  // The port types are filled in before the dialog gets the address of the request. The request is
  // declared first, so it outlives the dialog.
  ASSERT_EQ(0, CPortInfo::GetPortTypes("PDAT", request.portTypes, conditions));
  SchemeAreaAddPortDialog dialog(&request);
  dialog.Init();
  dialog.Show();
  EXPECT_STREQ(dialog.GetLabel(), "Add Data port");
  for (const char* name : {"TEdPortName", "CBoxPortType", "CBoxPortSpecies", "TEdNumTerms", "PButOK"})
    ASSERT_NE(dialog.GetNamedWgt(name), nullptr) << name;
  EXPECT_GT(Save(dialog, "configviews_addport.png"), 500);
  dialog.Terminate();
}

TEST_F(ConnectWinPng, TheOutputCombinationEditor) {
  CacEditorCacEdit editor(1, 2);
  editor.Init();
  editor.Show();
  for (const char* name : {"PanelCh2", "TAreaCh2", "PButClose", "PButHelp"}) {
    ASSERT_NE(editor.GetNamedWgt(name), nullptr) << name;
    EXPECT_TRUE(editor.GetNamedWgt(name)->IsVisible()) << name;
  }
  // ASSERT leaves the test on a null panel, which keeps the next line from dereferencing it.
  ASSERT_NE(editor.GetPanel(), nullptr);
  EXPECT_TRUE(editor.GetPanel()->IsVisible());
  EXPECT_GT(Save(editor, "configviews_cacedit.png"), 500);
  editor.Terminate();
}

}  // namespace
