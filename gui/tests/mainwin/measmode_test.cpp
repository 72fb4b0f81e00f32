// measmode_test.cpp - the measurement mode window on the demonstration system: its layout per
// mode, its locking while the instrument runs, its fixed size and the commit before a run
#include <string>

#include "basetypes/conditionlist.h"
#include "mainwin/measmode.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndrlib.h"
#include "panelcore/classregistration.h"
#include "panelcore/coresources.h"
#include "panelcore/dte.h"
#include "panelcore/entrypoints.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/ndtools.h"
#include "panelcore/statesources.h"
#include "startupfixture.h"
#include "vyrbuildtree.h"

namespace {

class MeasModeTest : public StartUpTest {
protected:
  void SetUp() override {
    StartUpTest::SetUp();
    panelcore::RegisterClasses();
    ASSERT_EQ(1, NDRLib::LoadLibFile("panelcore", VyrBuildTreePath("data/panelcore.dat").c_str())) << NDRLib::LastError();
    StoreSet("use");
    StartUp();
    ASSERT_NE(0u, FrontdeskInst::GetAppHandle().length());
    SetMode("ECO");
    MeasconfMeasMode::Register();
    panelcore::RegisterWindows();
    window_ = dynamic_cast<MeasconfMeasMode*>(NDTools::CreateWinByName("measconf.MeasMode", nullptr, 0, nullptr));
    ASSERT_NE(nullptr, window_);
  }
  void TearDown() override {
    if (window_ != nullptr) {
      window_->Terminate();
      delete window_;
    }
    panelcore::UnregisterWindows();
    StartUpTest::TearDown();
  }
  // The mode set as another program would, then the GUI's source read again.
  void SetMode(const char* mode) {
    ConditionList conditions;
    Dstring answer;
    ASSERT_EQ(0, FrontdeskInst::Call(Cmd(":SGEN:GLOB:CONF:") + mode, answer, conditions))
        << (conditions.length() ? conditions[0].message.c_str() : "");
    ASSERT_EQ(0, Dte::UpdateDsByName(Cmd(":SGEN:GLOB:CONF"), conditions));
  }
  bool Visible(const char* path) const { return window_->GetNamedWgt(path)->IsVisible() != 0; }
  bool Enabled(const char* path) const { return window_->GetNamedWgt(path)->IsEnabled() != 0; }

  MeasconfMeasMode* window_ = nullptr;
};

TEST_F(MeasModeTest, EachModeWordArrangesThePanelsAndTheHeightAndTheUserCannotResize) {
  EXPECT_EQ(window_, MeasconfMeasMode::self);
  const struct {
    const char* mode;
    bool ber;
    bool compare;
    int height;
  } cases[] = {{"ECO", true, false, 2 * 120 + 76 - 10 - 100},
               {"CAPT", false, false, 120},
               {"ECAP", false, true, 2 * 120 + 32 - 10 - 100},
               {"CCAP", false, false, 120}};
  for (const auto& c : cases) {
    SetMode(c.mode);
    EXPECT_EQ(c.ber, Visible("PanelBERConfig")) << c.mode;
    EXPECT_EQ(c.compare, Visible("PanelCompareConfig")) << c.mode;
    EXPECT_EQ(c.height, window_->GetBox().ext.y) << c.mode;
  }
  NDRect16 proposed{{5, 50}, {600, 600}};
  window_->NfyConfiguring(proposed);
  EXPECT_EQ(window_->GetFixedBox().ext.x, proposed.ext.x);
  EXPECT_EQ(120, proposed.ext.y);
}

TEST_F(MeasModeTest, WhileTheInstrumentRunsOnlyThePlaceholderIsEnabled) {
  EXPECT_TRUE(Enabled("PanelAnalyzerMode.RButCapture"));  // no combined front end on the demo
  EXPECT_TRUE(Enabled("PanelBERConfig.RButFailedOnes"));
  EXPECT_FALSE(Enabled("RButDummy"));
  ConditionList conditions;
  ASSERT_EQ(0, panelcore::Run(conditions));
  EXPECT_NE(SysProg, CoreSources::mSystemStateDs->GetState());
  for (const char* path : {"PanelAnalyzerMode.RButCapture", "PanelAnalyzerMode.RButBER", "PanelBERConfig.RButAllFailures",
                           "PanelCompareConfig.STEdNumBits"})
    EXPECT_FALSE(Enabled(path)) << path;
  EXPECT_TRUE(Enabled("RButDummy"));
  ASSERT_EQ(0, panelcore::Stop(conditions));
  EXPECT_TRUE(Enabled("PanelAnalyzerMode.RButBER"));
  EXPECT_FALSE(Enabled("RButDummy"));
}

TEST_F(MeasModeTest, BeforeARunTheCompareButtonTakesTheFocusAndWithoutTheWindowNothingHappens) {
  SetMode("ECAP");
  auto* compare = dynamic_cast<NDCBut*>(window_->GetNamedWgt("PanelAnalyzerMode.RButCompare"));
  ASSERT_EQ(1, compare->GetState());
  ConditionList conditions;
  EXPECT_EQ(0, MeasconfMeasMode::UpdateBeforeRun(conditions));
  EXPECT_EQ(1, compare->HasFocus());
  window_->Terminate();
  delete window_;
  window_ = nullptr;
  EXPECT_EQ(nullptr, MeasconfMeasMode::self);
  EXPECT_EQ(0, MeasconfMeasMode::UpdateBeforeRun(conditions));
}

}  // namespace
