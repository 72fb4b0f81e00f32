// gridwndheader.cpp - the printed header row: cells cut at the client's edges and at the
// splitter, their colours as the device prints them, wrapped titles and the column rules
#include <vector>

#include "qzcommon/qzLogger.h"
#include "qzframework/grid/qzGridPrint.h"
#include "qzframework/grid/qzGridWndBase.h"
#include "winlite/colorref.h"
#include "winlite/gdi.h"
#include "winlite/memdc.h"
#include "winlite/textout.h"

namespace {

const display::Color kHeaderBlack = display::Color::Rgb(0, 0, 0);

// Cuts a mapped header cell of a left-pane or right-pane column at the splitter, its title
// then left-aligned; false when the splitter hides the cell.
bool CutAtSplitter(winlite::RECT& cell, int& align, bool leftPane, const winlite::RECT& splitter) {
  if (leftPane) {
    if (cell.left > splitter.left) return false;
    if (cell.right > splitter.left) cell.right = splitter.left, align = 0;
  } else {
    if (cell.right <= splitter.right) return false;
    if (cell.left < splitter.right) cell.left = splitter.right, align = 0;
  }
  return true;
}

}  // namespace

bool CqzGridWndBase::DrawHeader(winlite::HDC dc, winlite::HDC reference, const winlite::RECT& client,
                                const winlite::RECT& bounds, const std::vector<int>& columns) {
  winlite::TEXTMETRIC metrics;
  if (!winlite::GetTextMetrics(reference, &metrics)) return false;
  const winlite::HFONT font = PrintFont(GetFont(), reference);
  const winlite::HGDIOBJ previous = winlite::SelectObject(dc, font);
  bool drawn = true;
  try {
    winlite::RECT first = GetHeaderCellRect(0);
    NqzGridPrint::MapRect(client, bounds, first);
    const int headerTop = first.top;
    const int locked = GetLockedColumns();
    // Without a right pane (an empty splitter rectangle) one pane shows every column: no
    // splitter to draw and none to cut the columns at.
    winlite::RECT splitter = GetSplitterRect();
    const bool split = splitter.Width() > 0;
    NqzGridPrint::MapRect(client, bounds, splitter);
    if (split) winlite::FillRect(dc, {splitter.left, headerTop, splitter.right, bounds.bottom}, kHeaderBlack);
    const CqzPrintColorMap colours(reference);
    const std::vector<sfttree::Column> records = GetColumns();
    for (int k : columns) {
      if (k < 0 || k >= int(records.size())) continue;
      const sfttree::Column& record = records[std::size_t(k)];
      winlite::RECT cell = GetHeaderCellRect(k);
      int align = record.align;
      if (cell.left >= client.right) break;
      if (cell.right > client.right) {
        cell.right = client.right;
      } else {
        if (cell.right <= client.left) continue;
        if (cell.left < client.left) cell.left = client.left, align = 0;
      }
      NqzGridPrint::MapRect(client, bounds, cell);
      if (split && !CutAtSplitter(cell, align, k < locked, splitter)) continue;
      const winlite::COLORREF back = record.headerBack == sfttree::kDefaultColour ? NqzGridPrint::kButtonFaceColour : record.headerBack;
      winlite::FillRect(dc, cell, winlite::DisplayColor(colours.Map(back)));
      winlite::FrameRect(dc, cell, kHeaderBlack);
      if (!record.title.empty()) {
        const winlite::COLORREF text =
            record.headerText == sfttree::kDefaultColour ? winlite::RGB(0, 0, 0) : colours.Map(record.headerText);
        const winlite::COLORREF before = winlite::SetTextColor(dc, text);
        NqzGridPrint::DrawTextWrapped(dc, reference, record.title, record.title.size(), cell, align);
        winlite::SetTextColor(dc, before);
      }
      winlite::DrawLine(dc, {cell.left, cell.top}, {cell.left, bounds.bottom - 1}, kHeaderBlack);
      winlite::DrawLine(dc, {cell.right, cell.top}, {cell.right, bounds.bottom - 1}, kHeaderBlack);
    }
    winlite::DrawLine(dc, {bounds.left, first.bottom}, {bounds.right - 1, first.bottom}, kHeaderBlack);
  } catch (...) {
    Logger().Log(9, "DrawHeader() failed - exception caught");
    drawn = false;
  }
  if (previous) winlite::SelectObject(dc, previous);
  winlite::DeleteObject(font);
  return drawn;
}
