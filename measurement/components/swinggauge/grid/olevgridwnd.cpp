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
  RebuildRows([this](CqzOLEVMeasModel& model) {
    AddDataSetRows(model.GetDataMgr());
    for (CqzOLEVDataMgr& copied : model.GetCopiedDataSets())
      if (copied.GetPortCount() > 0) AddDataSetRows(copied);
  });
}

void CqzOLEVGridWnd::AddDataSetRows(CqzOLEVDataMgr& data) {
  AddMeasureRow(data, 0);
  for (CqzOLEVDataPort& port : data.GetPortList()) {
    if (port.SubTerminalCount() <= 0) continue;
    AddPortRow(port, 1);
    for (CqzOLEVDataTerminal* terminal : port.GetTerminalList())
      if (terminal->IsInvolved()) AddTerminalRow(*terminal, 2);
  }
}

IqzOLEVDataAnalysis* CqzOLEVGridWnd::GetRowAnalysis(int index) const {
  const auto* row = dynamic_cast<const CqzGridRowDataAnalysis*>(GetRow(index));
  return row ? row->GetAnalysis() : nullptr;
}
