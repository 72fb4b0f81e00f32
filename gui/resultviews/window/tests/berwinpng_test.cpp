// berwinpng_test.cpp - the bit-error-rate window after a run, drawn by Qt offscreen and saved as
// gui-shots/resultwin_berwin.png in the build tree
#include <gtest/gtest.h>

#include "berfixture.h"
#include "oikit/ndwidgets.h"
#include "windowpicture.h"

namespace {

class BerPng : public BerServerTest {
protected:
  display::Backend* KitBackend() override { return PictureBackend(); }
};

TEST_F(BerPng, TheWindowWithTheCountsOfARun) {
  ASSERT_NO_FATAL_FAILURE(WindowAfterARun(12));
  // Eight rows of twelve with the scroll bar, all six columns, the counts in the cells.
  EXPECT_EQ(win->GetGrid()->GetVisibleRows(), 8);
  EXPECT_NE(CellText(0, 3), "0.000000e+00");
  EXPECT_GT(SaveWindowPicture(*win, "resultwin_berwin.png"), 3000);
}

}  // namespace
