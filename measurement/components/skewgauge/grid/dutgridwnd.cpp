// dutgridwnd.cpp - the output timing results grid: its fonts, pictures and 19 columns, and the
// rows rebuilt on every change of the port and terminal lists
#include "qzframework/grid/qzGridRowActions.h"
#include "sfttree/cells.h"
#include "skewgauge/qzDUTDataMgr.h"
#include "skewgauge/qzDUTDataPort.h"
#include "skewgauge/qzDUTDataTerminal.h"
#include "skewgauge/qzDUTGridWnd.h"
#include "skewgauge/qzDUTMeasModel.h"
#include "winlite/messages.h"
#include "winlite/window.h"

namespace {

// Cell styles of the three column groups: the tree, the marks and the values.
constexpr int kTreeStyle = 0, kMarkStyle = 1, kValueStyle = 2;

const std::vector<sfttree::Column>& Columns() {
  static const std::vector<sfttree::Column> columns = {
      {"Port/Terminal", 80, 0, 0, kTreeStyle},
      {"Show", 40, 0, 0, kMarkStyle},
      {"Color", 45, 0, 0, kMarkStyle},
      {"Copied", 50, 0, 0, kMarkStyle},
      {"Optimal Sample \r\nDelay", 85, 0, 0, kValueStyle},
      {"Skew", 85, 0, 0, kValueStyle},
      {"Phase \r\nMargin", 85, 0, 0, kValueStyle},
      {"Clock Out to \r\nData Out Min", 85, 0, 0, kValueStyle},
      {"Clock Out to \r\nData Out Max", 85, 0, 0, kValueStyle},
      {"Total Jitter \r\nRMS", 85, 0, 0, kValueStyle},
      {"Total Jitter \r\nPeak to Peak", 85, 0, 0, kValueStyle},
      {"Jitter \r\nMean", 85, 0, 0, kValueStyle},
      {"Random Jitter \r\nRMS", 85, 0, 0, kValueStyle},
      {"Deterministic \r\nJitter", 85, 0, 0, kValueStyle},
      {"Estimated Total \r\nJitter", 85, 0, 0, kValueStyle},
      {"Left Edge \r\nNr. Points", 85, 0, 0, kValueStyle},
      {"Left Edge \r\nR^2", 85, 0, 0, kValueStyle},
      {"Right Edge \r\nNr. Points", 85, 0, 0, kValueStyle},
      {"Right Edge \r\nR^2", 85, 0, 0, kValueStyle},
  };
  return columns;
}

}  // namespace

CqzDUTGridWnd::CqzDUTGridWnd()
    : CqzMeasGridWnd("CqzDUTGridWnd") {}

CqzDUTGridWnd::~CqzDUTGridWnd() { Finalize(); }

void CqzDUTGridWnd::InitializeGrid() {
  SetColumns(Columns());
  SetLockedColumns(kFixedColumns);
  OutputColumns().clear();
  for (int column = 0; column < kColumns; ++column) OutputColumns().push_back(column);
  FollowLists();
}

bool CqzDUTGridWnd::GetBitmapResource(winlite::HBITMAP bitmap, HINSTANCE& module, int& id) const {
  if (MarkResource(bitmap, kCheckedBitmapId, kUncheckedBitmapId, module, id)) return true;
  if (!bitmap || bitmap != ClockBitmap()) return false;
  id = kClockBitmapId;
  return marks_.Resource(bitmap, id, module);
}

void CqzDUTGridWnd::UpdateGridSetup() {
  logger_.Log(0, "UpdateGridSetup()");
  ClearRows();
  if (CqzDUTMeasModel* model = Model()) {
    AddMeasurementRows(model->GetDataMgr(), 0);
    for (CqzDUTDataMgr& copied : model->GetCopiedData())
      if (copied.GetPortCount() > 0) AddMeasurementRows(copied, 0);
  }
  UpdateGridData();
  RecalcSplitterOffset();
}

void CqzDUTGridWnd::AddMeasurementRows(CqzDUTDataMgr& data, int level) {
  measureRows_.emplace_back(this, &data, level, data.GetName());
  measureRows_.back().InsertRow();
  for (CqzDUTDataPort& port : data.GetPortList())
    if (!port.GetTerminalList().empty()) AddPortRows(port, level + 1);
}

int CqzDUTGridWnd::AddPortRows(CqzDUTDataPort& port, int level) {
  portRows_.emplace_back(this, &port, level, port.GetDisplayName());
  CqzGridRowPort& row = portRows_.back();
  row.InsertRow();
  for (CqzDUTDataTerminal* terminal : port.GetTerminalList())
    if (!terminal->IsClock()) AddTerminalRow(*terminal, level + 1);
  if (CqzDUTDataTerminal* clock = port.GetClockDataTerminal()) AddTerminalRow(*clock, level + 1);
  return row.GetRowHandle();
}

int CqzDUTGridWnd::AddTerminalRow(CqzDUTDataTerminal& terminal, int level) {
  if (!terminal.IsInvolved()) return 0;
  terminalRows_.emplace_back(this, &terminal, level, terminal.GetDisplayName());
  terminalRows_.back().InsertRow();
  return terminalRows_.back().GetRowHandle();
}
