// qzDib.cpp - loading, palette and the two ways of drawing a DIB section
#include "qzframework/grid/qzDib.h"

#include <cstdint>
#include <vector>

#include "gl/drawdib.h"

namespace {

constexpr int kMaxColours = 256;

}  // namespace

CqzDib::~CqzDib() { DeleteObject(); }

bool CqzDib::Load(const char* path) {
  return Attach(winlite::LoadImage(nullptr, path, winlite::IMAGE_BITMAP, 0, 0,
                                   winlite::LR_CREATEDIBSECTION | winlite::LR_DEFAULTSIZE | winlite::LR_LOADFROMFILE));
}

bool CqzDib::LoadBitmap(HINSTANCE module, const char* name) {
  return Attach(winlite::LoadImage(module, name, winlite::IMAGE_BITMAP, 0, 0,
                                   winlite::LR_CREATEDIBSECTION | winlite::LR_DEFAULTSIZE));
}

bool CqzDib::Attach(winlite::HBITMAP bitmap) {
  if (!CBitmap::Attach(bitmap)) return false;
  info_ = {};
  if (!winlite::GetObject(bitmap, sizeof info_, &info_)) return false;
  palette_.DeleteObject();
  std::vector<winlite::RGBQUAD> colours(kMaxColours);
  const int count = GetColorTable(colours.data(), kMaxColours);
  if (count <= 0) return palette_.CreateHalftonePalette(nullptr);
  // A LOGPALETTE with count entries.
  std::vector<std::uint8_t> storage(sizeof(winlite::LOGPALETTE) + sizeof(winlite::PALETTEENTRY) * std::size_t(count));
  auto* logical = reinterpret_cast<winlite::LOGPALETTE*>(storage.data());
  logical->palVersion = 0x300;
  logical->palNumEntries = std::uint16_t(count);
  for (int i = 0; i < count; ++i)
    logical->palPalEntry[i] = {colours[std::size_t(i)].rgbRed, colours[std::size_t(i)].rgbGreen,
                               colours[std::size_t(i)].rgbBlue, 0};
  return palette_.CreatePalette(logical);
}

winlite::POINT CqzDib::GetSize() const {
  winlite::BITMAP info{};
  if (!m_hObject || !winlite::GetObject(m_hObject, sizeof info, &info)) return {0, 0};
  return {int(info.bmWidth), int(info.bmHeight)};
}

int CqzDib::GetColorTable(winlite::RGBQUAD* table, int count) const {
  winlite::HDC memory = winlite::CreateCompatibleDC(nullptr);
  winlite::HGDIOBJ previous = winlite::SelectObject(memory, m_hObject);
  const int read = int(winlite::GetDIBColorTable(memory, 0, winlite::UINT(count), table));
  winlite::SelectObject(memory, previous);
  winlite::DeleteDC(memory);
  return read;
}

bool CqzDib::Draw(winlite::HDC dc, const winlite::RECT* dst, const winlite::RECT* src, bool useDrawDib,
                  mfclite::CPalette* palette, bool foreground) {
  if (!m_hObject) return false;
  winlite::HPALETTE chosen = palette ? palette->GetSafeHandle() : palette_.GetSafeHandle();
  winlite::HPALETTE previous = winlite::SelectPalette(dc, chosen, !foreground);
  winlite::RealizePalette(dc);
  bool drawn;
  if (useDrawDib) {
    const winlite::RECT source = src ? *src : winlite::RECT{0, 0, -1, -1};
    drawn = DrawWithDrawDib(dc, dst ? *dst : source, source, foreground);
  } else {
    const winlite::RECT source = src ? *src : winlite::RECT{0, 0, int(info_.bmWidth), int(info_.bmHeight)};
    drawn = DrawWithBlits(dc, dst ? *dst : source, source);
  }
  if (previous) winlite::SelectPalette(dc, previous, TRUE);
  return drawn;
}

bool CqzDib::DrawWithDrawDib(winlite::HDC dc, winlite::RECT dst, winlite::RECT src, bool foreground) {
  if (!drawDib_) drawDib_ = gl::DrawDibOpen();
  winlite::DIBSECTION section{};
  if (winlite::GetObject(m_hObject, sizeof section, &section) != int(sizeof section)) return false;
  winlite::BITMAPINFO256 info{};
  info.bmiHeader = section.dsBmih;
  GetColorTable(info.bmiColors, kMaxColours);
  return gl::DrawDibDraw(drawDib_, dc, dst.left, dst.top, dst.Width(), dst.Height(), &info.bmiHeader,
                         section.dsBm.bmBits, src.left, src.top, src.Width(), src.Height(),
                         foreground ? 0 : gl::DDF_BACKGROUNDPAL);
}

bool CqzDib::DrawWithBlits(winlite::HDC dc, winlite::RECT dst, winlite::RECT src) {
  // A metafile records no memory context of its own: the bitmap comes from the screen's.
  const bool metafile = winlite::GetDeviceCaps(dc, winlite::TECHNOLOGY) == winlite::DT_METAFILE;
  winlite::HDC memory = winlite::CreateCompatibleDC(metafile ? nullptr : dc);
  winlite::HGDIOBJ previous = winlite::SelectObject(memory, m_hObject);
  bool drawn;
  if (dst.Width() == src.Width() && dst.Height() == src.Height()) {
    drawn = winlite::BitBlt(dc, dst.left, dst.top, dst.Width(), dst.Height(), memory, src.left, src.top,
                            winlite::SRCCOPY);
  } else {
    winlite::SetStretchBltMode(dc, winlite::COLORONCOLOR);
    drawn = winlite::StretchBlt(dc, dst.left, dst.top, dst.Width(), dst.Height(), memory, src.left, src.top,
                                src.Width(), src.Height(), winlite::SRCCOPY);
  }
  winlite::SelectObject(memory, previous);
  winlite::DeleteDC(memory);
  return drawn;
}

bool CqzDib::DeleteObject() {
  palette_.DeleteObject();
  if (drawDib_) gl::DrawDibClose(drawDib_);
  drawDib_ = nullptr;
  info_ = {};
  return CBitmap::DeleteObject();
}
