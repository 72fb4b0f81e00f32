// eyegridwnd.cpp - the eye results grid: its fonts, bitmaps and columns, the rows rebuilt on
// every change of the port and terminal lists, the "Color" column following the view
#include "irisgauge/qzEYEDataMgr.h"
#include "irisgauge/qzEYEDataPort.h"
#include "irisgauge/qzEYEDataTerminal.h"
#include "irisgauge/qzEYEEnums.h"
#include "irisgauge/qzEYEGridWnd.h"
#include "irisgauge/qzEYEMeasModel.h"
#include "irisgauge/qzEYEMeasModelAttributes.h"
#include "qzframework/grid/qzGridMarks.h"
#include "sfttree/cells.h"
#include "winlite/messages.h"
#include "winlite/controls/tooltip.h"
#include "winlite/window.h"

namespace {

constexpr int kColourColumn = 2, kColourWidth = 50;

const std::vector<sfttree::Column>& Columns() {
  static const std::vector<sfttree::Column> columns = {
      {"Port/Terminal", 80, 0, 0, 0},
      {"Show", 40, 0, 0, 1},
      {"Color", kColourWidth, 0, 0, 1},
      {"Copied", 50, 0, 0, 1},
      {"Time Eye \r\nOpening", 90, 0, 0, 2},
      {"Threshold Eye \r\nOpening", 90, 0, 0, 2},
      {"Optimal Sample \r\nDelay", 110, 0, 0, 2},
      {"Optimal Sample \r\nThreshold", 110, 0, 0, 2},
  };
  return columns;
}

}  // namespace

CqzEYEGridWnd::CqzEYEGridWnd()
    : CqzMeasGridWnd("CqzEYEGridWnd"), columns_(this, &CqzEYEGridWnd::UpdateColumns) {}

CqzEYEGridWnd::~CqzEYEGridWnd() {
  Finalize();
}

void CqzEYEGridWnd::InitializeGrid() {
  SetColumns(Columns());
  SetLockedColumns(4);
  FollowLists();
  if (CqzEYEMeasModel* model = Model()) {
    CqzEYEMeasModelAttributes& attributes = model->GetAttributes();
    for (NqzTools::CqzSubjectBase* subject : {static_cast<NqzTools::CqzSubjectBase*>(&attributes.GetViewType()),
                                              static_cast<NqzTools::CqzSubjectBase*>(&attributes.GetFlag3()),
                                              static_cast<NqzTools::CqzSubjectBase*>(&attributes.GetThresholdUnits())})
      columns_.Observe(subject);
  }
  UpdateColumns();
}

void CqzEYEGridWnd::DisconnectObservers() {
  columns_.DisconnectAll();
}

bool CqzEYEGridWnd::GetBitmapResource(winlite::HBITMAP bitmap, HINSTANCE& module, int& id) const {
  return MarkResource(bitmap, kShownBitmapId, kHiddenBitmapId, module, id);
}

void CqzEYEGridWnd::UpdateColumns() {
  CqzEYEMeasModel* model = Model();
  std::int32_t view = model ? model->GetAttributes().GetViewType().Value() : ContourPlot;
  if (view != EqualBERatThreshold && model && model->GetAttributes().GetFlag3().Value()) view = EqualBERatThreshold;
  const bool colour = view == EqualBERatThreshold;
  std::vector<sfttree::Column> columns = GetColumns();
  if (columns.size() > std::size_t(kColourColumn)) {
    columns[kColourColumn].width = colour ? kColourWidth : 0;
    SetColumns(columns);
  }
  OutputColumns().clear();
  for (int k = 0; k < 8; ++k)
    if (k != kColourColumn || colour) OutputColumns().push_back(k);
  RecalcSplitterOffset();
}

void CqzEYEGridWnd::UpdateGridSetup() { RebuildRows(&CqzEYEMeasModel::GetCopiedData, true); }
