// olevgridwnd.cpp - the output level results grid: its fonts, pictures and 26 columns, and the
// rows rebuilt on every change of the port and terminal lists
#include "qzframework/grid/qzGridRowActions.h"
#include "sfttree/cells.h"
#include "swinggauge/qzOLEVGridWnd.h"
#include "swinggauge/qzOLEVMeasModel.h"
#include "winlite/window.h"

CqzOLEVGridWnd::CqzOLEVGridWnd()
    : CqzMeasGridWnd("CqzOLEVGridWnd"),
      clearObserver_(this, &CqzOLEVGridWnd::ClearRows),
      setupObserver_(this, &CqzOLEVGridWnd::Rebuild),
      titlesObserver_(this, &CqzOLEVGridWnd::UpdateColumnTitles) {}

CqzOLEVGridWnd::~CqzOLEVGridWnd() {
  Finalize();
  titlesObserver_.DisconnectAll();
}

void CqzOLEVGridWnd::InitializeGrid() {
  DefineColumns();
  if (CqzOLEVMeasModel* model = Model()) {
    clearObserver_.Observe(model->GetUpdateListsSubject().GetPreNotifySubject(), true);
    setupObserver_.Observe(model->GetUpdateListsSubject().GetPostNotifySubject(), true);
    CqzOLEVMeasModelAttributes& attributes = model->GetAttributes();
    titlesObserver_.Observe(&attributes.GetViewType());
    titlesObserver_.Observe(&attributes.GetFlag3());
    titlesObserver_.Observe(&attributes.GetThresholdUnits());
  }
  UpdateColumnTitles();
}

void CqzOLEVGridWnd::DisconnectObservers() {
  clearObserver_.DisconnectAll();
  setupObserver_.DisconnectAll();
}

std::string CqzOLEVGridWnd::GetToolTipText(int area, int, int column) {
  if (area != sfttree::kAreaHeader) return {};
  if (column == 1) return "Display terminal data on graph";
  if (column == 3) return "Copied Data";
  return {};
}

bool CqzOLEVGridWnd::GetBitmapResource(winlite::HBITMAP bitmap, HINSTANCE& module, int& id) const {
  return MarkResource(bitmap, kCheckedBitmapId, kUncheckedBitmapId, module, id);
}

bool CqzOLEVGridWnd::UpdateGridSetup() {
  logger_.Log(0, "UpdateGridSetup()");
  ClearRows();
  if (CqzOLEVMeasModel* model = Model()) {
    AddMeasurementRows(model->GetDataMgr(), 0);
    for (CqzOLEVDataMgr& copied : model->GetCopiedDataSets())
      if (copied.GetPortCount() > 0) AddMeasurementRows(copied, 0);
  }
  UpdateGridData();
  return RecalcSplitterOffset();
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
