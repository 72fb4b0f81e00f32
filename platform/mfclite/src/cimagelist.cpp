// cimagelist.cpp - the image list over a bitmap resource's DIB section
#include "mfclite/cimagelist.h"

#include <cstdint>

#include "winlite/dib.h"

namespace mfclite {

namespace {

// The 24-bit pixel at (x, y from the top) of a DIB section, as 0x00RRGGBB.
long DibPixel(winlite::HBITMAP bitmap, int x, int y) {
  const winlite::BITMAPINFOHEADER* header = winlite::GetDIBHeader(bitmap);
  const auto* bits = static_cast<const std::uint8_t*>(winlite::GetDIBBits(bitmap));
  const int height = header->biHeight < 0 ? -header->biHeight : header->biHeight;
  const int row = header->biHeight > 0 ? height - 1 - y : y;
  const std::uint8_t* pixel = bits + row * ((header->biWidth * 3 + 3) & ~3) + x * 3;
  return static_cast<long>(pixel[2]) << 16 | static_cast<long>(pixel[1]) << 8 | pixel[0];
}

long RrGgBb(winlite::COLORREF colour) {
  return static_cast<long>(colour & 0xFF) << 16 | static_cast<long>(colour & 0xFF00) | static_cast<long>(colour >> 16 & 0xFF);
}

}  // namespace

bool CImageList::Create(int bitmapId, int width, int, winlite::COLORREF mask) {
  DeleteImageList();
  winlite::HBITMAP strip =
      winlite::LoadImage(nullptr, winlite::MAKEINTRESOURCE(bitmapId), winlite::IMAGE_BITMAP, 0, 0, winlite::LR_CREATEDIBSECTION);
  if (!strip) return false;
  const winlite::BITMAPINFOHEADER* header = winlite::GetDIBHeader(strip);
  if (!header || width <= 0 || header->biWidth < width) {
    winlite::DeleteObject(strip);
    return false;
  }
  strip_ = strip;
  mask_ = mask;
  width_ = width;
  height_ = header->biHeight < 0 ? -header->biHeight : header->biHeight;
  count_ = header->biWidth / width;
  return true;
}

bool CImageList::DeleteImageList() {
  if (!strip_) return false;
  winlite::DeleteObject(strip_);
  strip_ = nullptr;
  width_ = height_ = count_ = 0;
  return true;
}

long CImageList::GetPixel(int image, int x, int y) const {
  if (image < 0 || image >= count_ || x < 0 || x >= width_ || y < 0 || y >= height_) return -1;
  const long pixel = DibPixel(strip_, image * width_ + x, y);
  return pixel == RrGgBb(mask_) ? -1 : pixel;
}

bool CImageList::Draw(winlite::HDC dc, int image, winlite::POINT at, winlite::COLORREF background) const {
  if (image < 0 || image >= count_) return false;
  winlite::BITMAPINFO info;
  info.bmiHeader.biSize = sizeof(winlite::BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width_;
  info.bmiHeader.biHeight = height_;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  void* bits = nullptr;
  winlite::HBITMAP cell = winlite::CreateDIBSection(nullptr, &info, winlite::DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!cell) return false;
  const long shown = RrGgBb(background);
  auto* out = static_cast<std::uint8_t*>(bits);
  const int stride = (width_ * 3 + 3) & ~3;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const long pixel = GetPixel(image, x, y);
      const long colour = pixel < 0 ? shown : pixel;
      std::uint8_t* target = out + (height_ - 1 - y) * stride + x * 3;
      target[0] = static_cast<std::uint8_t>(colour & 0xFF);
      target[1] = static_cast<std::uint8_t>(colour >> 8 & 0xFF);
      target[2] = static_cast<std::uint8_t>(colour >> 16 & 0xFF);
    }
  }
  winlite::HDC memory = winlite::CreateCompatibleDC(dc);
  winlite::SelectObject(memory, cell);
  const bool drawn = winlite::BitBlt(dc, at.x, at.y, width_, height_, memory, 0, 0, winlite::SRCCOPY);
  winlite::DeleteDC(memory);
  winlite::DeleteObject(cell);
  return drawn;
}

}  // namespace mfclite
