// xpmreader_test.cpp - XPM rows to pixels, and the reasons of bad pictures
#include <gtest/gtest.h>

#include "display/image.h"

namespace {

TEST(XpmReader, ReadsColoursAndTransparency) {
  display::Image image;
  std::string error;
  int row = 0;
  ASSERT_TRUE(display::ReadXpm({"3 2 3 1", ". c None", "r c #ff0000", "g c #0F0", "r.g", "ggr"},
                               image, error, row))
      << error;
  EXPECT_EQ(3, image.width);
  EXPECT_EQ(2, image.height);
  EXPECT_EQ(0xffff0000u, image.At(0, 0));
  EXPECT_EQ(0u, image.At(1, 0));
  EXPECT_EQ(0xff00ff00u, image.At(2, 0));
  EXPECT_EQ(0xffff0000u, image.At(2, 1));
}

TEST(XpmReader, TwoCharactersPerPixel) {
  display::Image image;
  std::string error;
  int row = 0;
  ASSERT_TRUE(display::ReadXpm({"2 1 2 2", "aa c black", "bb c white", "bbaa"}, image, error, row));
  EXPECT_EQ(0xffffffffu, image.At(0, 0));
  EXPECT_EQ(0xff000000u, image.At(1, 0));
}

TEST(XpmReader, BadPicturesNameTheRowAndLeaveTheImage) {
  struct Case {
    std::vector<std::string> rows;
    int row;
    const char* reason;
  } cases[] = {
      {{}, 1, "no header"},
      {{"x y"}, 1, "header"},
      {{"2 1 1 1", ". c #000000"}, 2, "rows"},
      {{"2 1 1 1", ". q #000000", ".."}, 2, "colour row"},
      {{"2 1 1 1", ". c #00zz00", ".."}, 2, "colour row"},
      {{"2 1 1 1", ". c #000000", "."}, 3, "pixel row"},
      {{"2 1 1 1", ". c #000000", ".x"}, 3, "has no colour"},
  };
  for (const Case& c : cases) {
    display::Image image;
    image.width = 7;
    std::string error;
    int row = 0;
    EXPECT_FALSE(display::ReadXpm(c.rows, image, error, row));
    EXPECT_EQ(c.row, row) << error;
    EXPECT_NE(std::string::npos, error.find(c.reason)) << error;
    EXPECT_EQ(7, image.width);
  }
}

}  // namespace
