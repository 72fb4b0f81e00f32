// measureviewprint.cpp - a measurement printed on one page: its control's picture framed, the
// window's caption above it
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
  // The page's printers have no unprintable border: half an inch on every side leaves room
  // for the caption above the frame.
  const int marginX = winlite::GetDeviceCaps(dc, winlite::LOGPIXELSX) / 2;
  const int marginY = winlite::GetDeviceCaps(dc, winlite::LOGPIXELSY) / 2;
  const winlite::RECT bounds = {marginX, marginY, winlite::GetDeviceCaps(dc, winlite::HORZRES) - marginX,
                                winlite::GetDeviceCaps(dc, winlite::VERTRES) - marginY};
  // Nine points.
  const winlite::HFONT font =
      winlite::CreateFontA(-(winlite::GetDeviceCaps(dc, winlite::LOGPIXELSY) * 9 / 72), 0, 0, 0, winlite::FW_NORMAL,
                           0, 0, 0, winlite::ANSI_CHARSET, 0, 0, 0, 0, "Courier New");
  const winlite::HGDIOBJ oldFont = winlite::SelectObject(dc, font);
  winlite::TEXTMETRIC metrics;
  winlite::GetTextMetrics(dc, &metrics);
  const int lineHeight = metrics.tmHeight + metrics.tmExternalLeading;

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
