// qzGridWndBase.h - the results grid under a measurement control's graph, on the split
// tree-grid control: its set-up, the splitter rule, clicks, keys, context menus and tips routed
// to the rows (IqzGridRow, the item data of each line), the clipboard and the persisted column
// layout, and the hooks on both panes that make the grid's top edge a drag handle.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "qzframework/grid/qzMsgHook.h"
#include "qzframework/persist/qzMeasurePersist.h"
#include "qzframework/control/qzTavMeasEditBaseImpl.h"
#include "sfttree/sfttree.h"

class CqzGridWndBase;
class CqzLogger;
namespace atllite {
struct ATL_DRAWINFO;
}
class IqzGridRow;
struct CqzGridOutput;
namespace winlite {
struct CursorTag;
struct GdiObject;
using HBITMAP = GdiObject*;
}  // namespace winlite

// Hooked on a pane of the grid: a press in the grid's top 6 pixels asks the grid's parent to
// start dragging the bar above the grid (WM_USER + 11), and the pointer shows the resize cursor
// there; clicks into a pane of a grid that has the focus activate without further ado.
class CGridWndMsgHandler : public CqzMsgHook {
public:
  static constexpr winlite::UINT kStartDrag = winlite::WM_USER + 11;
  static constexpr int kBandHeight = 6;
  virtual bool HookWindow(winlite::HWND window, CqzGridWndBase* grid);
  winlite::LRESULT WindowProc(winlite::UINT message, winlite::WPARAM wParam, winlite::LPARAM lParam) override;

private:
  using CqzMsgHook::HookWindow;
  bool InTopBand(winlite::LPARAM paneClientPoint) const;
  CqzGridWndBase* grid_ = nullptr;
};

class CqzGridWndBase : public CSftTreeSplit, public IqzMeasurePersist, public IqzTavMeasEditClipboard {
public:
  CqzGridWndBase();
  ~CqzGridWndBase() override;

  virtual bool Initalize();
  virtual bool Finalize();
  // Attaches the dialog's item (false when it is missing), sets the grid up and hooks the panes.
  virtual bool SubclassDlgItem(int id, winlite::HWND parent);
  virtual void PostSubClassWindow();
  virtual bool OnContextMenuOutsideRows() { return false; }
  // The grid's own tip for the area, row and column; empty: the row's or the title.
  virtual std::string GetToolTipText(int /*area*/, int /*row*/, int /*column*/) { return {}; }
  // The bitmap resource (module and id) a cell's bitmap was loaded from, for printing it; false
  // for a bitmap the grid does not know.
  virtual bool GetBitmapResource(winlite::HBITMAP /*bitmap*/, HINSTANCE& /*module*/, int& /*id*/) const {
    return false;
  }

  // Draws the whole grid into a printer or metafile: the layout follows the target device's
  // resolution (the screen's for a metafile); E_FAIL when that resolution is 4 dpi or less.
  virtual HRESULT DrawGrid(const atllite::ATL_DRAWINFO* drawInfo);
  // The rows' cells, the header, the frame and the row rules of the client area in bounds.
  virtual bool DrawGrid(winlite::HDC dc, winlite::HDC reference, const winlite::RECT& client, const winlite::RECT& bounds);
  // The header cells of the columns, cut at the client's edges and at the splitter, with their
  // titles and the rules of the columns; false when the font's metrics cannot be had.
  virtual bool DrawHeader(winlite::HDC dc, winlite::HDC reference, const winlite::RECT& client,
                          const winlite::RECT& bounds, const std::vector<int>& columns);
  // A rule under each visible row.
  bool DrawRowRules(winlite::HDC dc, winlite::HDC reference, const winlite::RECT& client, const winlite::RECT& bounds);
  // The cell and bold fonts of the component's grid; the grid deletes them when it ends.
  void SetCellFonts(winlite::HFONT cell, winlite::HFONT bold);
  // Both fonts in the face at the print font size on the screen: normal and bold weight.
  void CreateCellFonts(const char* face);
  int PrintFontSize() const { return printFontSize_; }

  // Resizes the window so that what it shows, printed at the reference device's resolution,
  // fills bounds; client becomes the new client rectangle. True when the size changed.
  bool ScaleWindowForPrint(winlite::HDC reference, winlite::RECT& client, const winlite::RECT& bounds);
  // When the output columns reach past client's right edge: widens the window (and heightens it
  // alike) until they all show and shrinks the printing font by that factor; true when resized.
  bool FitColumnsForPrint(winlite::RECT& client);
  // The right edge of the last output column's header cell, at least right.
  int ColumnsRight(int right) const;
  // The column positions from now on follow the locked columns' widths: true on success.
  bool RecalcSplitterOffset();
  bool IsAutomaticSplitter() const { return automaticSplitter_; }
  bool IsTopEdgeResize() const { return topEdgeResize_; }
  void SetTopEdgeResize(bool on) { topEdgeResize_ = on; }
  winlite::CursorTag* GetResizeCursor() const { return resizeCursor_; }
  IqzGridRow* GetRow(int index) const;
  // Every row in item order: its expand state applied, then refreshed; false when a row threw
  // (the rows after it are left as they were).
  bool UpdateAllRows();
  std::vector<int>& OutputColumns() { return outputColumns_; }
  // The titles, output columns, rows and current row the copies walk.
  CqzGridOutput Output() const;
  // What the control asks for a tip.
  static void ToolTipsCallback(std::string& buffer, int area, int row, int column, void* grid);

  // IqzTavMeasEditClipboard: the copy is the grid's own; the rest go to the current row.
  bool IsCopyAvailable() override { return true; }
  HRESULT Copy(bool emptyFirst) override;
  bool IsPasteAvailable() override;
  HRESULT Paste(bool emptyFirst) override;
  bool IsDeleteAvailable() override;
  HRESULT Delete(bool selection) override;

  // IqzMeasurePersist: the column count, then three 32-bit layout values per column.
  HRESULT PersistLoad(IStream* stream) override;
  HRESULT PersistSave(IStream* stream) override;

protected:
  CqzLogger& Logger() { return *logger_; }

private:
  // Gives the window a client area of the size of client, its top left corner staying.
  void ResizeClient(const winlite::RECT& client);
  // A printing font of face at the print font size for the reference's resolution.
  winlite::HFONT PrintFont(winlite::HFONT face, winlite::HDC reference) const;
  void DeleteFonts();
  void OnSize(int cx, int cy);
  void OnColumnResize(winlite::POINT cursor);
  void OnContextMenu(winlite::POINT cursor);
  void OnLButtonDownText();
  void OnLButtonUp();
  void ExpandCollapseRow(int row, bool withControlKey);
  void OnKeyDown(winlite::WPARAM key, winlite::LPARAM flags);
  // A notification of the control with the pointer in client coordinates.
  void OnNotify(int code, winlite::POINT cursor);

  std::unique_ptr<CqzLogger> logger_;
  std::vector<int> outputColumns_;
  int printFontSize_ = 8;
  // The printing font's share of its size while a grid wider than the page is printed.
  double printScale_ = 1.0;
  std::map<int, int> columnKeys_;
  winlite::HFONT cellFont_ = nullptr;
  winlite::HFONT boldFont_ = nullptr;
  int splitterPosition_ = -1;
  bool automaticSplitter_ = true;
  CGridWndMsgHandler leftHandler_;
  CGridWndMsgHandler rightHandler_;
  winlite::CursorTag* resizeCursor_ = nullptr;
  bool topEdgeResize_ = true;
  int pressedColumn_ = -1;
  int pressedRow_ = -1;
};
