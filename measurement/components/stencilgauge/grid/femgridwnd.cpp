// femgridwnd.cpp - the fast eye-mask results grid: its fonts, pictures and 34 columns, and the
// rows rebuilt on every change of the port and terminal lists and of the threshold units
#include "qzframework/grid/qzGridRowActions.h"
#include "sfttree/cells.h"
#include "stencilgauge/qzFEMGridWnd.h"
#include "stencilgauge/qzFEMMeasModel.h"
#include "winlite/window.h"

namespace {

std::vector<sfttree::Column> Columns() {
  std::vector<sfttree::Column> columns = {{"Port/Terminal", 80}, {"Copied", 50}};
  for (int point = 1; point <= CqzFEMGridWnd::kColumns - CqzFEMGridWnd::kFirstPoint; ++point)
    columns.push_back({std::to_string(point), 80});
  return columns;
}

}  // namespace

CqzFEMGridWnd::CqzFEMGridWnd()
    : CqzMeasGridWnd("CqzFEMGridWnd"),
      unitObserver_(this, &CqzFEMGridWnd::SetUnitWord) {}

CqzFEMGridWnd::~CqzFEMGridWnd() { Finalize(); }

void CqzFEMGridWnd::InitializeGrid() {
  SetColumns(Columns());
  FollowLists();
  if (CqzFEMMeasModel* model = Model()) unitObserver_.Observe(&model->GetAttributes().GetThresholdUnits(), true);
  SetUnitWord();
  OutputColumns().clear();
  for (int column = 0; column < kColumns; ++column) OutputColumns().push_back(column);
}

void CqzFEMGridWnd::DisconnectObservers() { unitObserver_.DisconnectAll(); }

bool CqzFEMGridWnd::GetBitmapResource(winlite::HBITMAP bitmap, HINSTANCE& module, int& id) const {
  return MarkResource(bitmap, kShownBitmapId, kHiddenBitmapId, module, id);
}

void CqzFEMGridWnd::SetUnitWord() {
  if (CqzFEMMeasModel* model = Model()) {
    const std::int32_t units = model->GetAttributes().GetThresholdUnits().Value();
    if (units == Volts) unitWord_ = "Voltage";
    if (units == Watts || units == dBm) unitWord_ = "Power";
  }
  UpdateGridSetup();
}

void CqzFEMGridWnd::ClearRows() {
  CqzMeasGridWnd::ClearRows();
  voltageRows_.clear();
  relativeTimeRows_.clear();
}

void CqzFEMGridWnd::UpdateGridSetup() {
  RebuildRows(&CqzFEMMeasModel::GetCopiedDataSets, true, [this](CqzFEMDataMgr& data) { AddRowsWithMask(data); });
}

void CqzFEMGridWnd::AddRowsWithMask(CqzFEMDataMgr& data) {
  AddMeasureRow(data, 0);
  if (!data.GetTerminalList().empty()) {
    CqzFEMDataTerminal* first = &data.GetTerminalList().front();
    relativeTimeRows_.emplace_back(this, first, 1);
    relativeTimeRows_.back().InsertRow();
    voltageRows_.emplace_back(this, first, 1, true);
    voltageRows_.back().InsertRow();
  }
  for (CqzFEMDataPort& port : data.GetPortList()) {
    if (!port.IsInvolved()) continue;
    AddPortRow(port, 1);
    for (CqzFEMDataTerminal* terminal : port.GetTerminalList()) {
      if (!terminal->IsInvolved()) continue;
      AddTerminalRow(*terminal, 2);
      voltageRows_.emplace_back(this, terminal, 3, false);
      voltageRows_.back().InsertRow();
    }
  }
}
