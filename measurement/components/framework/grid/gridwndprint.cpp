// gridwndprint.cpp - the grid window scaled for printing at another resolution, and widened
// further when its columns reach past the page
#include <algorithm>

#include "qzframework/grid/qzGridWndBase.h"
#include "winlite/memdc.h"
#include "winlite/window.h"

namespace {

// The new extent of an axis of the client area so that it prints at the target extent.
bool Rescale(int& low, int& high, int boundsExtent, int deviceDpi, int screenDpi) {
  const int extent = high - low;
  const int target = screenDpi ? int(double(deviceDpi) * extent / screenDpi) : 0;
  if (target == 0 || boundsExtent == target) return false;
  high = low + int(double(boundsExtent) * extent / target);
  return true;
}

}  // namespace

bool CqzGridWndBase::ScaleWindowForPrint(winlite::HDC reference, winlite::RECT& client, const winlite::RECT& bounds) {
  const winlite::HDC own = winlite::GetDC(m_hWnd);
  const int screenX = winlite::GetDeviceCaps(own, winlite::LOGPIXELSX);
  const int screenY = winlite::GetDeviceCaps(own, winlite::LOGPIXELSY);
  winlite::ReleaseDC(m_hWnd, own);
  const bool wider = Rescale(client.left, client.right, bounds.Width(),
                             winlite::GetDeviceCaps(reference, winlite::LOGPIXELSX), screenX);
  const bool taller = Rescale(client.top, client.bottom, bounds.Height(),
                              winlite::GetDeviceCaps(reference, winlite::LOGPIXELSY), screenY);
  if (!wider && !taller) return false;
  ResizeClient(client);
  return true;
}

int CqzGridWndBase::ColumnsRight(int right) const {
  for (int column : outputColumns_) right = std::max(right, GetHeaderCellRect(column).right);
  return right;
}

bool CqzGridWndBase::FitColumnsForPrint(winlite::RECT& client) {
  const int width = client.Width(), height = client.Height();
  if (width <= 0) return false;
  // A wider window may open the right pane and its splitter, moving the columns on: widened
  // again until the last one ends inside.
  bool resized = false;
  for (int pass = 0, right = ColumnsRight(client.right); pass < 4 && right > client.right;
       ++pass, right = ColumnsRight(client.right)) {
    // Both axes grow alike so that the grid keeps its proportions on the page; the printing
    // font shrinks by the same factor so that the titles and values still fit their cells.
    const double factor = double(right - client.left) / width;
    client.right = right;
    client.bottom = client.top + int(height * factor);
    printScale_ = 1.0 / factor;
    ResizeClient(client);
    resized = true;
  }
  return resized;
}

void CqzGridWndBase::ResizeClient(const winlite::RECT& client) {
  const winlite::RECT box = winlite::GetWindowRect(m_hWnd);
  winlite::MoveWindow(m_hWnd, {box.left, box.top, box.left + client.Width(), box.top + client.Height()});
}
