// gridwnd.cpp - the bit-error-ratio results grid: its fonts, pictures and twenty columns, the
// rows rebuilt on every change of the port and terminal lists, and the reset and resync
// columns that follow the run settings
#include <algorithm>

#include "errgauge/qzBERDataMgr.h"
#include "errgauge/qzBERGridWnd.h"
#include "errgauge/qzBERMeasModel.h"
#include "sfttree/cells.h"
#include "winlite/controls/tooltip.h"
#include "winlite/window.h"

namespace {

// The table is built once, on the first call, and later calls return a reference to the same
// vector, so run-dependent widths are set on the grid's own columns and not here.
const std::vector<sfttree::Column>& Columns() {
  using Grid = CqzBERGridWnd;
  // An entry's position is its column number. The column constants and the literal 2 in
  // IsOutputColumn (Show, of width 0) depend on this order, so inserting or moving an entry means
  // changing them too.
  static const std::vector<sfttree::Column> columns = {
      {"Port/Terminal", 65},
      {"Reset", Grid::kResetWidth, Grid::kResetWidth, 0, 0, Grid::kButtonFace, Grid::kButtonText},
      {"Show", 0},
      {"Number of \r\nResyncs", Grid::kResyncWidth, 0, Grid::kResyncMinimum},
      {"Copied", 50},
      {"Color", 0},
      {"Actual \r\nBER", 90},
      {"Actual \r\nCompared Bits", 90},
      {"Actual # of \r\nErrors", 90},
      {"Accumulative \r\nBER", 90},
      {"Accumulative \r\nCompared Bits", 90},
      {"Accumulative # of \r\nErrors", 105},
      {"Actual \r\n0 BER", 90},
      {"Actual \r\n1 BER", 90},
      {"Actual # of \r\n0 Errors", 90},
      {"Actual # of \r\n1 Errors", 90},
      {"Accumulative \r\n 0 BER", 90},
      {"Accumulative \r\n1 BER", 90},
      {"Accumulative # of \r\n0 Errors", 110},
      {"Accumulative # of \r\n1 Errors", 110},
  };
  return columns;
}

// The columns that are part of the text, HTML and printed outputs: all but reset, show and colour.
bool IsOutputColumn(int column) {
  return column != CqzBERGridWnd::kResetColumn && column != 2 && column != CqzBERGridWnd::kColourColumn;
}

}  // namespace

CqzBERGridWnd::CqzBERGridWnd()
    : CqzMeasGridWnd("CqzBERGridWnd"),
      runObserver_(this, &CqzBERGridWnd::UpdateRunColumns) {}

// Members are destroyed after this body, so runObserver_ still exists while Finalize runs.
CqzBERGridWnd::~CqzBERGridWnd() { Finalize(); }

void CqzBERGridWnd::InitializeGrid() {
  SetColumns(Columns());
  // Emptied first, so that a repeated call does not list columns twice.
  OutputColumns().clear();
  // Counting upwards leaves the list ascending, which the binary search in UpdateRunColumns needs.
  for (int column = 0; column < kColumns; ++column)
    if (IsOutputColumn(column)) OutputColumns().push_back(column);
  FollowLists();
  if (CqzBERMeasModel* model = Model()) {
    CqzBERMeasSetup& setup = model->GetSetup();
    // The casts give the differing subject types one pointer type, without which the braced list
    // could not be iterated. A change of any of them runs UpdateRunColumns.
    for (NqzTools::CqzSubjectBase* subject :
         {static_cast<NqzTools::CqzSubjectBase*>(&setup.GetRunModeSubject()),
          static_cast<NqzTools::CqzSubjectBase*>(&setup.GetUseMaxComparedBitsSubject()),
          static_cast<NqzTools::CqzSubjectBase*>(&setup.GetUseSingleMaxTimeSubject()),
          static_cast<NqzTools::CqzSubjectBase*>(&setup.GetUseResyncSubject())})
      runObserver_.Observe(subject);
    runObserver_.Observe(&model->GetPlugNPlayState().Running(), true);
  }
}

void CqzBERGridWnd::DisconnectObservers() { runObserver_.DisconnectAll(); }

bool CqzBERGridWnd::GetBitmapResource(winlite::HBITMAP bitmap, HINSTANCE& module, int& id) const {
  return MarkResource(bitmap, kCheckedBitmapId, kUncheckedBitmapId, module, id);
}

winlite::HBITMAP CqzBERGridWnd::GetResetImage(bool pressed) const {
  return pressed ? marks_.ResetPressed() : marks_.ResetReleased();
}

winlite::HBITMAP CqzBERResetButton::Image(int column, bool live, const CqzBERGridWnd* grid) const {
  return column == CqzBERGridWnd::kResetColumn && live && grid ? grid->GetResetImage(pressed_) : nullptr;
}

// Answers whether the press was taken. For another column or a row that is not live, neither the
// state nor the cell changes.
bool CqzBERResetButton::Press(CqzGridRowBase& row, int column, bool live, const CqzBERGridWnd* grid, bool pressed) {
  if (column != CqzBERGridWnd::kResetColumn || !live) return false;
  // Stored before the call to Image, which picks the picture from pressed_.
  pressed_ = pressed;
  row.SetCellBitmap(column, Image(column, live, grid), 0);
  return true;
}

void CqzBERGridWnd::UpdateGridSetup() { RebuildRows(&CqzBERMeasModel::GetCopiedDataSets, true); }

// Edits a copy of the columns and hands the whole set back; a column number out of range is
// ignored. The splitter offset is recalculated last, from the new widths.
void CqzBERGridWnd::SetColumnLayout(int width, int fixed, int minimum, int column) {
  std::vector<sfttree::Column> columns = GetColumns();
  if (column < 0 || column >= int(columns.size())) return;
  columns[std::size_t(column)].width = width;
  columns[std::size_t(column)].layout2 = fixed;
  columns[std::size_t(column)].layout3 = minimum;
  SetColumns(columns);
  RecalcSplitterOffset();
}

void CqzBERGridWnd::UpdateRunColumns() {
  CqzBERMeasModel* model = Model();
  // Without a model or a window the layout stays as it is.
  if (!model || !m_hWnd) return;
  if (model->CanResetCalculations()) SetColumnLayout(kResetWidth, kResetWidth, 0, kResetColumn);
  else SetColumnLayout(0, 0, 0, kResetColumn);
  std::vector<int>& output = OutputColumns();
  // The iterator is used after SetColumnLayout, so that call must not alter the output list.
  const auto listed = std::find(output.begin(), output.end(), kResyncColumn);
  if (model->UsesResync()) {
    SetColumnLayout(kResyncWidth, 0, kResyncMinimum, kResyncColumn);
    // Inserted in place to keep the list ascending: 0, 4, 6 becomes 0, 3, 4, 6 for column 3.
    if (listed == output.end()) output.insert(std::upper_bound(output.begin(), output.end(), kResyncColumn), kResyncColumn);
  } else {
    SetColumnLayout(0, 0, 0, kResyncColumn);
    if (listed != output.end()) output.erase(listed);
  }
}

// Adds the reset column to a copy of the list while its width is above 0, so the header covers it
// although the output columns leave it out. The list passed in must be ascending.
bool CqzBERGridWnd::DrawHeader(winlite::HDC dc, winlite::HDC reference, const winlite::RECT& client,
                               const winlite::RECT& bounds, const std::vector<int>& columns) {
  std::vector<int> printed = columns;
  const std::vector<sfttree::Column> records = GetColumns();
  const bool shown = kResetColumn < int(records.size()) && records[kResetColumn].width > 0;
  if (shown && std::find(printed.begin(), printed.end(), kResetColumn) == printed.end())
    printed.insert(std::upper_bound(printed.begin(), printed.end(), kResetColumn), kResetColumn);
  return CqzMeasGridWnd::DrawHeader(dc, reference, client, bounds, printed);
}

// Null for a row of another kind, and also for a null row, since dynamic_cast passes null through.
IqzBERDataAnalysis* CqzBERGridWnd::GetDataAnalysis(int row) const {
  const auto* analysis = dynamic_cast<const CqzBERGridRowDataAnalysis*>(GetRow(row));
  return analysis ? analysis->GetAnalysis() : nullptr;
}
