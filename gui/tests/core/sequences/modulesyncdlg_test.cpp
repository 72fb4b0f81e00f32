// modulesyncdlg_test.cpp - the module synchronisation dialog on the real firmware server, on Qt's
// offscreen platform: the estimate as the architecture changes, the enabling rules, OK with and
// without a caller's record, and its picture (gui-shots/panelcore_ModuleSyncDlg.png)
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../panelcorekit.h"
#include "../qtonce.h"
#include "basetypes/conditionlist.h"
#include "display/backend.h"
#include "display/image.h"
#include "oikit/ndcbox.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndevent.h"
#include "oikit/ndspanl.h"
#include "sequenceserver.h"
#include "sequences/modulesyncdlg.h"
#include "vyrbuildtree.h"

namespace {

class ModuleSyncDlgTest : public SequenceServerTest {
protected:
  void SetUp() override {
    SequenceServerTest::SetUp();
    std::string error;
    display::Backend* backend = QtOnce(error);
    ASSERT_NE(nullptr, backend) << error;
    ASSERT_TRUE(StartPanelcoreKit(backend));
  }
  void TearDown() override {
    RES_LibExit();
    SequenceServerTest::TearDown();
  }
  static std::string Label(const SynceditModuleSyncDlg& dialog, const char* name) {
    return dialog.Wgt(name)->GetLabel();
  }
  static bool Enabled(const SynceditModuleSyncDlg& dialog, const char* name) { return dialog.Wgt(name)->IsEnabled() != 0; }
  // Selects the radio or check button as a click does, and tells the dialog.
  static void Hit(SynceditModuleSyncDlg& dialog, const char* name, void (SynceditModuleSyncDlg::*handler)()) {
    auto* button = dynamic_cast<NDCBut*>(dialog.Wgt(name));
    button->SetState(dynamic_cast<NDRBut*>(button) != nullptr ? 1 : !button->GetState());
    (dialog.*handler)();
  }
  static NDCBox* OutputsOfStage(const SynceditModuleSyncDlg& dialog, int stage) {
    auto* rows = dynamic_cast<NDSPanl*>(dialog.Wgt("SPanlDeMuxRewiringArchitectureOutputs"));
    return dynamic_cast<NDCBox*>(rows->GetRow(stage - 1)->GetNamedWgt("CBoxDeMuxRewiringArchitectureOutputs1Outputs"));
  }
};

SyncSettings OneStageOfTwo() {
  SyncSettings settings;
  settings.deMuxRewiringState = 1;
  settings.deMuxStages = 1;
  settings.deMuxOutputsPerStage[0] = 2;
  return settings;
}

}  // namespace

// The terminals and the estimate follow the strategy, the verification and the architecture.
TEST_F(ModuleSyncDlgTest, TheEstimateFollowsTheArchitecture) {
  SyncSettings record = OneStageOfTwo();
  SynceditModuleSyncDlg dialog(&record, 1);
  dialog.Init();
  EXPECT_EQ("2", Label(dialog, "TAreaDeMuxRequiredTerminals"));
  EXPECT_EQ("5 (~00:00:58)", Label(dialog, "TAreaDeMuxEstimatedTime"));
  auto* stages = dynamic_cast<NDCBox*>(dialog.Wgt("CBoxDeMuxRewiringArchitectureStages"));
  stages->SelectElt(1, 1);
  EXPECT_EQ("Missing Parameter!", Label(dialog, "TAreaDeMuxEstimatedTime")) << "stage 2 has no outputs yet";
  EXPECT_FALSE(Enabled(dialog, "PButOk"));
  EXPECT_EQ(0, OutputsOfStage(dialog, 1)->GetCurElt()) << "stage 1 keeps its outputs";
  OutputsOfStage(dialog, 2)->SelectElt(2, 1);  // 4 outputs
  Hit(dialog, "RButDeMuxRewiringStrategyTraceDetection", &SynceditModuleSyncDlg::HitRButDeMuxRewiringStrategyTraceDetection);
  Hit(dialog, "CButDeMuxRewiringVerifyRewiring", &SynceditModuleSyncDlg::HitCButDeMuxRewiringVerifyRewiring);
  EXPECT_EQ("8", Label(dialog, "TAreaDeMuxRequiredTerminals"));
  EXPECT_EQ("9 (~00:01:04)", Label(dialog, "TAreaDeMuxEstimatedTime"));
  EXPECT_TRUE(Enabled(dialog, "PButOk"));
  OutputsOfStage(dialog, 1)->SelectElt(2, 1);  // 4 and 4... then 4 and 8
  OutputsOfStage(dialog, 2)->SelectElt(6, 1);
  Hit(dialog, "RButDeMuxRewiringStrategyTerminalRoundtrip", &SynceditModuleSyncDlg::HitRButDeMuxRewiringStrategyTerminalRoundtrip);
  Hit(dialog, "CButDeMuxRewiringVerifyRewiring", &SynceditModuleSyncDlg::HitCButDeMuxRewiringVerifyRewiring);
  EXPECT_EQ("16384 (~22:45:40)", Label(dialog, "TAreaDeMuxEstimatedTime"));
  OutputsOfStage(dialog, 1)->SelectElt(3, 1);  // 5 and 8
  EXPECT_EQ("Overflow!", Label(dialog, "TAreaDeMuxEstimatedTime"));
  EXPECT_FALSE(Enabled(dialog, "PButOk"));
  dialog.Terminate();
}

// Fast bit synchronisation needs no threshold, accuracy or polarity; rewiring off leaves the
// architecture alone.
TEST_F(ModuleSyncDlgTest, ControlsAreEnabledByTheChoices) {
  SyncSettings record = OneStageOfTwo();
  record.withAutoPhaseAlignment = 1;
  SynceditModuleSyncDlg dialog(&record, 0);
  dialog.Init();
  EXPECT_TRUE(Enabled(dialog, "CBoxPhaseAccuracy"));
  EXPECT_TRUE(Enabled(dialog, "CButWithAutoPhaseAlignment"));
  EXPECT_TRUE(Enabled(dialog, "CBoxDeMuxRewiringArchitectureStages"));
  Hit(dialog, "RButFastBitSync", &SynceditModuleSyncDlg::HitRButFastBitSync);
  for (const char* name : {"CBoxPhaseAccuracy", "CBoxBitErrorRateThreshold", "TArea1", "TArea2", "CButAutoPolaritySelect",
                           "CButWithAutoPhaseAlignment"})
    EXPECT_FALSE(Enabled(dialog, name)) << name;
  Hit(dialog, "RButAutoBitSync", &SynceditModuleSyncDlg::HitRButAutoBitSync);
  Hit(dialog, "CButWithAutoPhaseAlignment", &SynceditModuleSyncDlg::HitCButWithAutoPhaseAlignment);
  EXPECT_FALSE(Enabled(dialog, "CBoxPhaseAccuracy")) << "no phase alignment: no accuracy";
  EXPECT_TRUE(Enabled(dialog, "CBoxBitErrorRateThreshold"));
  Hit(dialog, "RButDeMuxRewiringStateOff", &SynceditModuleSyncDlg::HitRButDeMuxRewiringStateOff);
  EXPECT_FALSE(Enabled(dialog, "CBoxDeMuxRewiringArchitectureStages"));
  EXPECT_FALSE(Enabled(dialog, "SPanlDeMuxRewiringArchitectureOutputs"));
  dialog.Terminate();
}

// OK gives a caller's record the settings; without one it sends them to the instrument.
TEST_F(ModuleSyncDlgTest, OkFillsTheRecordOrSendsTheSettings) {
  SyncSettings record = OneStageOfTwo();
  {
    SynceditModuleSyncDlg dialog(&record, 0);
    dialog.Init();
    Hit(dialog, "RButAutoDelayAlign", &SynceditModuleSyncDlg::HitRButAutoDelayAlign);
    dynamic_cast<NDCBox*>(dialog.Wgt("CBoxBitErrorRateThreshold"))->SelectElt(4, 1);
    dialog.HitPButOk();
    dialog.Terminate();
  }
  EXPECT_EQ(2, record.syncMode);
  EXPECT_EQ(4, record.bitErrorRateThreshold);
  EXPECT_EQ(1u, record.deMuxStages);
  Mark();
  {
    SynceditModuleSyncDlg dialog(nullptr, 0);  // from the instrument
    dialog.Init();
    Hit(dialog, "RButAutoDelayAlign", &SynceditModuleSyncDlg::HitRButAutoDelayAlign);
    dialog.HitPButOk();
    dialog.Terminate();
  }
  EXPECT_EQ(1, CountInLog(":SGEN:GLOB:SYNC:SMOD DAL")) << LogSinceMark();
  ConditionList conditions;
  SyncSettings sent;
  ASSERT_EQ(0, SynceditModuleSyncDlg::LoadXferBuffer(sent, conditions)) << Messages(conditions);
  EXPECT_EQ(2, sent.syncMode);
}

TEST_F(ModuleSyncDlgTest, TheDialogIsDrawn) {
  SyncSettings record = OneStageOfTwo();
  record.deMuxStages = 2;
  record.deMuxOutputsPerStage[1] = 4;
  SynceditModuleSyncDlg dialog(&record, 0);
  dialog.Init();
  dialog.Show();
  NDEvent::ProcessPending();
  dialog.Redraw();
  ASSERT_EQ(2, dynamic_cast<NDSPanl*>(dialog.Wgt("SPanlDeMuxRewiringArchitectureOutputs"))->GetRowCount());
  EXPECT_EQ(2, OutputsOfStage(dialog, 2)->GetCurElt()) << "stage 2 shows 4 outputs";
  const display::Image image = dialog.GetSurface()->Grab();
  ASSERT_EQ(520, image.width);
  std::filesystem::create_directories(VyrBuildTreePath("gui-shots"));
  ASSERT_TRUE(display::WritePng(image, VyrBuildTreePath("gui-shots/panelcore_ModuleSyncDlg.png")));
  int differing = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) differing += image.At(x, y) != image.At(0, 0);
  EXPECT_GT(differing, 1000) << "the picture is not blank";
  dialog.Terminate();
}
