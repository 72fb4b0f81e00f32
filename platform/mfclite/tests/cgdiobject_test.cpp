// cgdiobject_test.cpp - bitmap and palette wrappers own their handles
#include <gtest/gtest.h>

#include "mfclite/cgdiobject.h"

namespace {

TEST(GdiObjects, TheBitmapWrapperOwnsWhatItIsGiven) {
  // A made-up module value: the resource is added and loaded under the same one.
  auto* module = reinterpret_cast<HINSTANCE>(std::uintptr_t(0x6000));
  winlite::AddBitmapResource(module, 1, winlite::BitmapFileBytes(3, 2, 24, {}, [](int, int) { return 0u; }));
  mfclite::CBitmap bitmap;
  EXPECT_FALSE(bitmap.Attach(nullptr));
  winlite::BITMAP info;
  // With nothing attached the result is 0; with a bitmap it is the size of the structure filled
  // in.
  EXPECT_EQ(bitmap.GetBitmap(&info), 0);
  ASSERT_TRUE(bitmap.Attach(winlite::LoadImage(module, winlite::MAKEINTRESOURCE(1), winlite::IMAGE_BITMAP, 0, 0, 0)));
  EXPECT_EQ(bitmap.GetBitmap(&info), int(sizeof info));
  EXPECT_EQ(info.bmWidth, 3);
  // Detach gives the handle up without destroying it, so DeleteObject has nothing to delete and
  // the same handle can be attached again.
  winlite::HBITMAP handle = bitmap.Detach();
  EXPECT_EQ(bitmap.GetSafeHandle(), nullptr);
  EXPECT_FALSE(bitmap.DeleteObject());
  ASSERT_TRUE(bitmap.Attach(handle));
  EXPECT_TRUE(bitmap.DeleteObject());
  // Asking by the raw handle shows that the bitmap itself was destroyed, not just forgotten by the
  // wrapper.
  EXPECT_EQ(winlite::GetObject(handle, sizeof info, &info), 0);
}

TEST(GdiObjects, ThePaletteWrapperMakesAndDeletesItsPalette) {
  mfclite::CPalette palette;
  EXPECT_EQ(palette.GetEntryCount(), 0);
  ASSERT_TRUE(palette.CreateHalftonePalette(nullptr));
  EXPECT_EQ(palette.GetEntryCount(), 256);
  winlite::LOGPALETTE one;
  one.palNumEntries = 1;
  // Creating over a palette already held succeeds and replaces it: the count goes from 256 to 1.
  ASSERT_TRUE(palette.CreatePalette(&one));
  EXPECT_EQ(palette.GetEntryCount(), 1);
  EXPECT_TRUE(palette.DeleteObject());
  EXPECT_FALSE(palette.DeleteObject());
}

}  // namespace
