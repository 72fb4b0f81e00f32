// measureviewprint.cpp - a measurement printed on one page: its control's picture framed, the
// window's caption above it
#include <algorithm>

#include "atllite/oleinplace.h"
#include "com/unknown.h"
#include "mdimeasurement/qzMeasureView.h"
#include "winlite/gdi.h"
#include "winlite/memdc.h"
#include "winlite/textout.h"
#include "winlite/window.h"

void CqzMeasureView::GetPrintName(std::string& name) {
  // The view sits in its frame's pane.
  const winlite::HWND frame = hwnd_ ? winlite::GetParent(winlite::GetParent(hwnd_)) : nullptr;
  name = frame ? winlite::GetWindowText(frame) : std::string();
}

void CqzMeasureView::GetPrintTitle(std::string& title) { GetPrintName(title); }

void CqzMeasureView::BeginPrinting(winlite::HDC, SqzPrintInfo* info) {
  info->printDialogData->nMinPage = 1;
  info->printDialogData->nMaxPage = 1;
}

void CqzMeasureView::PrintPage(winlite::HDC dc, SqzPrintInfo*) { PrintControl(dc); }

void CqzMeasureView::PrintControl(winlite::HDC dc) {
  IUnknown* control = m_controlWnd ? m_controlWnd->GetControlUnknown() : nullptr;
  com::ComPtr<IViewObject> picture;
  if (!control || FAILED(control->QueryInterface(IViewObject::Iid(), reinterpret_cast<void**>(picture.Receive()))))
    return;
  // Nine points.
  const winlite::HFONT font =
      winlite::CreateFontA(-(winlite::GetDeviceCaps(dc, winlite::LOGPIXELSY) * 9 / 72), 0, 0, 0, winlite::FW_NORMAL,
                           0, 0, 0, winlite::ANSI_CHARSET, 0, 0, 0, 0, "Courier New");
  const winlite::HGDIOBJ oldFont = winlite::SelectObject(dc, font);
  winlite::TEXTMETRIC metrics;
  winlite::GetTextMetrics(dc, &metrics);
  const int lineHeight = metrics.tmHeight + metrics.tmExternalLeading;
  // The printable area shrunk by the printer's unprintable border once more on every side; the
  // top leaves the caption's line above the frame inside the printable area even where the
  // printer has no border.
  const int offsetX = winlite::GetDeviceCaps(dc, winlite::PHYSICALOFFSETX);
  const int offsetY = winlite::GetDeviceCaps(dc, winlite::PHYSICALOFFSETY);
  const winlite::RECT bounds = {2 * offsetX, std::max(2 * offsetY, offsetY + lineHeight + 2),
                                winlite::GetDeviceCaps(dc, winlite::HORZRES) - 2 * offsetX,
                                winlite::GetDeviceCaps(dc, winlite::VERTRES) - 2 * offsetY};

  picture->Draw(DVASPECT_CONTENT, dc, dc, &bounds);
  // A frame two units wide around the picture.
  const display::Color black = display::Color::Rgb(0, 0, 0);
  winlite::FrameRect(dc, bounds, black);
  winlite::FrameRect(dc, {bounds.left + 1, bounds.top + 1, bounds.right - 1, bounds.bottom - 1}, black);
  std::string caption;
  GetPrintName(caption);
  winlite::ExtTextOut(dc, bounds.left, bounds.top - lineHeight - 2, 0, nullptr, caption);

  winlite::SelectObject(dc, oldFont);
  winlite::DeleteObject(font);
}
