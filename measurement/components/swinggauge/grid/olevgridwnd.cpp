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
  RebuildRows([](CqzOLEVMeasModel& model) -> auto& { return model.GetCopiedDataSets(); }, false);
}

IqzOLEVDataAnalysis* CqzOLEVGridWnd::GetRowAnalysis(int index) const {
  const auto* row = dynamic_cast<const CqzGridRowDataAnalysis*>(GetRow(index));
  return row ? row->GetAnalysis() : nullptr;
}
