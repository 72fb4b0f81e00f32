// pageitemmakers_test.cpp - the page controls' classes, styles and default heights, and the
// heights and styles a page gives instead
#include <gtest/gtest.h>

#include <string>

#include "qzframework/pages/qzPageItems.h"

namespace {

using namespace winlite;

TEST(PageItemMakersTest, EachControlHasItsClassStyleAndHeight) {
  const struct {
    DialogItem made;
    const char* className;
    const char* text;
    int id, x, y, cx, cy;
    DWORD style;
  } cases[] = {
      {QzCheckBox("Use Limit", 201, 5, 6, 110), WC_BUTTON, "Use Limit", 201, 5, 6, 110, 10, BS_AUTOCHECKBOX | WS_TABSTOP},
      {QzCheckBox("1", 202, 7, 8, 106, 14), WC_BUTTON, "1", 202, 7, 8, 106, 14, BS_AUTOCHECKBOX | WS_TABSTOP},
      {QzEditBox(203, 9, 10, 60), WC_EDIT, "", 203, 9, 10, 60, 12, WS_TABSTOP},
      {QzEditBox(204, 11, 12, 40, 14), WC_EDIT, "", 204, 11, 12, 40, 14, WS_TABSTOP},
      {QzRadioButton("Linear", 205, 13, 14, 90, true), WC_RADIOBUTTON, "Linear", 205, 13, 14, 90, 10,
       WS_TABSTOP | WS_GROUP},
      {QzRadioButton("dB", 206, 15, 16, 25, false), WC_RADIOBUTTON, "dB", 206, 15, 16, 25, 10, WS_TABSTOP},
      {QzRadioButton("Relative", 207, 17, 18, 87, false, 18), WC_RADIOBUTTON, "Relative", 207, 17, 18, 87, 18,
       WS_TABSTOP},
      {QzLabel("Limit:", 208, 19, 20, 70), WC_STATIC, "Limit:", 208, 19, 20, 70, 10, WS_GROUP},
      {QzLabel("Level:", -1, 21, 22, 90, 12, 0), WC_STATIC, "Level:", -1, 21, 22, 90, 12, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.made.className, c.className);
    EXPECT_EQ(c.made.text, c.text);
    EXPECT_EQ(c.made.id, c.id);
    EXPECT_EQ(c.made.x, c.x);
    EXPECT_EQ(c.made.y, c.y);
    EXPECT_EQ(c.made.cx, c.cx);
    EXPECT_EQ(c.made.cy, c.cy);
    EXPECT_EQ(c.made.style, c.style);
  }
}

}  // namespace
