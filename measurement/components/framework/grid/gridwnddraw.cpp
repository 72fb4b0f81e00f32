// gridwnddraw.cpp - the whole grid drawn into a printer or metafile: the reference device, the
// printing font, the rows' cells, the frame and the rules under the rows
#include <algorithm>

#include "atllite/atldrawinfo.h"
#include "qzcommon/qzLogger.h"
#include "qzframework/grid/IqzGridRow.h"
#include "qzframework/grid/qzGridPrint.h"
#include "qzframework/grid/qzGridWndBase.h"
#include "winlite/gdi.h"
#include "winlite/memdc.h"
#include "winlite/window.h"

namespace {

const display::Color kRuleBlack = display::Color::Rgb(0, 0, 0);

bool IsMetafile(winlite::HDC dc) { return winlite::GetDeviceCaps(dc, winlite::TECHNOLOGY) == winlite::DT_METAFILE; }

// The screen's context while a drawing needs it.
class ScreenDC {
public:
  ScreenDC() : dc_(winlite::GetDC(nullptr)) {}
  ~ScreenDC() { winlite::ReleaseDC(nullptr, dc_); }
  ScreenDC(const ScreenDC&) = delete;
  ScreenDC& operator=(const ScreenDC&) = delete;
  winlite::HDC Get() const { return dc_; }

private:
  winlite::HDC dc_;
};

}  // namespace

winlite::HFONT CqzGridWndBase::PrintFont(winlite::HFONT face, winlite::HDC reference) const {
  const char* name = nullptr;
  if (!winlite::GetFontRequest(face, nullptr, &name)) name = "MS Sans Serif";
  const int full = winlite::MulDiv(printFontSize_, winlite::GetDeviceCaps(reference, winlite::LOGPIXELSY), 72);
  const int height = -std::max(1, int(full * printScale_ + 0.5));
  return winlite::CreateFontA(height, 0, 0, 0, winlite::FW_NORMAL, 0, 0, 0, winlite::ANSI_CHARSET, 0, 0, 0, 0, name);
}

HRESULT CqzGridWndBase::DrawGrid(const atllite::ATL_DRAWINFO* drawInfo) {
  if (!drawInfo || !drawInfo->hdcDraw || !drawInfo->prcBounds) return E_POINTER;
  const winlite::RECT saved = GetClientRect();
  winlite::RECT client = saved;
  const winlite::RECT bounds = *drawInfo->prcBounds;
  ScreenDC screen;
  winlite::HDC reference = drawInfo->hdcDraw;
  if (drawInfo->hicTargetDev)
    reference = IsMetafile(drawInfo->hicTargetDev) ? screen.Get() : drawInfo->hicTargetDev;
  else if (IsMetafile(drawInfo->hdcDraw))
    reference = screen.Get();
  if (winlite::MulDiv(8, winlite::GetDeviceCaps(reference, winlite::LOGPIXELSY), 72) == 0) return E_FAIL;
  HRESULT result = S_OK;
  bool scaled = false;
  try {
    scaled = ScaleWindowForPrint(reference, client, bounds);
    // A printed page holds every column; a metafile or a bitmap is the window's picture as it shows.
    if (winlite::GetDeviceCaps(reference, winlite::TECHNOLOGY) == winlite::DT_RASPRINTER)
      scaled = FitColumnsForPrint(client) || scaled;
    DrawGrid(drawInfo->hdcDraw, reference, client, bounds);
  } catch (...) {
    Logger().Log(9, "DrawGrid() failed - exception caught");
    result = E_FAIL;
  }
  printScale_ = 1.0;
  if (scaled) ResizeClient(saved);
  return result;
}

bool CqzGridWndBase::DrawGrid(winlite::HDC dc, winlite::HDC reference, const winlite::RECT& client,
                              const winlite::RECT& bounds) {
  const winlite::HFONT font = PrintFont(cellFont_, reference);
  const winlite::HGDIOBJ previous = winlite::SelectObject(dc, font);
  try {
    for (int row = 0; row < GetRowCount(); ++row)
      if (IqzGridRow* line = GetRow(row)) line->PrintRow(dc, reference, client, bounds, outputColumns_);
    DrawHeader(dc, reference, client, bounds, outputColumns_);
    const int right = bounds.right - 1, bottom = bounds.bottom - 1;
    winlite::DrawLine(dc, {bounds.left, bounds.top}, {right, bounds.top}, kRuleBlack);
    winlite::DrawLine(dc, {right, bounds.top}, {right, bottom}, kRuleBlack);
    winlite::DrawLine(dc, {bounds.left, bottom}, {right, bottom}, kRuleBlack);
    DrawRowRules(dc, reference, client, bounds);
  } catch (...) {
    Logger().Log(9, "DrawGrid() failed - exception caught");
  }
  if (previous) winlite::SelectObject(dc, previous);
  winlite::DeleteObject(font);
  return true;
}

bool CqzGridWndBase::DrawRowRules(winlite::HDC dc, winlite::HDC, const winlite::RECT& client,
                                  const winlite::RECT& bounds) {
  const int rows = GetRowCount();
  if (rows == 0) return true;
  const int baseHeight = GetRowRect(0).Height();
  for (int row = 0; row < rows; ++row) {
    winlite::RECT box = GetRowRect(row);
    if (box.Width() <= 0 || box.Height() <= 0) continue;
    if (box.bottom >= client.bottom || box.Height() <= 1) break;
    box.bottom = box.top + std::max(box.Height(), baseHeight);
    NqzGridPrint::MapRect(client, bounds, box);
    winlite::DrawLine(dc, {bounds.left, box.bottom}, {bounds.right - 1, box.bottom}, kRuleBlack);
  }
  return true;
}
