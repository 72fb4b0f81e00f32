// olevgridwnd.cpp - the output level results grid: its fonts, pictures and 26 columns, and the
// rows rebuilt on every change of the port and terminal lists
#include "qzframework/grid/qzGridRowActions.h"
#include "sfttree/cells.h"
#include "swinggauge/qzOLEVGridWnd.h"
#include "swinggauge/qzOLEVMeasModel.h"
#include "winlite/window.h"

CqzOLEVGridWnd::CqzOLEVGridWnd()
    : CqzMeasGridWnd("CqzOLEVGridWnd"),
      titlesObserver_(this, &CqzOLEVGridWnd::UpdateColumnTitles) {}

CqzOLEVGridWnd::~CqzOLEVGridWnd() {
  Finalize();
  titlesObserver_.DisconnectAll();
}

void CqzOLEVGridWnd::InitializeGrid() {
  DefineColumns();
  FollowLists();
  if (CqzOLEVMeasModel* model = Model()) {
    CqzOLEVMeasModelAttributes& attributes = model->GetAttributes();
    titlesObserver_.Observe(&attributes.GetViewType());
    titlesObserver_.Observe(&attributes.GetFlag3());
    titlesObserver_.Observe(&attributes.GetThresholdUnits());
  }
  UpdateColumnTitles();
}

bool CqzOLEVGridWnd::GetBitmapResource(winlite::HBITMAP bitmap, HINSTANCE& module, int& id) const {
  return MarkResource(bitmap, kCheckedBitmapId, kUncheckedBitmapId, module, id);
}

void CqzOLEVGridWnd::UpdateGridSetup() {
  logger_.Log(0, "UpdateGridSetup()");
  ClearRows();
  if (CqzOLEVMeasModel* model = Model()) {
    AddMeasurementRows(model->GetDataMgr(), 0);
    for (CqzOLEVDataMgr& copied : model->GetCopiedDataSets())
      if (copied.GetPortCount() > 0) AddMeasurementRows(copied, 0);
  }
  UpdateGridData();
  RecalcSplitterOffset();
}

void CqzOLEVGridWnd::AddMeasurementRows(CqzOLEVDataMgr& data, int level) {
  measureRows_.emplace_back(this, &data, level, data.GetName());
  measureRows_.back().InsertRow();
  for (CqzOLEVDataPort& port : data.GetPortList())
    if (port.SubTerminalCount() > 0) AddPortRows(port, level + 1);
}

int CqzOLEVGridWnd::AddPortRows(CqzOLEVDataPort& port, int level) {
  portRows_.emplace_back(this, &port, level, port.GetDisplayName());
  CqzGridRowPort& row = portRows_.back();
  row.InsertRow();
  for (CqzOLEVDataTerminal* terminal : port.GetTerminalList()) AddTerminalRow(*terminal, level + 1);
  return row.GetRowHandle();
}

int CqzOLEVGridWnd::AddTerminalRow(CqzOLEVDataTerminal& terminal, int level) {
  if (!terminal.IsInvolved()) return 0;
  terminalRows_.emplace_back(this, &terminal, level, terminal.GetDisplayName());
  terminalRows_.back().InsertRow();
  return terminalRows_.back().GetRowHandle();
}

IqzOLEVDataAnalysis* CqzOLEVGridWnd::GetRowAnalysis(int index) const {
  const auto* row = dynamic_cast<const CqzGridRowDataAnalysis*>(GetRow(index));
  return row ? row->GetAnalysis() : nullptr;
}
