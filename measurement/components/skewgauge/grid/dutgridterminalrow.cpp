// dutgridterminalrow.cpp - a terminal's row in the output timing results grid: its show box,
// colour and clock picture over the shared values
#include "qzframework/qzPlugNPlayState.h"
#include "skewgauge/qzDUTDataTerminal.h"
#include "skewgauge/qzDUTGridWnd.h"
#include "skewgauge/qzDUTMeasModel.h"
#include "skewgauge/qzDUTMeasModelAttributes.h"

CqzGridRowTerminal::CqzGridRowTerminal(CqzDUTGridWnd* window, CqzDUTDataTerminal* terminal, int level, std::string text)
    : CqzGridRowDataAnalysis(window, level, std::move(text)), terminal_(terminal) {}

IqzDUTDataAnalysis* CqzGridRowTerminal::GetAnalysis() const { return terminal_; }

HRESULT CqzGridRowTerminal::Copy(bool) {
  if (!terminal_ || !DutModel()) return S_FALSE;
  terminal_->SetMarkedForCopy(true, true);
  DutModel()->CopyDataToClipboard();
  return S_OK;
}

bool CqzGridRowTerminal::InsertRow() {
  CqzGridRowBase::InsertRow();
  CqzDUTMeasModel* model = DutModel();
  observer_.SetCallback(this, &CqzGridRowTerminal::OnChanged);
  if (terminal_ && model) {
    for (NqzTools::CqzSubjectBase* subject :
         {static_cast<NqzTools::CqzSubjectBase*>(&terminal_->GetCalculationsSubject()),
          static_cast<NqzTools::CqzSubjectBase*>(&terminal_->GetShowSubject()),
          static_cast<NqzTools::CqzSubjectBase*>(&terminal_->GetPartOfCalculationSubject()),
          static_cast<NqzTools::CqzSubjectBase*>(&terminal_->GetColorSubject()),
          static_cast<NqzTools::CqzSubjectBase*>(&terminal_->GetClockCounterSubject()),
          static_cast<NqzTools::CqzSubjectBase*>(&terminal_->GetPassFailResults()),
          static_cast<NqzTools::CqzSubjectBase*>(&model->GetDUTAttributes().GetConversionContext()),
          static_cast<NqzTools::CqzSubjectBase*>(&model->GetPlugNPlayState().Running())})
      observer_.Observe(subject);
  }
  return true;
}

bool CqzGridRowTerminal::Update() {
  CqzGridRowDataAnalysis::Update();
  RefreshShowPicture();
  RefreshColours();
  return true;
}

void CqzGridRowTerminal::RefreshShowPicture() {
  if (!terminal_ || !Grid()) return;
  CqzDUTMeasModel* model = DutModel();
  const bool relative = model && model->GetDUTAttributes().IsRelativeDelay();
  winlite::HBITMAP picture = terminal_->IsShown() ? Grid()->CheckedBitmap() : Grid()->UncheckedBitmap();
  if (relative && terminal_->GetClockCounterSubject().Value() > 1) picture = Grid()->GreyBitmap();
  SetCellBitmap(1, picture, 1);
}

void CqzGridRowTerminal::RefreshColours() {
  if (!terminal_) return;
  SetCellTextColor(0, terminal_->GetColor());
  SetCellBackColor(2, terminal_->GetColor());
}

void CqzGridRowTerminal::OnLButtonDown(int column, winlite::HWND) {
  if ((column == 1 || column == -1) && terminal_) terminal_->ToggleShow();
  else if (column == 2) ChooseColour();
}

winlite::COLORREF CqzGridRowTerminal::GetDefaultBackColor(int column) {
  const bool outside = column >= 4 && terminal_ && !terminal_->IsPartOfCalculation();
  return column == 2 || outside ? CqzDUTGridWnd::kButtonFace : kDefaultBackColor;
}

winlite::HBITMAP CqzGridRowTerminal::GetDefaultBitmap(int column) {
  return column == 0 && terminal_ && terminal_->IsClock() && Grid() ? Grid()->ClockBitmap() : nullptr;
}
