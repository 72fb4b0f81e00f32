// datacalculations.cpp - the marks of a terminal's results over its curve: the two BER threshold
// crossings of a data terminal, the clock position of a clock terminal, drawn as rings
#include "qzframework/graphics/qzGLColor.h"
#include "qzframework/graphics/qzGLRings.h"
#include "qzframework/qzPlugNPlayState.h"
#include "skewgauge/qzDUTDataGLPlot.h"
#include "skewgauge/qzDUTDataTerminal.h"
#include "skewgauge/qzDUTMeasModelAttributes.h"
#include "skewgauge/qzDUTPlotInformation.h"
#include "skewgauge/qzDUTPlotRules.h"

namespace {

// Below this many points on a logarithmic axis the crossings are too coarse to mark.
constexpr std::int32_t kMarkedPoints = 50;

}  // namespace

namespace NqzDUTPlotRules {

double DelayOffset(const CqzDUTDataTerminal& terminal, const CqzDUTPlotInformation& information) {
  return information.IsRelative() ? terminal.GetReferenceDelay() : 0.0;
}

bool ShownAsClockRole(CqzDUTDataTerminal& terminal, const CqzDUTPlotInformation& information) {
  return !information.IsRelative() || !terminal.IsClock() || terminal.GetClockCounterSubject().Value() == 1;
}

}  // namespace NqzDUTPlotRules

CqzDUTDataCalculations::CqzDUTDataCalculations(CqzDUTDataTerminal* terminal) : terminal_(terminal) {}

void CqzDUTDataCalculations::Bind(CqzDUTPlotInformation* information) {
  information_ = information;
  rebuilder_.SetCallback(this, &CqzDUTDataCalculations::Rebuild);
  if (terminal_) {
    rebuilder_.Observe(&terminal_->GetClockCounterSubject());
    rebuilder_.Observe(&terminal_->GetClockEdgeSubject());
    rebuilder_.Observe(&terminal_->GetPartOfCalculationSubject());
    rebuilder_.Observe(&terminal_->GetDataUpdatedSubject());
    rebuilder_.Observe(&terminal_->GetCalculationsSubject());
  }
  if (CqzPlugNPlayState* runState = information->GetRunState()) rebuilder_.Observe(&runState->Running());
  if (CqzDUTMeasModelAttributes* attributes = information->Model()) {
    rebuilder_.Observe(&attributes->GetConversionContext());
    rebuilder_.Observe(&attributes->GetLogScale());
  }
  Rebuild();
}

bool CqzDUTDataCalculations::IsOverlayShown() const {
  return terminal_ && information_ && !information_->IsRunning() && terminal_->IsShown() &&
         (!information_->IsLogScale() || terminal_->GetPointCount() >= kMarkedPoints) &&
         NqzDUTPlotRules::ShownAsClockRole(*terminal_, *information_);
}

void CqzDUTDataCalculations::Rebuild() {
  vertices_.clear();
  Enabled() = IsOverlayShown();
  if (!Enabled()) return;
  const double offset = NqzDUTPlotRules::DelayOffset(*terminal_, *information_);
  if (terminal_->IsClock()) {
    if (terminal_->IsClockValid())
      vertices_.push_back({terminal_->GetClockIntersection() - offset, information_->ToAxis(0.5)});
  } else if (terminal_->IsCalculable()) {
    const double y = information_->GetBERThreshold(true);
    vertices_.push_back({terminal_->GetFirstIntersection() - offset, y});
    vertices_.push_back({terminal_->GetSecondIntersection() - offset, y});
  }
  Enabled() = !vertices_.empty();
  information_->Invalidate();
}

bool CqzDUTDataCalculations::OnDraw() {
  if (vertices_.empty()) return true;
  const bool clock = terminal_->IsClock();
  const NqzTools::CqzGLColor4d marker(information_->GetBERMarkerColor(), true);
  const double black[4] = {0, 0, 0, 1}, coloured[4] = {marker.red, marker.green, marker.blue, 1.0};
  static_assert(sizeof(CqzDUTVertex) == 2 * sizeof(double), "vertices are x, y pairs");
  NqzTools::DrawRings(&vertices_.front().x, vertices_.size(), clock ? black : coloured, clock ? 7.0f : 5.0f);
  return true;
}
