// dataglplot.cpp - one terminal's curve in the output level graph: its BER (refined between
// points on a logarithmic axis), the derivative or the Q values with their fitted lines against
// the threshold, and its tooltip
#include <cstdio>

#include "qzframework/graph/qzGLTerminalCurveImpl.h"
#include "swinggauge/qzOLEVDataGLPlot.h"
#include "swinggauge/qzOLEVDataTerminal.h"
#include "swinggauge/qzOLEVMeasModelAttributes.h"
#include "swinggauge/qzOLEVPlotInformation.h"

// Explicit instantiation emits the members of the shared curve and marks templates for this
// terminal type in this translation unit, so other files can link against them.
template class CqzGLTerminalCurve<CqzOLEVDataTerminal, CqzOLEVPlotInformation>;
template class CqzGLTerminalMarks<CqzOLEVDataTerminal, CqzOLEVPlotInformation>;

void CqzOLEVDataGLPlot::FollowSettings() {
  CqzOLEVMeasModelAttributes& attributes = *information_->Model();
  Follow({&attributes.GetGridPrecisionSubject(), &attributes.GetThresholdAxisOrder()});
}

bool CqzOLEVDataGLPlot::IsPlotShown() const { return terminal_ && information_ && terminal_->IsShown(); }

// A new view, scale or axis order changes the key, so vertices built under the old settings count
// as stale even if another observer asks for them first.
bool CqzOLEVDataGLPlot::IsStale() const {
  // The plot's own observers of the view may not have run yet.
  return line_.size() != std::size_t(terminal_->GetPointCount()) || builtFor_ != BuildKey();
}

bool CqzOLEVDataGLPlot::ShowsPoints() const { return information_->ShowMeasuredPoints(); }

void CqzOLEVDataGLPlot::CountPoints() {
  const bool vertical = information_->IsThresholdVertical();
  // The stored vertices are already in axis order, so the swap is undone here: AddPoint takes the
  // threshold first whichever way the axes lie.
  for (const CqzOLEVVertex& vertex : points_)
    information_->AddPoint(vertical ? vertex.y : vertex.x, vertical ? vertex.x : vertex.y);
  if (terminal_->IsQFactorValid()) information_->IncludeQ(terminal_->GetQFactor());
}

void CqzOLEVDataGLPlot::Build() {
  builtFor_ = BuildKey();
  const CqzOLEVLevelAnalysis& analysis = terminal_->GetAnalysis();
  const CqzOLEVPlotInformation& information = *information_;
  if (information.IsDBERView()) {
    points_.reserve(analysis.Derivative().size());
    for (const DerivativeBERDataPoint& point : analysis.Derivative())
      points_.push_back(information.Vertex(point.threshold, information.ToAxis(point.Value())));
    line_ = points_;
  } else if (information.IsQBERView()) {
    // Line and points differ in this view: the line is the fitted one, the points are the measured
    // Q values. Neither passes through ToAxis, because Q is drawn on a linear axis and may exceed
    // 1.
    line_.reserve(analysis.QFactorLine().size());
    for (const QFactorDataPoint& point : analysis.QFactorLine()) line_.push_back(information.Vertex(point.x, point.q));
    points_.reserve(analysis.MeasuredQ().size());
    for (const QFactorDataPoint& point : analysis.MeasuredQ()) points_.push_back(information.Vertex(point.x, point.q));
  } else {
    const std::vector<CqzOLEVDataPoint>& points = analysis.Points();
    // BuildBER receives the raw ratios, not axis coordinates, because the refinement interpolates
    // in linear BER. A straight step between two ratios is a curve on a logarithmic axis.
    BuildBER(
        points.size(), [&](std::size_t i) { return points[i].threshold; }, [&](std::size_t i) { return points[i].Ber(); },
        [&](double threshold, double y) { return information.Vertex(threshold, y); });
  }
}

// The factor 4 leaves the two low bits free for scale and axis order, so no two combinations share
// a key: view type 2, logarithmic, threshold across gives 2 * 4 + 2 + 0 = 10.
int CqzOLEVDataGLPlot::BuildKey() const {
  return information_->GetViewType() * 4 + (information_->IsLogScale() ? 2 : 0) +
         (information_->IsThresholdVertical() ? 1 : 0);
}

void CqzOLEVDataGLPlot::AddToolTipLines(NqzTools::IqzGLEventContext& event) {
  if (!terminal_->IsCalculable()) return;
  const auto threshold = [this](double value) {
    return information_->FormatValue(CqzOLEVPlotInformation::kThreshold, value, 0, 10);
  };
  char line[512];
  std::snprintf(line, sizeof line, "     BER Intersections: [%s, %s]", threshold(terminal_->GetLowerIntersection()).c_str(),
                threshold(terminal_->GetUpperIntersection()).c_str());
  event.AddLine() = line;
}
