// syscolorindex_test.cpp - system colours by their Windows index: the window, its text and the
// button face and the active caption as the classic look gives them, black for an index without a colour
#include <gtest/gtest.h>

#include "winlite/gdi.h"
#include "winlite/syscolorindex.h"

namespace {

TEST(SysColorIndexTest, AnIndexNamesTheClassicLooksColourAndAnUnknownOneIsBlack) {
  const struct {
    int index;
    winlite::SysColor colour;
  } cases[] = {{2, winlite::COLOR_ACTIVECAPTION}, {5, winlite::COLOR_WINDOW}, {8, winlite::COLOR_WINDOWTEXT},
               {15, winlite::COLOR_BTNFACE}};
  for (const auto& entry : cases)
    EXPECT_EQ(winlite::GetSysColorByIndex(entry.index), winlite::ColorRef(winlite::GetSysColor(entry.colour)))
        << entry.index;
  EXPECT_NE(winlite::GetSysColorByIndex(5), winlite::GetSysColorByIndex(8));
  // The caption colour that progress bars fill with is no black.
  EXPECT_NE(winlite::GetSysColorByIndex(2), 0u);
  EXPECT_EQ(winlite::GetSysColorByIndex(99), 0u);
  EXPECT_EQ(winlite::GetSysColorByIndex(-1), 0u);
}

}  // namespace
