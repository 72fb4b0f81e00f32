// olevgridterminalrow.cpp - a terminal's row in the output level results grid: its show box and
// colour over the shared values
#include "swinggauge/qzOLEVDataTerminal.h"
#include "swinggauge/qzOLEVGridWnd.h"
#include "swinggauge/qzOLEVMeasModel.h"

CqzGridRowTerminal::CqzGridRowTerminal(CqzOLEVGridWnd* window, CqzOLEVDataTerminal* terminal, int level,
                                       std::string text)
    : CqzGridRowDataAnalysis(window, level, std::move(text)),
      observer_(this, &CqzGridRowTerminal::OnChanged),
      colourObserver_(this, &CqzGridRowTerminal::UpdateColourCells),
      showObserver_(this, &CqzGridRowTerminal::UpdateShowPicture),
      terminal_(terminal) {}

IqzOLEVDataAnalysis* CqzGridRowTerminal::GetAnalysis() const { return terminal_; }

bool CqzGridRowTerminal::InsertRow() {
  CqzGridRowBase::InsertRow();
  if (!terminal_) return true;
  colourObserver_.Observe(&terminal_->GetColorSubject());
  showObserver_.Observe(&terminal_->GetShowSubject());
  for (NqzTools::CqzSubjectBase* subject : SettingsSubjects()) observer_.Observe(subject);
  observer_.Observe(&terminal_->GetDataUpdatedSubject());
  observer_.Observe(&terminal_->GetCalculationsSubject());
  observer_.Observe(&terminal_->GetPartOfCalculationSubject());
  observer_.Observe(&terminal_->GetPassFailResultsSubject());
  return true;
}

bool CqzGridRowTerminal::Update() {
  const bool result = CqzGridRowDataAnalysis::Update();
  UpdateShowPicture();
  UpdateColourCells();
  return result;
}

void CqzGridRowTerminal::UpdateShowPicture() {
  if (!terminal_ || !Grid()) return;
  SetCellBitmap(1, terminal_->IsShown() ? Grid()->CheckedBitmap() : Grid()->UncheckedBitmap(), 1);
}

void CqzGridRowTerminal::UpdateColourCells() {
  if (!terminal_) return;
  SetCellTextColor(0, terminal_->GetColor());
  SetCellBackColor(2, terminal_->GetColor());
}

void CqzGridRowTerminal::OnLButtonDown(int column, winlite::HWND) {
  if ((column == 1 || column == -1) && terminal_) terminal_->SetShow(!terminal_->IsShown());
  else if (column == 2) ChooseColour();
}

winlite::COLORREF CqzGridRowTerminal::GetDefaultBackColor(int column) {
  const bool outside = column >= CqzOLEVGridWnd::kFirstValue && terminal_ && !terminal_->IsPartOfCalculation();
  return column == 2 || outside ? CqzOLEVGridWnd::kButtonFace : kDefaultBackColor;
}
