// deskew_test.cpp - the deskew window's connector entries and its panel's construction, scroll
// routing and row removal, the panel built by the kit from window layouts
#include <memory>
#include <string>

#include "oikit/ndscroll.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndwidgets.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/vyrparfield.h"
#include "segments/cconndata.h"
#include "segments/deskewpan.h"
#include "widgetwindow.h"

namespace {

class ConnectorEntries : public ::testing::Test {
protected:
  void SetUp() override { FrontdeskInst::SetAppHandle("7"); }
  void TearDown() override { FrontdeskInst::SetAppHandle(""); }
};

TEST_F(ConnectorEntries, KindLabelAndAddressFollowTheArguments) {
  struct Case {
    unsigned clockGroup, module, connector;
    const char* name;
    const char* frontend;
    int generator;
    int kind;
    const char* label;
    const char* baseName;
  } cases[] = {
      {1, 2, 3, "0102003", "\"FE1\"", 1, 1, "C1 M2 C3", ":7:CGR1:MOD2:CONN3"},
      {12, 10, 100, "1210100", "\"FE1\"", 5, 1, "C12 M10 C100", ":7:CGR12:MOD10:CONN100"},
      {1, 2, 3, "0102003", "\"FE1\"", 0, 2, "C1 M2 C3", ":7:CGR1:MOD2:CONN3"},
      {1, 2, 3, "0102003", "\"\"", 1, 0, "C1 M2 C3", ":7:CGR1:MOD2:CONN3"},
      {1, 2, 3, "0102003", "\"\"", 0, 0, "C1 M2 C3", ":7:CGR1:MOD2:CONN3"},
      // The label comes from the name, not from the numbers.
      {4, 5, 6, "0102003", "\"FE1\"", 1, 1, "C1 M2 C3", ":7:CGR4:MOD5:CONN6"},
      // A name that does not start with seven digits is labelled from the numbers.
      {4, 5, 6, "01x2003", "\"FE1\"", 1, 1, "C4 M5 C6", ":7:CGR4:MOD5:CONN6"},
      {4, 5, 6, "", "\"FE1\"", 1, 1, "C4 M5 C6", ":7:CGR4:MOD5:CONN6"},
      {4, 5, 6, "010200", "\"FE1\"", 1, 1, "C4 M5 C6", ":7:CGR4:MOD5:CONN6"},
  };
  for (const Case& c : cases) {
    const CConnData entry(std::uint16_t(c.clockGroup), std::uint16_t(c.module), std::uint16_t(c.connector), c.name,
                          c.frontend, 2, 9, 1, c.generator);
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.kind, entry.mKind);
    EXPECT_STREQ(c.label, entry.GetConnLabel().c_str());
    EXPECT_STREQ(c.baseName, entry.GetDsBaseName().c_str());
    EXPECT_STREQ(c.frontend, entry.GetFrontend().c_str()) << "kept as received, quotes included";
    EXPECT_EQ(c.clockGroup, entry.mClockGroup);
    EXPECT_EQ(c.module, entry.mModule);
    EXPECT_EQ(c.connector, entry.mConnector);
    EXPECT_EQ(2, entry.mFrame);
    EXPECT_EQ(9, entry.mSlot);
    EXPECT_EQ(1, entry.mTerminalConnected);
    EXPECT_EQ(c.generator, entry.mGenerator);
  }
}

TEST_F(ConnectorEntries, AnEntryIsEqualOnlyToItself) {
  const CConnData a(1, 2, 3, "0102003", "\"FE1\"", 0, 4, 0, 1);
  const CConnData b(1, 2, 3, "0102003", "\"FE1\"", 0, 4, 0, 1);
  EXPECT_TRUE(a.isEqual(&a));
  EXPECT_FALSE(a.isEqual(&b));
  EXPECT_FALSE(b.isEqual(&a));
}

class DeskewPanel : public WidgetWindowTest {
protected:
  void SetUp() override {
    WidgetWindowTest::SetUp();
    ASSERT_EQ(1, NDRLib::LoadLibText("deskewtest", R"(module deskewtest
window Scrolling NDWin {
  box 0 0 300 200
  panel Pan DeskewPan {
    box 0 0 300 200
    widget SbScroll NDSb {
      box 280 0 16 200
    }
  }
}
window Still NDWin {
  box 0 0 300 200
  panel Pan DeskewPan {
    box 0 0 300 200
  }
}
)", "deskewtest")) << NDRLib::LastError();
  }
  // Gives the panel rows of widgets as the deskew window builds them.
  static void BuildRows(DeskewPan& pan, int rows) {
    for (int i = 0; i < rows; ++i) {
      pan.mLabelAreas.push_back(new NDTArea());
      pan.mDelayFields.push_back(new VyrParEd());
      pan.mMeasureButtons.push_back(new NDCBut());
      for (NDWgt* w : {static_cast<NDWgt*>(pan.mLabelAreas.back()), static_cast<NDWgt*>(pan.mDelayFields.back()),
                       static_cast<NDWgt*>(pan.mMeasureButtons.back())})
        pan.AddWgtAtIndex(w, pan.GetWgtCount());
    }
    pan.mEntryCount = pan.mVisibleRows = pan.mRowsBuilt = std::uint16_t(rows);
  }
};

TEST_F(DeskewPanel, ConstructedFromALayoutItStartsEmptyAtEntryZeroInCableDelayAdjustment) {
  for (const char* name : {"Scrolling", "Still"}) {
    NDWin window("deskewtest", name);
    auto* pan = dynamic_cast<DeskewPan*>(window.GetNamedWgt("Pan"));
    ASSERT_NE(nullptr, pan) << name;
    EXPECT_EQ(std::string(name) == "Scrolling", pan->mScrollBar != nullptr) << name;
    EXPECT_EQ(1, pan->mAdjustMode);
    EXPECT_EQ(0, pan->mFirstEntryShown);
    EXPECT_EQ(0, pan->mRowsBuilt);
    EXPECT_TRUE(pan->mLabelAreas.empty() && pan->mDelayFields.empty() && pan->mMeasureButtons.empty());
    EXPECT_EQ(0, pan->mLastBox.ext.x);
    pan->DestroyCompWidgets();  // never built: nothing happens
    EXPECT_EQ(pan->mScrollBar ? 1 : 0, pan->GetWgtCount());
  }
}

TEST_F(DeskewPanel, TheScrollBarProposesTheFirstEntryShown) {
  NDWin window("deskewtest", "Scrolling");
  auto* pan = dynamic_cast<DeskewPan*>(window.GetNamedWgt("Pan"));
  ASSERT_NE(nullptr, pan);
  NDSbInfo info;
  info.max = 20;
  info.thumb = 5;
  pan->mScrollBar->SetInfo(info);
  pan->mScrollBar->SetPos(7, 1);
  EXPECT_EQ(7, pan->mFirstEntryShown);
}

TEST_F(DeskewPanel, RemovingRowsDeletesEveryRowWidgetOnceAndKeepsTheRest) {
  NDWin window("deskewtest", "Scrolling");
  window.Init();
  auto* pan = dynamic_cast<DeskewPan*>(window.GetNamedWgt("Pan"));
  ASSERT_NE(nullptr, pan);
  BuildRows(*pan, 3);
  EXPECT_EQ(13, pan->GetWgtCount()) << "per row: label, field with its unit label, button";
  pan->DestroyCompWidgets();
  EXPECT_EQ(1, pan->GetWgtCount()) << "only the scroll bar stays";
  EXPECT_EQ(pan->mScrollBar, pan->GetNamedWgt("SbScroll"));
  EXPECT_EQ(0, pan->mRowsBuilt);
  EXPECT_TRUE(pan->mLabelAreas.empty() && pan->mDelayFields.empty() && pan->mMeasureButtons.empty());
  pan->DestroyCompWidgets();  // twice in a row: nothing the second time
  EXPECT_EQ(1, pan->GetWgtCount());

  // The end notification removes the rows before the kit's own end.
  BuildRows(*pan, 2);
  window.Terminate();
  EXPECT_EQ(0, pan->mRowsBuilt);
  EXPECT_EQ(1, pan->GetWgtCount());
}

}  // namespace
