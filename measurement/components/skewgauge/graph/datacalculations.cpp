// datacalculations.cpp - the marks of a terminal's results over its curve: the two BER threshold
// crossings of a data terminal, the clock position of a clock terminal, drawn as rings
#include "qzframework/graphics/qzGLRings.h"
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

void CqzDUTDataCalculations::FollowSettings() {
  if (terminal_) Follow({&terminal_->GetClockCounterSubject(), &terminal_->GetClockEdgeSubject()});
  if (CqzDUTMeasModelAttributes* attributes = information_->Model()) Follow({&attributes->GetConversionContext()});
}

bool CqzDUTDataCalculations::IsOverlayShown() const {
  return terminal_ && information_ && !information_->IsRunning() && terminal_->IsShown() &&
         (!information_->IsLogScale() || terminal_->GetPointCount() >= kMarkedPoints) &&
         NqzDUTPlotRules::ShownAsClockRole(*terminal_, *information_);
}

void CqzDUTDataCalculations::Build() {
  const double offset = NqzDUTPlotRules::DelayOffset(*terminal_, *information_);
  if (terminal_->IsClock()) {
    if (terminal_->IsClockValid())
      vertices_.push_back({terminal_->GetClockIntersection() - offset, information_->ToAxis(0.5)});
  } else if (terminal_->IsCalculable()) {
    const double y = information_->GetBERThreshold(true);
    vertices_.push_back({terminal_->GetFirstIntersection() - offset, y});
    vertices_.push_back({terminal_->GetSecondIntersection() - offset, y});
  }
}

bool CqzDUTDataCalculations::OnDraw() {
  if (vertices_.empty() || !terminal_->IsClock()) return CqzGLTerminalMarks::OnDraw();
  static constexpr double kBlack[4] = {0, 0, 0, 1};
  NqzTools::DrawRings(&vertices_.front().x, vertices_.size(), kBlack, 7.0f);
  return true;
}
