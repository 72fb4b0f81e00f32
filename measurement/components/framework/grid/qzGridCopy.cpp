// qzGridCopy.cpp - the grid's text and HTML copies and the "HTML Format" clipboard document
#include "qzframework/grid/qzGridCopy.h"

#include <cstdio>
#include <string>
#include <utility>

#include "qzframework/grid/IqzGridRow.h"
#include "qzframework/grid/qzGridPrint.h"
#include "winlite/clipboard.h"
#include "winlite/gdi.h"

namespace {

const std::string& Title(const CqzGridOutput& grid, int column) {
  static const std::string none;
  return column >= 0 && std::size_t(column) < grid.titles.size() ? grid.titles[std::size_t(column)] : none;
}

// Places one format on the clipboard; false when the clipboard cannot be opened.
bool Place(winlite::UINT format, std::string data) {
  if (!winlite::OpenClipboard(nullptr)) return false;
  winlite::SetClipboardData(format, std::move(data));
  winlite::CloseClipboard();
  return true;
}

constexpr const char* kPageStart =
    "<html>\r\n<head><title>\r\nTav Measurement\r\n</title></head>\r\n<body>\r\n<!--StartFragment-->\r\n\r\n";
constexpr const char* kPageEnd = "<!--EndFragment-->\r\n</body>\r\n</html>";
constexpr int kDescriptionLength = 105;

}  // namespace

namespace NqzGridCopy {

std::string WithoutLineBreaks(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (c != '\r' && c != '\n') out += c;
  return out;
}

std::string FormatColorAttribute(const char* name, winlite::COLORREF colour) {
  colour = NqzGridPrint::ResolveColour(colour);
  char text[64];
  std::snprintf(text, sizeof text, "=\"#%02X%02X%02X\"", unsigned(colour & 0xFF), unsigned((colour >> 8) & 0xFF),
                unsigned((colour >> 16) & 0xFF));
  return std::string(name) + text;
}

bool AppendTextHeader(std::string& line, const char* delimiter, const CqzGridOutput& grid) {
  try {
    for (int column : grid.columns) line += WithoutLineBreaks(Title(grid, column)) + delimiter;
    if (!line.empty()) line += "\r\n";
    return true;
  } catch (...) {
    return false;
  }
}

bool AppendHtmlHeader(std::string& html, const CqzGridOutput& grid) {
  html += "<tr>\r\n";
  const std::string background = FormatColorAttribute("bgcolor", NqzGridPrint::kButtonFaceColour);
  for (int column : grid.columns) html += "<th " + background + ">" + WithoutLineBreaks(Title(grid, column)) + "</th>";
  html += "\r\n</tr>\r\n";
  return true;
}

bool AppendHtmlTable(std::string& html, const CqzGridOutput& grid) {
  html += "<table border=1>\r\n";
  bool written = AppendHtmlHeader(html, grid);
  for (IqzGridRow* row : grid.rows) written = row->AppendHtml(html, grid.columns) && written;
  html += "\r\n</table>\r\n";
  return written;
}

bool AppendGridText(std::string& text, const CqzGridOutput& grid) {
  bool written = AppendTextHeader(text, ",", grid);
  for (IqzGridRow* row : grid.rows) written = row->AppendText(text, ",", grid.columns) && written;
  return written;
}

std::string GridText(const CqzGridOutput& grid) {
  std::string text;
  AppendGridText(text, grid);
  return text;
}

std::string HtmlClipboardDocument(const std::string& table) {
  const std::string body = kPageStart + table + kPageEnd;
  const int startFragment = kDescriptionLength + int(std::char_traits<char>::length(kPageStart));
  const int endHtml = kDescriptionLength + int(body.size());
  const int endFragment = endHtml - int(std::char_traits<char>::length(kPageEnd));
  char header[kDescriptionLength + 32];
  std::snprintf(header, sizeof header,
                "Version:0.9\r\nStartHTML:%010d\r\nEndHTML:%010d\r\nStartFragment:%010d\r\nEndFragment:%010d\r\n",
                kDescriptionLength, endHtml, startFragment, endFragment);
  return header + body;
}

HRESULT Copy(const CqzGridOutput& grid) {
  HRESULT result = grid.current ? grid.current->Copy(false) : E_FAIL;
  bool failed = false;
  try {
    std::string text;
    if (!AppendGridText(text, grid)) failed = true;
    else if (Place(winlite::CF_TEXT, std::move(text))) result = S_OK;
  } catch (...) {
    winlite::CloseClipboard();
  }
  try {
    const winlite::UINT html = winlite::RegisterClipboardFormat("HTML Format");
    std::string table;
    if (html && !AppendHtmlTable(table, grid)) failed = true;
    else if (html && Place(html, HtmlClipboardDocument(table))) result = S_OK;
  } catch (...) {
    winlite::CloseClipboard();
  }
  return failed ? E_FAIL : result;
}

}  // namespace NqzGridCopy
