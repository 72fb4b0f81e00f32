// datacalculations.cpp - the two BER threshold crossings of a terminal over its curve, drawn as
// rings in the BER marker's colour while no measurement runs
#include "qzframework/graphics/qzGLColor.h"
#include "qzframework/graphics/qzGLRings.h"
#include "qzframework/qzPlugNPlayState.h"
#include "swinggauge/qzOLEVDataGLPlot.h"
#include "swinggauge/qzOLEVDataTerminal.h"
#include "swinggauge/qzOLEVMeasModelAttributes.h"

CqzOLEVDataCalculations::CqzOLEVDataCalculations(CqzOLEVDataTerminal* terminal) : terminal_(terminal) {}

void CqzOLEVDataCalculations::Bind(CqzOLEVPlotInformation* information) {
  information_ = information;
  rebuild_.SetCallback(this, &CqzOLEVDataCalculations::Rebuild);
  if (terminal_) {
    rebuild_.Observe(&terminal_->GetPartOfCalculationSubject());
    rebuild_.Observe(&terminal_->GetDataUpdatedSubject());
    rebuild_.Observe(&terminal_->GetCalculationsSubject());
  }
  if (CqzPlugNPlayState* runState = information->GetRunState()) rebuild_.Observe(&runState->Running());
  if (CqzOLEVMeasModelAttributes* attributes = information->Model()) {
    rebuild_.Observe(&attributes->GetGridPrecisionSubject());
    rebuild_.Observe(&attributes->GetLogScale());
  }
  Rebuild();
}

void CqzOLEVDataCalculations::Rebuild() {
  vertices_.clear();
  Enabled() = terminal_ && information_ && !information_->IsRunning() && terminal_->IsShown();
  if (!Enabled()) return;
  if (terminal_->IsQFactorValid()) information_->IncludeQ(terminal_->GetQFactor());
  if (terminal_->IsCalculable()) {
    const double b = information_->GetBERThreshold(true);
    vertices_.push_back(information_->Vertex(terminal_->GetLowerIntersection(), b));
    vertices_.push_back(information_->Vertex(terminal_->GetUpperIntersection(), b));
  } else {
    Enabled() = false;
  }
  information_->Invalidate();
}

bool CqzOLEVDataCalculations::OnDraw() {
  if (vertices_.empty()) return true;
  try {
    const NqzTools::CqzGLColor4d marker(information_->GetBERMarkerColor(), true);
    const double coloured[4] = {marker.red, marker.green, marker.blue, 1.0};
    NqzTools::DrawRings(&vertices_.front().x, vertices_.size(), coloured, 5.0f);
  } catch (...) {
  }
  return true;
}
