// dataglplot.cpp - one terminal's curve in the output timing graph: the BER over the sample delay
// (refined between points on a logarithmic axis) or the jitter histogram, and its tooltip
#include <algorithm>
#include <cstdio>

#include "qzframework/graph/qzGLTerminalCurveImpl.h"
#include "skewgauge/qzDUTDataGLPlot.h"
#include "skewgauge/qzDUTDataTerminal.h"
#include "skewgauge/qzDUTMeasModelAttributes.h"
#include "skewgauge/qzDUTPlotInformation.h"
#include "skewgauge/qzDUTPlotRules.h"

template class CqzGLTerminalCurve<CqzDUTDataTerminal, CqzDUTPlotInformation>;
template class CqzGLTerminalMarks<CqzDUTDataTerminal, CqzDUTPlotInformation>;

void CqzDUTDataGLPlot::FollowSettings() { Follow({&information_->Model()->GetConversionContext()}); }

bool CqzDUTDataGLPlot::IsPlotShown() const {
  return terminal_ && information_ && terminal_->IsShown() && NqzDUTPlotRules::ShownAsClockRole(*terminal_, *information_);
}

bool CqzDUTDataGLPlot::IsStale() const {
  return builtForJitter_ != information_->IsJitterView() || points_.size() != std::size_t(terminal_->GetPointCount());
}

bool CqzDUTDataGLPlot::ShowsPoints() const { return information_->IsDisplayPoints(); }

void CqzDUTDataGLPlot::Build() {
  builtForJitter_ = information_->IsJitterView();
  const double offset = NqzDUTPlotRules::DelayOffset(*terminal_, *information_);
  if (builtForJitter_) {
    BuildJitter(offset);
    return;
  }
  const std::vector<CqzDUTDataPoint>& points = terminal_->GetAnalysis().Points();
  BuildBER(
      points.size(), [&](std::size_t i) { return points[i].delay; },
      [&](std::size_t i) { return points[i].GetSelectedValue(); },
      [&](double delay, double y) { return CqzDUTVertex{delay - offset, y}; });
}

void CqzDUTDataGLPlot::BuildJitter(double offset) {
  const std::vector<CqzDUTJitterDataPoint>& records = terminal_->GetAnalysis().JitterPoints();
  const double centre = (terminal_->GetFirstIntersection() + terminal_->GetSecondIntersection()) / 2;
  const auto end = std::lower_bound(records.begin(), records.end(), CqzDUTJitterDataPoint(centre));
  points_.reserve(std::size_t(end - records.begin()));
  for (auto record = records.begin(); record != end; ++record)
    points_.push_back({record->GetDelay() - offset, information_->ToAxis(record->GetValue())});
  line_ = points_;
}

void CqzDUTDataGLPlot::AddToolTipLines(NqzTools::IqzGLEventContext& event) {
  char line[512];
  const double offset = NqzDUTPlotRules::DelayOffset(*terminal_, *information_);
  const auto time = [this](double t) { return information_->FormatValue(CqzDUTPlotInformation::kTime, t, 0, 10); };
  if (terminal_->IsClock()) {
    if (!terminal_->IsClockValid()) return;
    static const char* const kEdges[] = {"Positive", "Negative", "Both"};
    const int edge = terminal_->GetClockEdge();
    std::snprintf(line, sizeof line, "     Clock Edge = %s\n     Clock Delay = %s", edge >= 0 && edge <= 2 ? kEdges[edge] : "",
                  time(terminal_->GetClockIntersection() - offset).c_str());
    event.AddLine() = line;
  } else if (terminal_->IsCalculable()) {
    std::snprintf(line, sizeof line, "     BER Intersections: [%s, %s]",
                  time(terminal_->GetFirstIntersection() - offset).c_str(),
                  time(terminal_->GetSecondIntersection() - offset).c_str());
    event.AddLine() = line;
  }
}
