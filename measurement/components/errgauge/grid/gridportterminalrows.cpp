// gridportterminalrows.cpp - the port and terminal rows of the bit-error-ratio results grid:
// what each observes, its background colours, the port's missing resync count, the terminal's
// colour and Show box
#include "errgauge/qzBERDataPort.h"
#include "errgauge/qzBERDataTerminal.h"
#include "errgauge/qzBERGridWnd.h"
#include "errgauge/qzBERMeasModel.h"

namespace {

using Grid = CqzBERGridWnd;

// The cells whose defaults the row's own update does not set: tree, reset, show, resyncs,
// copy mark and colour.
constexpr int kOwnCells = Grid::kFirstValue;

}  // namespace

CqzBERGridRowPort::CqzBERGridRowPort(CqzBERGridWnd* window, CqzBERDataPort* port, int level, std::string text)
    : CqzBERGridRowDataAnalysis(window, level, std::move(text)), port_(port) {}

IqzBERDataAnalysis* CqzBERGridRowPort::GetDataAnalysis() const { return port_; }

bool CqzBERGridRowPort::InsertRow() {
  CqzGridRowBase::InsertRow();
  observer_.SetCallback(this, &CqzBERGridRowPort::UpdateFromObserver);
  if (CqzBERMeasModel* model = BerModel(); model && port_) {
    for (NqzTools::CqzSubjectBase* subject :
         {static_cast<NqzTools::CqzSubjectBase*>(&port_->GetCalculationsSubject()),
          static_cast<NqzTools::CqzSubjectBase*>(&port_->GetPartOfCalculationSubject()),
          static_cast<NqzTools::CqzSubjectBase*>(&port_->GetPassFailSubject()),
          static_cast<NqzTools::CqzSubjectBase*>(&model->GetAttributes().GetGridPrecisionSubject()),
          static_cast<NqzTools::CqzSubjectBase*>(&model->GetPlugNPlayState().Running())})
      observer_.Observe(subject);
  }
  ResetCellColors(0, Grid::kColumns);
  return true;
}

bool CqzBERGridRowPort::Update() {
  ResetCellColors(0, kOwnCells);
  CqzBERGridRowDataAnalysis::Update();
  SetCellText(Grid::kResyncColumn, "");
  SetCellText(Grid::kCopiedColumn, port_ && port_->IsCopied() ? "X" : "");
  return true;
}

winlite::COLORREF CqzBERGridRowPort::GetDefaultBackColor(int column) {
  if (column == Grid::kResetColumn || column == Grid::kResyncColumn || column == Grid::kColourColumn)
    return Grid::kButtonFace;
  if (column >= Grid::kFirstValue)
    return port_ && port_->IsPartOfCalculation() ? Grid::kPortBackground : Grid::kButtonFace;
  return Grid::kPortBackground;
}

CqzBERGridRowTerminal::CqzBERGridRowTerminal(CqzBERGridWnd* window, CqzBERDataTerminal* terminal, int level,
                                             std::string text)
    : CqzBERGridRowDataAnalysis(window, level, std::move(text)), terminal_(terminal) {}

IqzBERDataAnalysis* CqzBERGridRowTerminal::GetDataAnalysis() const { return terminal_; }

bool CqzBERGridRowTerminal::InsertRow() {
  CqzGridRowBase::InsertRow();
  observer_.SetCallback(this, &CqzBERGridRowTerminal::UpdateFromObserver);
  if (CqzBERMeasModel* model = BerModel(); model && terminal_) {
    for (NqzTools::CqzSubjectBase* subject :
         {static_cast<NqzTools::CqzSubjectBase*>(&terminal_->GetCalculationsSubject()),
          static_cast<NqzTools::CqzSubjectBase*>(&terminal_->GetShowSubject()),
          static_cast<NqzTools::CqzSubjectBase*>(&terminal_->GetPartOfCalculationSubject()),
          static_cast<NqzTools::CqzSubjectBase*>(&terminal_->GetColorSubject()),
          static_cast<NqzTools::CqzSubjectBase*>(&terminal_->GetPassFailSubject()),
          static_cast<NqzTools::CqzSubjectBase*>(&model->GetAttributes().GetGridPrecisionSubject())})
      observer_.Observe(subject);
  }
  return true;
}

bool CqzBERGridRowTerminal::Update() {
  ResetCellColors(0, kOwnCells);
  CqzBERGridRowDataAnalysis::Update();
  if (!terminal_) return true;
  SetCellText(Grid::kCopiedColumn, terminal_->IsCopied() ? "X" : "");
  SetCellTextColor(0, terminal_->GetColor());
  SetCellBackColor(Grid::kColourColumn, terminal_->GetColor());
  return true;
}

winlite::COLORREF CqzBERGridRowTerminal::GetDefaultBackColor(int column) {
  const bool outside = column >= Grid::kFirstValue && terminal_ && !terminal_->IsPartOfCalculation();
  return column == Grid::kResetColumn || column == Grid::kColourColumn || outside ? Grid::kButtonFace : Grid::kWindow;
}

void CqzBERGridRowTerminal::ResetCalculations() {
  CqzBERGridRowDataAnalysis::ResetCalculations();
  SetCellText(Grid::kResyncColumn, "0");
}

void CqzBERGridRowTerminal::ToggleShow(int column) {
  if (!terminal_ || !Grid()) return;
  terminal_->SetShow(!terminal_->GetShowSubject().Value());
  SetCellBitmap(column, terminal_->GetShowSubject().Value() ? Grid()->CheckedBitmap() : Grid()->UncheckedBitmap(), 1);
}
