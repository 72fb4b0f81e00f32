// berwinpng_test.cpp - the bit-error-rate window after a run, drawn by Qt offscreen and saved as
// gui-shots/resultwin_berwin.png in the build tree
#include <gtest/gtest.h>

#include "berfixture.h"
#include "oikit/ndwidgets.h"
#include "panelcore/coresources.h"
#include "panelcore/statesources.h"
#include "windowpicture.h"

namespace {

class BerPng : public BerServerTest {
protected:
  display::Backend* KitBackend() override { return PictureBackend(); }
};

TEST_F(BerPng, TheWindowWithTheCountsOfARun) {
  AnalyzerPort("ECO", 12);
  ConditionList conditions;
  ASSERT_EQ(0, BerSvr::Instance().Init(conditions));
  OpenWindow();
  ASSERT_EQ(0, CoreSources::mRunStopDs->Run(conditions));
  bool counted = false;
  for (int round = 0; round < 1000 && !counted; ++round)
    counted = Send(":SGEN:PDAT1:FETC:ECO?").rfind("0.0000000000000e+00", 0) != 0;
  ASSERT_EQ(0, CoreSources::mRunStopDs->Stop(conditions));
  ASSERT_EQ(0, BerSvr::Instance().UpdateFromFW(1, conditions));
  // Eight rows of twelve with the scroll bar, all six columns, the counts in the cells.
  EXPECT_EQ(win->GetGrid()->GetVisibleRows(), 8);
  EXPECT_NE(CellText(0, 3), "0.000000e+00");
  EXPECT_GT(SaveWindowPicture(*win, "resultwin_berwin.png"), 3000);
}

}  // namespace
