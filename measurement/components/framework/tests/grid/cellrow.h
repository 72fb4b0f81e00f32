// cellrow.h - a grid row of fixed cells that records what the grid asks of it
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "qzframework/grid/IqzGridRow.h"

namespace NqzTools::gridtest {

// Stands in for a real grid row with fixed cell texts and keeps a trace of the grid's requests.
// Mouse, menu, paste, expand, collapse and print requests add a line of text to calls, in the
// order they arrive, while copies are counted separately. Text, HTML and tooltips are built from
// the cells of the columns asked for, and a column number must be a valid cell index.
class CellRow : public IqzGridRow {
public:
  // S_FALSE is still a success code; passing a failure code makes Copy report an error.
  explicit CellRow(std::vector<std::string> cells, HRESULT copyResult = S_FALSE)
      : cells_(std::move(cells)), copyResult_(copyResult) {}
  bool IsCopyAvailable() override { return true; }
  HRESULT Copy(bool emptyFirst) override {
    ++copies;
    copiedEmptyFirst = emptyFirst;
    return copyResult_;
  }
  bool IsPasteAvailable() override { return true; }
  HRESULT Paste(bool emptyFirst) override {
    calls.push_back(std::string("Paste ") + (emptyFirst ? "true" : "false"));
    return S_FALSE;
  }
  bool IsDeleteAvailable() override { return false; }
  HRESULT Delete(bool) override { return E_NOTIMPL; }
  void Expand(bool recursive, bool withControlKey) override {
    // The flags are written as digits: recursive without the control key gives "Expand 10".
    calls.push_back("Expand " + std::to_string(recursive) + std::to_string(withControlKey));
  }
  void Collapse(bool recursive) override { calls.push_back("Collapse " + std::to_string(recursive)); }
  void OnContextMenu(int column, winlite::HWND) override { calls.push_back("Menu " + std::to_string(column)); }
  void OnLButtonDown(int column, winlite::HWND) override { calls.push_back("Down " + std::to_string(column)); }
  void OnLButtonUp(int column, winlite::HWND) override { calls.push_back("Up " + std::to_string(column)); }
  void PrintRow(winlite::HDC, winlite::HDC, const winlite::RECT&, const winlite::RECT& bounds,
                const std::vector<int>& columns) override {
    calls.push_back("Print " + std::to_string(bounds.Width()) + " " + std::to_string(columns.size()));
  }
  bool AppendText(std::string& line, const char* delimiter, const std::vector<int>& columns) override {
    // The delimiter follows the last cell too: cells a and b with a comma give "a,b," and then the
    // line end.
    for (int c : columns) line += cells_[std::size_t(c)] + delimiter;
    line += "\r\n";
    return true;
  }
  bool AppendHtml(std::string& html, const std::vector<int>& columns) override {
    html += "<tr>";
    for (int c : columns) html += "<td>" + cells_[std::size_t(c)] + "</td>";
    html += "</tr>\r\n";
    return true;
  }
  std::string GetToolTipText(int column) override { return "tip " + cells_[std::size_t(column)]; }

  int copies = 0;
  // Starts as true so that a Copy(false) leaves a visible change.
  bool copiedEmptyFirst = true;
  std::vector<std::string> calls;

private:
  std::vector<std::string> cells_;
  HRESULT copyResult_;
};

}  // namespace NqzTools::gridtest
