// ndlbox.h - the kit's list box: rows and columns of cells, selection and scrolling
#pragma once
#include <string>
#include <vector>

#include "display/geometry.h"
#include "oikit/ndwgt.h"

// A row the list box reports (172 selection changed, 150 hit, 210 validate).
struct NDLBoxRowNfy {
  int row = ND_NOT_FOUND;
};

// A list box of rows (17 pixels high) and columns. Cells hold texts, or a derived class
// gives them through NfyCellString and draws them through NfyCellDraw. A click selects the
// row (with Control it toggles, with Shift it extends, in a multiple-selection box) and
// sends 172; a double click sends 150; Return sends 210 (validate) for the focus row. Up,
// Down, PageUp, PageDown, Home and End move the focus row, select it and scroll it into view.
// A box with a header (SetHeader) keeps a row of column titles above its rows; it is drawn
// through NfyCellDraw as row kHeaderRow and takes no clicks.
class NDLBox : public NDWgt {
public:
  static constexpr int kRowHeight = 17;
  static constexpr int kNfyHit = 150;
  static constexpr int kNfySelChanged = 172;
  static constexpr int kNfyValidate = 210;
  static constexpr int kHeaderRow = -1;
  NDLBox();
  NDLBox(const char* module, const char* name);
  static NDRClas* Class();
  static NDRes* OiNew(const NDResConstruct* construct);
  static NDPFld OiFields[];

  int GetRowCount() const { return int(mSelected.size()); }
  // Rows added or cut at the end; new rows have empty cells.
  void SetRowCount(int rows);
  int AppendRow(const std::vector<std::string>& cells);
  int RemoveRow(int row);  // ND_NOT_FOUND out of range
  // Column widths in pixels; one column filling the box without any.
  void SetColumnWidths(const std::vector<int>& widths);
  int GetColumnCount() const { return mWidths.empty() ? 1 : int(mWidths.size()); }
  int SetCellText(int row, int col, const std::string& text);  // ND_NOT_FOUND out of range
  std::string GetCellString(int row, int col);
  // Column titles shown above the rows; none removes the header row.
  void SetHeader(const std::vector<std::string>& titles);
  int GetHeaderHeight() const { return mHeader.empty() ? 0 : kRowHeight; }

  int GetTopRow() const { return mTop; }
  // The first row shown, limited so that the last page stays full.
  void SetTopRow(int row);
  int GetVisibleRows() const;
  // Scrolls as little as needed to show the row; ND_NOT_FOUND out of range.
  int ScrollRowIntoView(int row);

  int IsMultiSelect() const { return mMulti; }
  void SetMultiSelect(int multi) { mMulti = short(multi); }
  int IsRowSelected(int row) const;
  // Select or deselect a row (a single-selection box deselects the others first); with
  // notify a 172 follows. ND_NOT_FOUND out of range.
  int SelectRow(int row, int notify = 0);
  int DeselectRow(int row);
  void SelectAll();
  void DeselectAll();
  std::vector<int> GetSelectedRows() const;
  int GetFocusRow() const { return mFocusRow; }
  int SetFocusRow(int row);
  // Draws a frame around the focus row while the box has the keyboard focus.
  void SetHighlightFocus(int on) { mHighlightFocus = short(on); }

  int AcceptsFocus() const override { return 1; }
  void NfyInit() override;
  void NfyRedraw(display::Canvas& canvas) override;
  void NfyMouseClick(NDEventRec* event) override;
  void NfyKeyCirc(NDEventRec* event) override;
  virtual std::string NfyCellString(int row, int col);
  virtual void NfyCellDraw(display::Canvas& canvas, int row, int col, const display::Rect& box, bool selected);

protected:
  NDLBox(NDRClas* klass, const NDResConstruct* construct);

private:
  void SendRow(int nfy, int row);
  void MoveFocus(int row, int modifiers);
  void DrawHeader(display::Canvas& canvas, int width);
  std::vector<std::vector<std::string>> mCells;
  std::vector<char> mSelected;
  std::vector<int> mWidths;
  std::vector<std::string> mHeader;
  NDStrList mItems;  // the layout's rows, columns separated by '|', appended at initialisation
  NDStrList mColumns;  // the layout's column widths
  int mTop = 0;
  int mFocusRow = ND_NOT_FOUND;
  int mAnchor = ND_NOT_FOUND;
  short mMulti = 0;
  short mHighlightFocus = 1;
};
