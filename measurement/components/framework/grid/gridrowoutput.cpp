// gridrowoutput.cpp - a results-grid row written as a text line, as an HTML table row and onto
// a printed page
#include <algorithm>
#include <string>
#include <vector>

#include "qzcommon/qzLogger.h"
#include "qzframework/grid/qzDib.h"
#include "qzframework/grid/qzGridCopy.h"
#include "qzframework/grid/qzGridPrint.h"
#include "qzframework/grid/qzGridRowBase.h"
#include "qzframework/grid/qzGridWndBase.h"
#include "qzframework/persist/qzControlPersist.h"
#include "sfttree/cells.h"
#include "winlite/colorref.h"
#include "winlite/gdi.h"
#include "winlite/memdc.h"
#include "winlite/textout.h"

namespace {

// A grid row is written out in three forms: delimited text, an HTML table row and a printed line
// of cells. All three walk the caller's column list in its order and read the cells through the
// row's own getters. The text and HTML forms append to a caller's string and cut it back on
// failure, while printing logs a failure and goes on with what remains. Printing passes from the
// row to its cells and from there to the bitmap and the text.
constexpr int kBlanksPerLevel = 3;

// A box that can be printed above the client's bottom: not empty, starting above the bottom,
// at least 2 pixels wide, with a text area wider than 1 pixel.
bool Printable(const winlite::RECT& box, const winlite::RECT& text, const winlite::RECT& client) {
  return box.Width() > 0 && box.Height() > 0 && box.top < client.bottom && box.Width() >= 2 && text.Width() > 1;
}

// kCellDefault marks a cell without a colour of its own, which must be replaced before the value
// is used as a colour.
winlite::COLORREF OrDefault(winlite::DWORD colour, winlite::COLORREF fallback) {
  return colour == sfttree::kCellDefault ? fallback : colour;
}

std::string Repeated(const char* piece, int count) {
  std::string out;
  for (int k = 0; k < count; ++k) out += piece;
  return out;
}

}  // namespace

bool CqzGridRowBase::AppendText(std::string& line, const char* delimiter, const std::vector<int>& columns) {
  const std::size_t before = line.size();
  try {
    for (int column : columns) {
      // Depth in the tree becomes indentation: level 2 gives 6 blanks, and a negative level gives
      // none.
      if (column == 0) line += std::string(std::size_t(std::max(level_, 0) * kBlanksPerLevel), ' ');
      // The delimiter follows the last column too.
      line += NqzGridCopy::WithoutLineBreaks(GetCellText(column)) + delimiter;
    }
    // This looks at the whole string, so text already present earns a line end even when no
    // columns are given.
    if (!line.empty()) line += "\r\n";
    return true;
  } catch (...) {
    GetLogger().Log(9, "AppendText() failed - exception caught");
    // The caller's earlier text is kept and the half-written row removed.
    line.resize(before);
    return false;
  }
}

bool CqzGridRowBase::AppendHtml(std::string& html, const std::vector<int>& columns) {
  const std::size_t before = html.size();
  try {
    html += "<TR>\r\n";
    for (int column : columns) {
      // Line breaks go first, then escaping, so cell text cannot be read as markup.
      const std::string text = NqzControlPersist::EscapeHtml(NqzGridCopy::WithoutLineBreaks(GetCellText(column)));
      const winlite::COLORREF back = OrDefault(GetCellBackColor(column), GetDefaultBackColor(column));
      const winlite::COLORREF fore = OrDefault(GetCellTextColor(column), GetDefaultTextColor(column));
      html += "<td " + NqzGridCopy::FormatColorAttribute("bgcolor", back) + "><font " +
              NqzGridCopy::FormatColorAttribute("color", fore) + ">";
      // HTML collapses ordinary blanks, so the indentation uses non-breaking ones, 6 for level 2.
      if (column == 0) html += Repeated("&nbsp;", std::max(level_, 0) * kBlanksPerLevel);
      // An empty cell still gets a blank as content.
      html += text.empty() ? "&nbsp;" : text;
      html += "</font></td>";
    }
    html += "\r\n</TR>\r\n";
    return true;
  } catch (...) {
    GetLogger().Log(9, "AppendHtml() failed - exception caught");
    html.resize(before);
    return false;
  }
}

void CqzGridRowBase::PrintRow(winlite::HDC dc, winlite::HDC attributeDC, const winlite::RECT& client,
                              const winlite::RECT& bounds, const std::vector<int>& columns) {
  CqzGridWndBase* window = Model();
  if (!window) return;
  // This rectangle and the cell boxes are in window pixels until MapRect converts them to the
  // page.
  winlite::RECT row = window->GetRowRect(rowHandle_);
  if (!Printable(row, row, client)) return;
  row.bottom = std::min(row.bottom, client.bottom);
  for (int column : columns) {
    // Each column has its own try, so one failing cell does not cost the rest of the row.
    try {
      sfttree::CellRects rects = sfttree::GetCellRects(window->m_hWnd, rowHandle_, column);
      // Skips instead of stopping, as a later entry in the list may lie further left.
      if (rects.cell.left >= client.right) continue;
      // Trimming comes before mapping because the limits are window pixels. Empty boxes, such as
      // that of a cell without a bitmap, are left alone.
      for (winlite::RECT* box : {&rects.cell, &rects.bitmap, &rects.text})
        if (box->Width() > 0) box->bottom = std::min(box->bottom, row.bottom), box->right = std::min(box->right, client.right);
      if (!Printable(rects.cell, rects.text, client)) continue;
      for (winlite::RECT* box : {&rects.cell, &rects.bitmap, &rects.text})
        if (box->Width() > 0) NqzGridPrint::MapRect(client, bounds, *box);
      PrintCell(dc, attributeDC, column, rects.cell, rects.bitmap, rects.text);
    } catch (...) {
      GetLogger().LogFormat(9, "CqzGridRowBase::PrintRow failed to print column %d", column);
    }
  }
}

bool CqzGridRowBase::PrintCell(winlite::HDC dc, winlite::HDC attributeDC, int column, const winlite::RECT& cell,
                               const winlite::RECT& bitmap, const winlite::RECT& text) {
  const CqzPrintColorMap colours(dc);
  // The background is filled first, as it would cover the bitmap and text. Cells without colours
  // print black on white here, not in the grid's defaults that the HTML form uses.
  winlite::FillRect(dc, cell, winlite::DisplayColor(colours.Map(OrDefault(GetCellBackColor(column), winlite::RGB(255, 255, 255)))));
  if (const winlite::HBITMAP image = GetCellBitmap(column); image && bitmap.Width() > 0 && bitmap.Height() > 0) {
    try {
      // A bitmap that fails is logged, and the text is still printed.
      PrintBitmap(dc, image, bitmap);
    } catch (...) {
      GetLogger().Log(9, "CqzGridRowBase::PrintCell threw out of bitmap drawing");
    }
  }
  const winlite::COLORREF before =
      winlite::SetTextColor(dc, colours.Map(OrDefault(GetCellTextColor(column), winlite::RGB(0, 0, 0))));
  try {
    const std::string value = GetCellText(column);
    const std::vector<sfttree::Column> records = Model()->GetColumns();
    // A column outside the window's records gets alignment 0.
    const int align = column >= 0 && column < int(records.size()) ? records[std::size_t(column)].align : 0;
    if (!value.empty()) NqzGridPrint::DrawTextWrapped(dc, attributeDC, value, value.size(), text, align);
  } catch (...) {
    GetLogger().Log(9, "CqzGridRowBase::PrintCell failed to draw the text");
  }
  // Reached after a text failure as well, since the catch above does not rethrow; the device
  // context gets its former text colour back.
  winlite::SetTextColor(dc, before);
  return true;
}

// The bitmap's resource drawn anew as a DIB: directly into a metafile, else through DrawDib,
// and directly once more when that throws.
void CqzGridRowBase::PrintBitmap(winlite::HDC dc, winlite::HBITMAP image, const winlite::RECT& box) {
  HINSTANCE module = nullptr;
  int id = 0;
  // A bitmap whose resource cannot be found or loaded is left out without an error.
  if (!Model()->GetBitmapResource(image, module, id)) return;
  CqzDib dib;
  if (!dib.LoadBitmap(module, winlite::MAKEINTRESOURCE(id))) return;
  const bool direct = winlite::GetDeviceCaps(dc, winlite::TECHNOLOGY) == winlite::DT_METAFILE;
  try {
    dib.Draw(dc, &box, nullptr, !direct, nullptr, false);
  } catch (...) {
    GetLogger().Log(9, "CqzGridRowBase::PrintCell() DrawBitmap threw -- trying to force drawing");
    // If this second attempt throws too, the exception goes up to PrintCell, which logs it and
    // continues with the text.
    dib.Draw(dc, &box, nullptr, false, nullptr, false);
  }
}
