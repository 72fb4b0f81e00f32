// dutgridterminalrow.cpp - a terminal's row in the output timing results grid: its show box,
// colour and clock picture over the shared values
#include "qzframework/qzPlugNPlayState.h"
#include "skewgauge/qzDUTDataTerminal.h"
#include "skewgauge/qzDUTGridWnd.h"
#include "skewgauge/qzDUTMeasModel.h"
#include "skewgauge/qzDUTMeasModelAttributes.h"

CqzGridRowTerminal::CqzGridRowTerminal(CqzDUTGridWnd* window, CqzDUTDataTerminal* terminal, int level, std::string text)
    : CqzMeasGridRowTerminal(window, terminal, level, std::move(text), "CqzGridRowTerminal") {}

bool CqzGridRowTerminal::InsertRow() {
  CqzGridRowBase::InsertRow();
  if (CqzDUTMeasModel* model = GridModel(); object_ && model)
    Observe({&object_->GetCalculationsSubject(), &object_->GetShowSubject(), &object_->GetPartOfCalculationSubject(),
             &object_->GetColorSubject(), &object_->GetClockCounterSubject(), &object_->GetPassFailResults(),
             &model->GetDUTAttributes().GetConversionContext(), &model->GetPlugNPlayState().Running()});
  return true;
}

void CqzGridRowTerminal::RefreshShowBox() {
  if (!object_ || !Grid()) return;
  CqzDUTMeasModel* model = GridModel();
  const bool relative = model && model->GetDUTAttributes().IsRelativeDelay();
  winlite::HBITMAP picture = Grid()->ShowMark(object_->IsShown());
  if (relative && object_->GetClockCounterSubject().Value() > 1) picture = Grid()->GreyBitmap();
  SetCellBitmap(1, picture, 1);
}

winlite::HBITMAP CqzGridRowTerminal::GetDefaultBitmap(int column) {
  return column == 0 && object_ && object_->IsClock() && Grid() ? Grid()->ClockBitmap() : nullptr;
}
