// splashwnd.cpp - the start-up picture in the middle of the screen while the program starts
#include "framework/qzSplashWnd.h"

#include <cstdlib>
#include <cstring>

#include "winlite/gdi.h"
#include "winlite/memdc.h"
#include "winlite/placement.h"
#include "winlite/window.h"

namespace {

constexpr char kClassName[] = "CSplashWnd";
constexpr char kCaption[] = "Velmora Tav Workbench";
constexpr winlite::DWORD kDialogFrame = 0x00400000;

winlite::LRESULT SplashProc(winlite::HWND hwnd, winlite::UINT message, winlite::WPARAM wParam, winlite::LPARAM lParam) {
  auto* splash = static_cast<CSplashWnd*>(winlite::GetWindowData(hwnd));
  if (message != winlite::WM_PAINT || splash == nullptr || splash->m_bitmap == nullptr)
    return winlite::DefWindowProc(hwnd, message, wParam, lParam);
  winlite::HDC dc = winlite::BeginPaint(hwnd);
  winlite::HPALETTE before = winlite::SelectPalette(dc, splash->m_palette, FALSE);
  winlite::RealizePalette(dc);
  winlite::HDC picture = winlite::CreateCompatibleDC(dc);
  winlite::SelectObject(picture, splash->m_bitmap);
  winlite::BITMAP size;
  winlite::GetObject(splash->m_bitmap, sizeof size, &size);
  winlite::BitBlt(dc, 0, 0, size.bmWidth, size.bmHeight, picture, 0, 0, winlite::SRCCOPY);
  winlite::DeleteDC(picture);
  winlite::SelectPalette(dc, before, FALSE);
  winlite::EndPaint(hwnd);
  return 0;
}

// The box of the given size in the middle of the first screen.
winlite::RECT Centred(int width, int height) {
  const winlite::RECT screen = winlite::GetFirstScreenRect({0, 0, width, height});
  const int left = screen.left + (screen.Width() - width) / 2;
  const int top = screen.top + (screen.Height() - height) / 2;
  return {left, top, left + width, top + height};
}

}  // namespace

bool LoadBitmapWithPalette(HINSTANCE module, int bitmapId, winlite::HBITMAP& bitmap,
                           winlite::HPALETTE& palette) {
  bitmap = winlite::LoadImage(module, winlite::MAKEINTRESOURCE(bitmapId), winlite::IMAGE_BITMAP, 0, 0,
                              winlite::LR_CREATEDIBSECTION);
  palette = nullptr;
  if (bitmap == nullptr) return false;
  winlite::HDC screen = winlite::CreateCompatibleDC(nullptr);
  winlite::SelectObject(screen, bitmap);
  winlite::RGBQUAD table[256];
  const winlite::UINT colours = winlite::GetDIBColorTable(screen, 0, 256, table);
  if (colours > 0) {
    // A palette record with room for every colour after its first entry.
    auto* record = static_cast<winlite::LOGPALETTE*>(
        std::calloc(1, sizeof(winlite::LOGPALETTE) + (colours - 1) * sizeof(winlite::PALETTEENTRY)));
    if (record) {
      record->palVersion = 0x300;
      record->palNumEntries = static_cast<WORD>(colours);
      for (winlite::UINT index = 0; index < colours; ++index)
        record->palPalEntry[index] = {table[index].rgbRed, table[index].rgbGreen, table[index].rgbBlue, 0};
      palette = winlite::CreatePalette(record);
      std::free(record);
      winlite::SelectPalette(screen, palette, FALSE);
      winlite::RealizePalette(screen);
    }
  }
  winlite::DeleteDC(screen);
  return true;
}

CSplashWnd::~CSplashWnd() {
  Hide();
  if (m_palette) winlite::DeleteObject(m_palette);
  if (m_bitmap) winlite::DeleteObject(m_bitmap);
}

bool CSplashWnd::Create(HINSTANCE module, int bitmapId, winlite::HWND parent) {
  (void)parent;  // the desktop: the window is centred on the screen either way
  if (module == nullptr) return false;
  winlite::HBITMAP bitmap = nullptr;
  winlite::HPALETTE palette = nullptr;
  if (!LoadBitmapWithPalette(module, bitmapId, bitmap, palette) || palette == nullptr) {
    if (bitmap) winlite::DeleteObject(bitmap);
    return false;
  }
  m_bitmap = bitmap;
  m_palette = palette;
  winlite::BITMAP size;
  winlite::GetObject(m_bitmap, sizeof size, &size);
  winlite::RegisterClass({kClassName, SplashProc});
  winlite::HWND hwnd = winlite::CreateWindow(kClassName, kCaption, winlite::WS_POPUP | kDialogFrame,
                                             Centred(size.bmWidth + kBorder, size.bmHeight + kBorder), nullptr, 0);
  if (hwnd == nullptr) return false;
  // The semibold form of the dialog font; without it the window goes again.
  font_ = winlite::CreateFont("Liberation Sans", 8, true);
  if (font_ == nullptr) {
    winlite::DestroyWindow(hwnd);
    return false;
  }
  winlite::SetWindowData(hwnd, this);
  return Attach(hwnd);
}

void CSplashWnd::Show(bool show) {
  if (!m_hWnd) return;
  ShowWindow(show ? winlite::SW_SHOW : winlite::SW_HIDE);
  winlite::UpdateWindow(m_hWnd);
}

void CSplashWnd::Hide() {
  if (!m_hWnd) return;
  ShowWindow(winlite::SW_HIDE);
  winlite::HWND hwnd = Detach();
  winlite::DestroyWindow(hwnd);
}

int CSplashWnd::AddText(const std::string& text) {
  if (text.empty()) return 0;
  lines_.push_back(text);
  values_.push_back(0);
  if (m_hWnd) {
    Invalidate();
    winlite::UpdateWindow(m_hWnd);
  }
  return static_cast<int>(lines_.size()) - 1;
}
