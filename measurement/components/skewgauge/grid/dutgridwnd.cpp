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
  RebuildRows(&CqzDUTMeasModel::GetCopiedData, false, [this](CqzDUTDataMgr& data) { AddRowsClockLast(data); });
}

void CqzDUTGridWnd::AddRowsClockLast(CqzDUTDataMgr& data) {
  AddMeasureRow(data, 0);
  for (CqzDUTDataPort& port : data.GetPortList()) {
    if (port.GetTerminalList().empty()) continue;
    AddPortRow(port, 1);
    for (CqzDUTDataTerminal* terminal : port.GetTerminalList())
      if (!terminal->IsClock() && terminal->IsInvolved()) AddTerminalRow(*terminal, 2);
    if (CqzDUTDataTerminal* clock = port.GetClockDataTerminal(); clock && clock->IsInvolved()) AddTerminalRow(*clock, 2);
  }
}
