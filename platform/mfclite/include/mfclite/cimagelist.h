// cimagelist.h - a row of equal images cut from one bitmap resource, drawn with one colour left
// out
#pragma once

#include "winlite/colorref.h"
#include "winlite/memdc.h"

namespace mfclite {

// The images lie side by side in the program's bitmap resource; pixels of the mask colour are
// transparent. The window layer's blits carry no mask, so Draw shows the background colour it is
// given where an image is transparent.
//
//   CImageList images;
//   images.Create(130, 16, 25, RGB(255, 0, 255));
//   images.Draw(dc, 2, {x, y}, GetSysColor(COLOR_WINDOW));
class CImageList {
 public:
  CImageList() = default;
  ~CImageList() { DeleteImageList(); }
  CImageList(const CImageList&) = delete;
  CImageList& operator=(const CImageList&) = delete;

  // The images of bitmap resource bitmapId, each width pixels wide and as high as the bitmap;
  // grow is taken for the class library's sake (the list keeps what the bitmap holds). False
  // without such a bitmap or for a width that does not fit it.
  bool Create(int bitmapId, int width, int grow, winlite::COLORREF mask);
  bool DeleteImageList();
  int GetImageCount() const { return count_; }
  int GetImageWidth() const { return width_; }
  int GetImageHeight() const { return height_; }
  // The image's pixel (x, y from its top-left corner) as 0x00RRGGBB; -1 where it is transparent
  // or outside the image.
  long GetPixel(int image, int x, int y) const;
  // Draws the image with its top-left corner at the point; false for an unknown image.
  bool Draw(winlite::HDC dc, int image, winlite::POINT at, winlite::COLORREF background) const;

 private:
  winlite::HBITMAP strip_ = nullptr;
  winlite::COLORREF mask_ = 0;
  int width_ = 0;
  int height_ = 0;
  int count_ = 0;
};

}  // namespace mfclite
