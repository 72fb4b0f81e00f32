// olevgridterminalrow.cpp - a terminal's row in the output level results grid: its show box and
// colour over the shared values
#include "swinggauge/qzOLEVDataTerminal.h"
#include "swinggauge/qzOLEVGridWnd.h"
#include "swinggauge/qzOLEVMeasModel.h"

CqzGridRowTerminal::CqzGridRowTerminal(CqzOLEVGridWnd* window, CqzOLEVDataTerminal* terminal, int level,
                                       std::string text)
    : CqzMeasGridRowTerminal(window, terminal, level, std::move(text), "CqzGridRowTerminal"),
      colourObserver_(this, &CqzGridRowTerminal::RefreshColours),
      showObserver_(this, &CqzGridRowTerminal::RefreshShowBox) {}

bool CqzGridRowTerminal::InsertRow() {
  CqzGridRowBase::InsertRow();
  if (!object_) return true;
  colourObserver_.Observe(&object_->GetColorSubject());
  showObserver_.Observe(&object_->GetShowSubject());
  ObserveWithSettings({&object_->GetDataUpdatedSubject(), &object_->GetCalculationsSubject(),
                       &object_->GetPartOfCalculationSubject(), &object_->GetPassFailResultsSubject()});
  return true;
}
