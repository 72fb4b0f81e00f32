// qzGridRowBase.h - the common part of a component's results-grid row: its place in the
// tree-grid control (row handle, level, text), its cells' texts, colours and bitmaps through the
// control's cell records, and its text, HTML and printed outputs. Derived rows fill their cells
// in Update and name their logger:
//   class CqzPortRow : public CqzGridRowBase { ... bool Update() override { SetCellText(1, "2.5 ps"); ... } };
//   CqzPortRow row(&grid, 1, "Port 1");  row.InsertRow();  row.Update();
#pragma once
#include <string>
#include <vector>

#include "qzModelLinkage.h"
#include "qzframework/grid/IqzGridRow.h"
#include "winlite/colorref.h"
#include "winlite/types.h"

class CqzGridWndBase;
class CqzLogger;
namespace winlite {
struct GdiObject;
using HBITMAP = GdiObject*;
}  // namespace winlite

class CqzGridRowBase : public IqzGridRow, public NqzTools::CqzModelLinkageImpl<CqzGridWndBase> {
public:
  // The default colours: system colour 8 (window text) and 5 (window).
  static constexpr winlite::COLORREF kDefaultTextColor = 0x80000008u;
  static constexpr winlite::COLORREF kDefaultBackColor = 0x80000005u;
  // The text of a value that fails its limit: red.
  static constexpr winlite::COLORREF kFailTextColor = 0x000000FFu;

  CqzGridRowBase(CqzGridWndBase* window, int level, std::string text);
  CqzGridRowBase(const CqzGridRowBase&) = default;
  CqzGridRowBase& operator=(const CqzGridRowBase&) = default;
  ~CqzGridRowBase() override = default;

  // A row has no clipboard formats of its own unless a derived row gives it some.
  bool IsCopyAvailable() override { return false; }
  HRESULT Copy(bool) override { return S_OK; }
  bool IsPasteAvailable() override { return false; }
  HRESULT Paste(bool) override { return S_OK; }
  bool IsDeleteAvailable() override { return false; }
  HRESULT Delete(bool) override { return S_OK; }

  virtual void SetRowHandle(int handle) { rowHandle_ = handle; }
  virtual int GetRowHandle() const { return rowHandle_; }
  virtual void SetLevel(int level) { level_ = level; }
  virtual int GetLevel() const { return level_; }
  const std::string& GetText() const { return text_; }

  // Expands the row; with the Control key its whole subtree (the rows after it at deeper levels).
  // Both tell the row's object through RememberExpanded first.
  void Expand(bool recursive, bool withControlKey) override;
  void Collapse(bool recursive) override;
  // Where a row's object keeps whether its row is expanded; by default nothing is kept and the
  // row opens expanded.
  virtual bool IsRememberedExpanded() const { return true; }
  virtual void RememberExpanded(bool) {}
  virtual void ApplyExpandState() {
    if (IsRememberedExpanded()) Expand(true, false);
    else Collapse(true);
  }
  // Adds the row with its text and level to the control, itself as the line's item data.
  virtual bool InsertRow();
  virtual bool Update() { return true; }

  void OnContextMenu(int, winlite::HWND) override {}
  void OnLButtonDown(int, winlite::HWND) override {}
  void OnLButtonUp(int, winlite::HWND) override {}

  // Prints the row's output columns mapped from the control's client area onto bounds; rows
  // and cells that do not fit above the client's bottom are left out, a row cut by it is cut.
  void PrintRow(winlite::HDC dc, winlite::HDC attributeDC, const winlite::RECT& client, const winlite::RECT& bounds,
                const std::vector<int>& columns) override;
  // Cells without line breaks, column 0 indented by three blanks per level, each followed by the
  // delimiter; "\r\n" after a non-empty line. On a failure the row adds nothing and answers false.
  bool AppendText(std::string& line, const char* delimiter, const std::vector<int>& columns) override;
  // One "<TR>" of cells in their colours; "&", "<" and ">" escaped, column 0 indented by three
  // "&nbsp;" per level, an empty cell as "&nbsp;". On a failure the row adds nothing and answers
  // false.
  bool AppendHtml(std::string& html, const std::vector<int>& columns) override;

  virtual CqzLogger& GetLogger() = 0;
  virtual winlite::COLORREF GetDefaultTextColor(int) { return kDefaultTextColor; }
  virtual winlite::COLORREF GetDefaultBackColor(int) { return kDefaultBackColor; }
  virtual winlite::HBITMAP GetDefaultBitmap(int) { return nullptr; }

  // Cell access: false (or the empty or default value) for a column the control lacks.
  virtual bool SetCellBitmap(int column, winlite::HBITMAP bitmap, unsigned short flags);
  virtual bool SetCellTextColor(int column, winlite::COLORREF colour);
  virtual bool SetCellBackColor(int column, winlite::COLORREF colour);
  virtual winlite::COLORREF GetCellTextColor(int column) const;
  virtual winlite::COLORREF GetCellBackColor(int column) const;
  virtual winlite::HBITMAP GetCellBitmap(int column) const;
  virtual bool SetCellText(int column, const std::string& text);
  virtual std::string GetCellText(int column) const;
  // The column's width (0 for a missing column).
  virtual int GetColumnWidth(int column) const;
  virtual winlite::RECT GetColumnRect(int column) const;
  // One cell onto the page: its background (white for the default), its bitmap, its text
  // (black for the default) word-wrapped; colours as the device prints them.
  virtual bool PrintCell(winlite::HDC dc, winlite::HDC attributeDC, int column, const winlite::RECT& cell,
                         const winlite::RECT& bitmap, const winlite::RECT& text);

  // Columns first up to but not including last get text and the row's default colours and bitmap.
  void FillCells(int first, int last, const std::string& text);
  // Columns first up to but not including last get the row's default colours.
  void ResetCellColors(int first, int last);
  // A judged value: black without a picture when it passes, red with the fail mark when not.
  void SetCellVerdict(int column, const std::string& text, bool passed, winlite::HBITMAP failMark);

private:
  void PrintBitmap(winlite::HDC dc, winlite::HBITMAP bitmap, const winlite::RECT& box);

  int rowHandle_ = -1;
  int level_;
  std::string text_;
};
