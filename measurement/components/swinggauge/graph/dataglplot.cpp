// dataglplot.cpp - one terminal's curve in the output level graph: its BER (refined between
// points on a logarithmic axis), the derivative or the Q values with their fitted lines against
// the threshold, its tooltip and menu
#include <cstdio>

#include "gl/gl.h"
#include "qzframework/graph/qzGLPickNames.h"
#include "qzframework/graphics/qzGLColor.h"
#include "qzframework/graphics/qzGLPixelLine.h"
#include "qzframework/graphics/qzLogBackfill.h"
#include "swinggauge/qzOLEVDataGLPlot.h"
#include "swinggauge/qzOLEVDataTerminal.h"
#include "swinggauge/qzOLEVMeasModelAttributes.h"
#include "winlite/types.h"

namespace {

void DrawVertexPoints(const std::vector<CqzOLEVVertex>& vertices) {
  gl::glBegin(gl::GL_POINTS);
  for (const CqzOLEVVertex& vertex : vertices) gl::glVertex2dv(&vertex.x);
  gl::glEnd();
}

}  // namespace

CqzOLEVDataGLPlot::CqzOLEVDataGLPlot(CqzOLEVDataTerminal* terminal) : terminal_(terminal) {}

CqzOLEVDataGLPlot::~CqzOLEVDataGLPlot() {
  if (information_ && information_->GetPickNames()) information_->GetPickNames()->Drop(*this);
}

void CqzOLEVDataGLPlot::Bind(CqzOLEVPlotInformation* information) {
  information_ = information;
  toolTip_.Bind(this, &CqzOLEVDataGLPlot::TooltipText);
  contextMenu_.Bind(this, &CqzOLEVDataGLPlot::ContextMenu);
  if (NqzTools::CqzGLPickNames* names = information->GetPickNames()) names->Bind(*this);
  if (NqzTools::CqzGLEventContext* events = information->GetEventNotifier(); events && pickName) {
    events->AttachItemHandler(pickName, &toolTip_, NqzTools::kGLToolTipRequest, 0, 0);
    events->AttachItemHandler(pickName, &contextMenu_, winlite::WM_CONTEXTMENU, 0, 0);
  }
  redraw_.SetCallback(this, &CqzOLEVDataGLPlot::InvalidateGraph);
  rebuild_.SetCallback(this, &CqzOLEVDataGLPlot::Rebuild);
  if (terminal_) {
    redraw_.Observe(&terminal_->GetColorSubject());
    rebuild_.Observe(&terminal_->GetDataUpdatedSubject());
    rebuild_.Observe(&terminal_->GetCalculationsSubject());
  }
  if (CqzOLEVMeasModelAttributes* attributes = information->Model()) {
    rebuild_.Observe(&attributes->GetGridPrecisionSubject());
    rebuild_.Observe(&attributes->GetViewType());
    rebuild_.Observe(&attributes->GetLogScale());
    rebuild_.Observe(&attributes->GetThresholdAxisOrder());
  }
  Rebuild();
}

void CqzOLEVDataGLPlot::InvalidateGraph() {
  if (information_) information_->Invalidate();
}

bool CqzOLEVDataGLPlot::IsPlotShown() const { return terminal_ && information_ && terminal_->IsShown(); }

bool CqzOLEVDataGLPlot::UpdateData() {
  Enabled() = IsPlotShown();
  if (!Enabled()) return false;
  // The plot's own observers of the view may not have run yet.
  if (lines_.size() != std::size_t(terminal_->GetPointCount()) || builtFor_ != BuildKey()) Rebuild();
  information_->AddTrace();
  const bool vertical = information_->IsThresholdVertical();
  for (const CqzOLEVVertex& vertex : points_)
    information_->AddPoint(vertical ? vertex.y : vertex.x, vertical ? vertex.x : vertex.y);
  if (terminal_->IsQFactorValid()) information_->IncludeQ(terminal_->GetQFactor());
  return true;
}

void CqzOLEVDataGLPlot::Rebuild() {
  points_.clear();
  lines_.clear();
  Enabled() = IsPlotShown();
  if (!Enabled()) return;
  builtFor_ = BuildKey();
  const CqzOLEVLevelAnalysis& analysis = terminal_->GetAnalysis();
  const CqzOLEVPlotInformation& information = *information_;
  if (information.IsDBERView()) {
    points_.reserve(analysis.Derivative().size());
    for (const DerivativeBERDataPoint& point : analysis.Derivative())
      points_.push_back(information.Vertex(point.threshold, information.ToAxis(point.Value())));
    lines_ = points_;
  } else if (information.IsQBERView()) {
    lines_.reserve(analysis.QFactorLine().size());
    for (const QFactorDataPoint& point : analysis.QFactorLine()) lines_.push_back(information.Vertex(point.x, point.q));
    points_.reserve(analysis.MeasuredQ().size());
    for (const QFactorDataPoint& point : analysis.MeasuredQ()) points_.push_back(information.Vertex(point.x, point.q));
  } else {
    BuildBER();
  }
  information_->Invalidate();
}

int CqzOLEVDataGLPlot::BuildKey() const {
  return information_->GetViewType() * 4 + (information_->IsLogScale() ? 2 : 0) +
         (information_->IsThresholdVertical() ? 1 : 0);
}

void CqzOLEVDataGLPlot::BuildBER() {
  const std::vector<CqzOLEVDataPoint>& points = terminal_->GetAnalysis().Points();
  const CqzOLEVPlotInformation& information = *information_;
  points_.reserve(points.size());
  for (const CqzOLEVDataPoint& point : points)
    points_.push_back(information.Vertex(point.threshold, information.ToAxis(point.Ber())));
  if (!information.IsLogScale() || points.empty()) {
    lines_ = points_;
    return;
  }
  lines_.reserve(points.size());
  NqzTools::BackfillLogLine(
      points.size(), [&](std::size_t i) { return points[i].threshold; }, [&](std::size_t i) { return points[i].Ber(); },
      [&](double ber) { return information.ToAxis(ber); },
      [&](double threshold, double y) { lines_.push_back(information.Vertex(threshold, y)); });
}

bool CqzOLEVDataGLPlot::OnDraw() {
  const NqzTools::CqzGLColor4d colour(terminal_->GetColor(), true);
  const double rgba[4] = {colour.red, colour.green, colour.blue, 1.0};
  gl::glColor4dv(rgba);
  static_assert(sizeof(CqzOLEVVertex) == 2 * sizeof(double), "vertices are x, y pairs");
  if (!lines_.empty()) NqzTools::DrawPixelLineStrip(&lines_.front().x, lines_.size());
  if (information_->ShowMeasuredPoints()) {
    gl::glColor4dv(rgba);
    gl::glPointSize(3);
    DrawVertexPoints(points_);
  }
  return true;
}

void CqzOLEVDataGLPlot::TooltipText(NqzTools::IqzGLEventContext& event) {
  if (!terminal_ || !information_) return;
  if (!event.GetText().empty()) event.AddLine() = "  ";
  char line[512];
  std::snprintf(line, sizeof line, "%s: %d points", terminal_->GetDisplayName().c_str(), terminal_->GetPointCount());
  event.AddLine() = line;
  if (!terminal_->IsCalculable()) return;
  const auto threshold = [this](double value) {
    return information_->FormatValue(CqzOLEVPlotInformation::kThreshold, value, 0, 10);
  };
  std::snprintf(line, sizeof line, "     BER Intersections: [%s, %s]", threshold(terminal_->GetLowerIntersection()).c_str(),
                threshold(terminal_->GetUpperIntersection()).c_str());
  event.AddLine() = line;
}

void CqzOLEVDataGLPlot::ContextMenu(NqzTools::IqzGLEventContext& event) {
  if (terminal_)
    if (NqzTools::CqzNestablePopupMenu* menu = terminal_->PopupMenu()) event.GetPopupMenu().AddItem(menu);
}
