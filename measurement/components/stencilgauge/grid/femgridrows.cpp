// femgridrows.cpp - the measurement and port rows of the fast eye-mask results grid: the
// out-of-sync colour of live data, the verdicts of the data set and of its ports, the copy mark,
// the menus and tips
#include "qzframework/grid/qzGridRowActions.h"
#include "qzframework/grid/qzGridRowTips.h"
#include "stencilgauge/qzFEMGridWnd.h"
#include "stencilgauge/qzFEMMeasModel.h"

namespace {

using Grid = CqzFEMGridWnd;

}  // namespace

CqzFEMGridRow::CqzFEMGridRow(CqzFEMGridWnd* window, int level, std::string text)
    : CqzGridRowBase(window, level, std::move(text)), observer_(this, &CqzFEMGridRow::UpdateFromObserver) {}

CqzFEMGridWnd* CqzFEMGridRow::Grid() const { return static_cast<CqzFEMGridWnd*>(Model()); }

CqzFEMMeasModel* CqzFEMGridRow::FemModel() const { return Grid() ? Grid()->Model() : nullptr; }

CqzFEMGridRowMeasure::CqzFEMGridRowMeasure(CqzFEMGridWnd* window, CqzFEMDataMgr* data, int level, std::string text)
    : CqzFEMGridRow(window, level, std::move(text)), data_(data) {}

bool CqzFEMGridRowMeasure::IsLive() const { return data_ && !data_->IsCopied(); }

bool CqzFEMGridRowMeasure::IsOutOfSync() const {
  CqzFEMMeasModel* model = FemModel();
  return model && !model->IsSynchronized() && IsLive();
}

bool CqzFEMGridRowMeasure::IsRememberedExpanded() const { return !data_ || data_->IsExpanded(); }

void CqzFEMGridRowMeasure::RememberExpanded(bool expanded) {
  if (data_) data_->SetExpanded(expanded);
}

bool CqzFEMGridRowMeasure::InsertRow() {
  CqzGridRowBase::InsertRow();
  if (CqzFEMMeasModel* model = FemModel()) {
    observer_.Observe(&model->GetSyncStateSubject());
    observer_.Observe(&model->GetPlugNPlayState().Running());
  }
  if (data_) observer_.Observe(&data_->GetPassFailSubject());
  return Update();
}

bool CqzFEMGridRowMeasure::Update() {
  CqzFEMMeasModel* model = FemModel();
  if (!data_ || !model) return true;
  const winlite::COLORREF back = IsOutOfSync() ? Grid::kOutOfSync : Grid::kButtonFace;
  for (int column = 0; column < Grid::kColumns; ++column) {
    SetCellBackColor(column, back);
    SetCellTextColor(column, 0);
  }
  const CqzFEMDataPassFailAnalysisResults& verdict = data_->GetPassFailSubject().Value();
  const bool measuring = IsLive() && model->GetPlugNPlayState().IsRunning();
  SetCellBitmap(0, verdict.Get(-1) || measuring ? nullptr : Grid()->FailBitmap(), 0);
  for (int column = Grid::kFirstPoint; column < Grid::kColumns; ++column)
    SetCellBitmap(column, verdict.Get(column - Grid::kFirstPoint) ? nullptr : Grid()->FailBitmap(), 0);
  SetCellText(Grid::kCopiedColumn, data_->IsCopied() ? "X" : "");
  return true;
}

void CqzFEMGridRowMeasure::OnContextMenu(int column, winlite::HWND window) {
  CqzFEMMeasModel* model = FemModel();
  if (column != 0 || !model) return;
  NqzGridRowActions::TrackDataSetMenu(data_ ? data_->PopupMenu() : nullptr, model->PopupMenu(), window);
}

std::string CqzFEMGridRowMeasure::GetToolTipText(int column) {
  if (IsOutOfSync())
    return "Measurement data is out of sync with measurement properties, \n please re-run the measurement";
  return GetCellText(column);
}

CqzFEMGridRowPort::CqzFEMGridRowPort(CqzFEMGridWnd* window, CqzFEMDataPort* port, int level, std::string text)
    : CqzFEMGridRow(window, level, std::move(text)), port_(port) {}

bool CqzFEMGridRowPort::InsertRow() {
  CqzGridRowBase::InsertRow();
  if (CqzFEMMeasModel* model = FemModel(); model && port_) {
    for (NqzTools::CqzSubjectBase* subject :
         {static_cast<NqzTools::CqzSubjectBase*>(&port_->GetCalculationsSubject()),
          static_cast<NqzTools::CqzSubjectBase*>(&port_->GetPassFailResults()),
          static_cast<NqzTools::CqzSubjectBase*>(&model->GetPlugNPlayState().Running())})
      observer_.Observe(subject);
  }
  return Update();
}

bool CqzFEMGridRowPort::Update() {
  ResetCellColors(0, Grid::kColumns);
  if (!port_ || !Grid()) return true;
  SetCellText(Grid::kCopiedColumn, port_->IsCopied() ? "X" : "");
  SetCellBitmap(0, port_->GetPassFailResults().Value().Get(-1) ? nullptr : Grid()->FailBitmap(), 0);
  return true;
}

winlite::COLORREF CqzFEMGridRowPort::GetDefaultBackColor(int) { return Grid::kButtonFace; }

void CqzFEMGridRowPort::OnContextMenu(int, winlite::HWND window) {
  if (port_) NqzGridRowActions::TrackAtCursor(port_->PopupMenu(), window);
}

std::string CqzFEMGridRowPort::GetToolTipText(int column) {
  if (!port_) return NqzGridTips::ForCellText(GetCellText(column));
  const std::string name = port_->Model() != nullptr ? port_->Model()->GetName() : std::string();
  return NqzGridRowActions::CellTip(GetCellText(column), column, name, *port_, Grid::kCopiedColumn, -1);
}
