// IqzGridRow.h - one line of the results grid: its clipboard operations, expanding, mouse
// presses, and its share of the grid's text, HTML and printed outputs
#pragma once
#include <string>
#include <vector>

#include "qzframework/control/qzTavMeasEditBaseImpl.h"
#include "winlite/types.h"

class IqzGridRow : public IqzTavMeasEditClipboard {
public:
  virtual void Expand(bool recursive, bool withControlKey) = 0;
  virtual void Collapse(bool recursive) = 0;
  virtual void OnContextMenu(int column, winlite::HWND control) = 0;
  // column -1: the Space key.
  virtual void OnLButtonDown(int column, winlite::HWND control) = 0;
  virtual void OnLButtonUp(int column, winlite::HWND control) = 0;
  virtual void PrintRow(winlite::HDC dc, winlite::HDC attributeDC, const winlite::RECT& client,
                        const winlite::RECT& bounds, const std::vector<int>& columns) = 0;
  // Appends the row's cells of the output columns, each followed by the delimiter, and a line end;
  // false when the row could not be written.
  virtual bool AppendText(std::string& line, const char* delimiter, const std::vector<int>& columns) = 0;
  // Appends the row as one table row of the output columns; false when it could not be written.
  virtual bool AppendHtml(std::string& html, const std::vector<int>& columns) = 0;
  virtual std::string GetToolTipText(int /*column*/) { return {}; }
};
