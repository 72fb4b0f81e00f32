// gridportterminalrows.cpp - the port and terminal rows of the bit-error-ratio results grid:
// what each observes, its background colours, the port's missing resync count, the terminal's
// colour and Show box
#include "errgauge/qzBERDataPort.h"
#include "errgauge/qzBERDataTerminal.h"
#include "errgauge/qzBERGridWnd.h"
#include "errgauge/qzBERMeasModel.h"

namespace {

using Grid = CqzBERGridWnd;

}  // namespace

CqzBERGridRowPort::CqzBERGridRowPort(CqzBERGridWnd* window, CqzBERDataPort* port, int level, std::string text)
    : CqzMeasGridRowPort(window, port, level, std::move(text), "CqzBERGridRowPort") {}

bool CqzBERGridRowPort::InsertRow() {
  CqzGridRowBase::InsertRow();
  if (CqzBERMeasModel* model = GridModel(); model && object_)
    Observe({&object_->GetCalculationsSubject(), &object_->GetPartOfCalculationSubject(), &object_->GetPassFailSubject(),
             &model->GetAttributes().GetGridPrecisionSubject(), &model->GetPlugNPlayState().Running()});
  ResetCellColors(0, Grid::kColumns);
  return true;
}

bool CqzBERGridRowPort::Update() {
  CqzBERGridRowDataAnalysis::Update();
  SetCellText(Grid::kResyncColumn, "");
  return true;
}

bool CqzBERGridRowPort::IsBlankColumn(int column) const {
  return column == Grid::kResetColumn || column == Grid::kResyncColumn;
}

CqzBERGridRowTerminal::CqzBERGridRowTerminal(CqzBERGridWnd* window, CqzBERDataTerminal* terminal, int level,
                                             std::string text)
    : CqzMeasGridRowObject(window, terminal, level, std::move(text), "CqzBERGridRowTerminal") {}

bool CqzBERGridRowTerminal::InsertRow() {
  CqzGridRowBase::InsertRow();
  if (CqzBERMeasModel* model = GridModel(); model && object_)
    Observe({&object_->GetCalculationsSubject(), &object_->GetShowSubject(), &object_->GetPartOfCalculationSubject(),
             &object_->GetColorSubject(), &object_->GetPassFailSubject(),
             &model->GetAttributes().GetGridPrecisionSubject()});
  return true;
}

bool CqzBERGridRowTerminal::Update() {
  CqzBERGridRowDataAnalysis::Update();
  if (!object_) return true;
  SetCellTextColor(0, object_->GetColor());
  SetCellBackColor(Grid::kColourColumn, object_->GetColor());
  return true;
}

winlite::COLORREF CqzBERGridRowTerminal::GetDefaultBackColor(int column) {
  const bool outside = column >= Grid::kFirstValue && object_ && !object_->IsPartOfCalculation();
  return column == Grid::kResetColumn || column == Grid::kColourColumn || outside ? Grid::kButtonFace : Grid::kWindow;
}

void CqzBERGridRowTerminal::ResetCalculations() {
  CqzBERGridRowDataAnalysis::ResetCalculations();
  SetCellText(Grid::kResyncColumn, "0");
}

void CqzBERGridRowTerminal::ToggleShow(int column) {
  if (!object_ || !Grid()) return;
  object_->SetShow(!object_->GetShowSubject().Value());
  SetCellBitmap(column, Grid()->ShowMark(object_->GetShowSubject().Value()), 1);
}
