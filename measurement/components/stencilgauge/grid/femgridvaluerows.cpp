// femgridvaluerows.cpp - the rows of the fast eye-mask results grid with a text per mask point:
// the mask's relative times and thresholds, a terminal's ratios with their fail marks and its
// absolute thresholds, or why there are none
#include "qzframework/grid/qzGridRowActions.h"
#include "qzframework/grid/qzGridRowTips.h"
#include "stencilgauge/qzFEMDataFormatter.h"
#include "stencilgauge/qzFEMGridWnd.h"
#include "stencilgauge/qzFEMMeasModel.h"

namespace {

using Grid = CqzFEMGridWnd;

}  // namespace

CqzFEMGridRowValues::CqzFEMGridRowValues(CqzFEMGridWnd* window, CqzFEMDataTerminal* terminal, int level,
                                         std::string text, bool alwaysShow)
    : CqzFEMGridRow(window, level, std::move(text)), terminal_(terminal), alwaysShow_(alwaysShow) {}

bool CqzFEMGridRowValues::InsertRow() {
  CqzGridRowBase::InsertRow();
  if (CqzFEMMeasModel* model = FemModel(); model && terminal_) {
    CqzFEMMeasModelAttributes& attributes = model->GetAttributes();
    for (NqzTools::CqzSubjectBase* subject :
         {static_cast<NqzTools::CqzSubjectBase*>(&terminal_->GetDataUpdatedSubject()),
          static_cast<NqzTools::CqzSubjectBase*>(&terminal_->GetCalculationsSubject()),
          static_cast<NqzTools::CqzSubjectBase*>(&terminal_->GetPassFailResults()),
          static_cast<NqzTools::CqzSubjectBase*>(&attributes.GetConversionContext()),
          static_cast<NqzTools::CqzSubjectBase*>(&attributes.GetAnalyzeErrors()),
          static_cast<NqzTools::CqzSubjectBase*>(&attributes.GetThresholdUnits()),
          static_cast<NqzTools::CqzSubjectBase*>(&model->GetPlugNPlayState().Running())})
      observer_.Observe(subject);
  }
  return Update();
}

bool CqzFEMGridRowValues::Update() {
  CqzFEMMeasModel* model = FemModel();
  if (!terminal_ || !model) return true;
  ResetCellColors(0, Grid::kCopiedColumn + 1);
  SetCellText(Grid::kCopiedColumn, terminal_->IsCopied() ? "X" : "");
  BeforeRefresh();
  const bool empty = terminal_->IsEmpty();
  const bool measuring = model->GetPlugNPlayState().IsRunning() && !terminal_->IsCopied();
  if (measuring || (!terminal_->IsPartOfCalculation() && !alwaysShow_)) {
    FillCells(Grid::kFirstPoint, Grid::kColumns, empty ? NqzGridTips::kNoData : "");
    return true;
  }
  if (alwaysShow_ && empty) {
    FillCells(Grid::kFirstPoint, Grid::kColumns, NqzGridTips::kNoData);
    return true;
  }
  if (!terminal_->IsCalculable() && !alwaysShow_) {
    FillCells(Grid::kFirstPoint, Grid::kColumns, NqzGridTips::kInvalid);
    return true;
  }
  FillCells(Grid::kFirstPoint, Grid::kColumns, "");
  const std::int32_t points = std::min<std::int32_t>(terminal_->GetPointCount(), Grid::kColumns - Grid::kFirstPoint);
  for (std::int32_t index = 0; index < points; ++index) {
    const std::string text = PointText(index);
    SetCellText(Grid::kFirstPoint + index, text);
    MarkPoint(index, text);
  }
  return true;
}

std::string CqzFEMGridRowValues::GetToolTipText(int column) {
  return NqzGridTips::ForCellText(GetCellText(column));
}

CqzFEMGridRowRelativeTime::CqzFEMGridRowRelativeTime(CqzFEMGridWnd* window, CqzFEMDataTerminal* terminal, int level)
    : CqzFEMGridRowValues(window, terminal, level, "Relative Time", true) {}

std::string CqzFEMGridRowRelativeTime::PointText(std::int32_t index) {
  CqzFEMMeasModelAttributes& attributes = FemModel()->GetAttributes();
  return NqzFEMFormat::Text(terminal_->GetPoints()[std::size_t(index)].GetRelativeDelay(), -1,
                            attributes.GetConversionContext().Value(), attributes.GetPrecision());
}

CqzFEMGridRowVoltage::CqzFEMGridRowVoltage(CqzFEMGridWnd* window, CqzFEMDataTerminal* terminal, int level, bool mask)
    : CqzFEMGridRowValues(window, terminal, level, "", mask), absolute_(!mask) {}

std::int32_t CqzFEMGridRowVoltage::Kind() const {
  const std::int32_t units = FemModel()->GetAttributes().GetThresholdUnits().Value();
  if (absolute_ || terminal_->IsEmpty()) return NqzFEMFormat::AbsoluteKind(units);
  return NqzFEMFormat::EnteredKind(terminal_->GetPoints().front().GetThresholdInputType(), units);
}

void CqzFEMGridRowVoltage::BeforeRefresh() {
  const std::int32_t type = absolute_ || terminal_->IsEmpty() ? ThreshAbsolute
                                                              : terminal_->GetPoints().front().GetThresholdInputType();
  const char* suffix = type == ThreshAbsolute     ? "(abs)"
                       : type == ThreshOffset     ? "(offs)"
                       : type == ThreshPercentage ? "(%)"
                                                  : "(@)";
  SetCellText(0, Grid()->GetUnitWord() + suffix);
}

std::string CqzFEMGridRowVoltage::PointText(std::int32_t index) {
  CqzFEMMeasModelAttributes& attributes = FemModel()->GetAttributes();
  const CqzFEMDataPoint& point = terminal_->GetPoints()[std::size_t(index)];
  const std::int32_t units = attributes.GetThresholdUnits().Value();
  const bool percent = !absolute_ && point.GetThresholdInputType() == ThreshPercentage;
  const double value = absolute_ ? point.GetThreshold() : point.GetEnteredThreshold();
  return NqzFEMFormat::Text(percent ? value : NqzFEMFormat::InUnits(value, units), Kind(),
                            attributes.GetConversionContext().Value(), attributes.GetPrecision());
}

CqzFEMGridRowTerminal::CqzFEMGridRowTerminal(CqzFEMGridWnd* window, CqzFEMDataTerminal* terminal, int level,
                                             std::string text)
    : CqzFEMGridRowValues(window, terminal, level, std::move(text), false) {}

void CqzFEMGridRowTerminal::BeforeRefresh() {
  for (int column = Grid::kFirstPoint; column < Grid::kColumns; ++column) SetCellBitmap(column, nullptr, 0);
  SetCellBitmap(0, terminal_->GetPassFailResults().Value().Get(-1) ? nullptr : Grid()->FailBitmap(), 0);
}

std::string CqzFEMGridRowTerminal::PointText(std::int32_t index) {
  CqzFEMMeasModelAttributes& attributes = FemModel()->GetAttributes();
  return NqzFEMFormat::Text(terminal_->GetPointBER(index), NqzFEMFormat::kRatio,
                            attributes.GetConversionContext().Value(), attributes.GetPrecision());
}

void CqzFEMGridRowTerminal::MarkPoint(std::int32_t index, const std::string& text) {
  const bool passed = terminal_->GetPassFailResults().Value().Get(index);
  SetCellVerdict(Grid::kFirstPoint + index, text, passed, Grid()->FailBitmap());
}

std::string CqzFEMGridRowTerminal::GetToolTipText(int column) {
  if (!terminal_) return CqzFEMGridRowValues::GetToolTipText(column);
  const std::string name = terminal_->Model() != nullptr ? terminal_->Model()->GetName() : std::string();
  return NqzGridRowActions::CellTip(GetCellText(column), column, name, *terminal_, Grid::kCopiedColumn, -1);
}

void CqzFEMGridRowTerminal::OnContextMenu(int, winlite::HWND window) {
  if (terminal_) NqzGridRowActions::TrackAtCursor(terminal_->PopupMenu(), window);
}

void CqzFEMGridRowTerminal::ToggleShow(int column) {
  if (!terminal_ || !Grid()) return;
  terminal_->SetShow(!terminal_->GetShowSubject().Value());
  SetCellBitmap(column, terminal_->GetShowSubject().Value() ? Grid()->ShownBitmap() : Grid()->HiddenBitmap(), 0);
}
