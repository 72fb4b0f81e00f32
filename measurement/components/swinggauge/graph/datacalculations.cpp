// datacalculations.cpp - the two BER threshold crossings of a terminal over its curve, drawn as
// rings in the BER marker's colour while no measurement runs
#include "swinggauge/qzOLEVDataGLPlot.h"
#include "swinggauge/qzOLEVDataTerminal.h"
#include "swinggauge/qzOLEVMeasModelAttributes.h"
#include "swinggauge/qzOLEVPlotInformation.h"

void CqzOLEVDataCalculations::FollowSettings() {
  if (CqzOLEVMeasModelAttributes* attributes = information_->Model()) Follow({&attributes->GetGridPrecisionSubject()});
}

bool CqzOLEVDataCalculations::IsOverlayShown() const {
  return terminal_ && information_ && !information_->IsRunning() && terminal_->IsShown();
}

void CqzOLEVDataCalculations::Build() {
  if (terminal_->IsQFactorValid()) information_->IncludeQ(terminal_->GetQFactor());
  if (!terminal_->IsCalculable()) return;
  const double b = information_->GetBERThreshold(true);
  vertices_.push_back(information_->Vertex(terminal_->GetLowerIntersection(), b));
  vertices_.push_back(information_->Vertex(terminal_->GetUpperIntersection(), b));
}
