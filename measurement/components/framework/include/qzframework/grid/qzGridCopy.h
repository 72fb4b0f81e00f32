// qzGridCopy.h - the results grid leaving the screen as text: the comma-separated copy, the HTML
// table (also embedded in the web page) and the clipboard's "HTML Format" document
//   CqzGridOutput out{titles, {0, 2, 1}, rows, current};
//   NqzGridCopy::Copy(out);  // the current row's own formats, then CF_TEXT and "HTML Format"
#pragma once
#include <string>
#include <vector>

#include "com/comtypes.h"
#include "winlite/colorref.h"

class IqzGridRow;

// What the outputs walk: the titles of the control's columns by index, the output columns in
// output order, the rows first to last and the current row (null when none).
struct CqzGridOutput {
  std::vector<std::string> titles;
  std::vector<int> columns;
  std::vector<IqzGridRow*> rows;
  IqzGridRow* current = nullptr;
};

namespace NqzGridCopy {

// text without its carriage returns and line feeds.
std::string WithoutLineBreaks(const std::string& text);
// name="#RRGGBB"; 0x80000000 | index is the system colour of that index.
std::string FormatColorAttribute(const char* name, winlite::COLORREF colour);
// Each output column's title without line breaks, then the delimiter; "\r\n" after a non-empty line.
bool AppendTextHeader(std::string& line, const char* delimiter, const CqzGridOutput& grid);
bool AppendHtmlHeader(std::string& html, const CqzGridOutput& grid);
// "<table border=1>", the header row, every row's HTML, "</table>"; false when a row could not
// be written.
bool AppendHtmlTable(std::string& html, const CqzGridOutput& grid);
// The header line and every row's text line, comma-separated; false when a row could not be
// written.
bool AppendGridText(std::string& text, const CqzGridOutput& grid);
std::string GridText(const CqzGridOutput& grid);
// The description header (its offsets as ten digits) and the page around the table fragment.
std::string HtmlClipboardDocument(const std::string& table);
// The current row's Copy, then the text as CF_TEXT and the table as "HTML Format"; S_OK when
// one of the two formats was placed, else the row's result or E_FAIL. A format a row could not
// be written into is not placed, and the copy then answers E_FAIL. The clipboard is not emptied
// here.
HRESULT Copy(const CqzGridOutput& grid);

}  // namespace NqzGridCopy
