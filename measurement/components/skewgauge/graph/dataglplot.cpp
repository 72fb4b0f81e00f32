// dataglplot.cpp - one terminal's curve in the output timing graph: the BER over the sample delay
// (refined between points on a logarithmic axis) or the jitter histogram, its tooltip and menu
#include <algorithm>
#include <cstdio>

#include "gl/gl.h"
#include "qzframework/graph/qzGLPickNames.h"
#include "qzframework/graphics/qzGLColor.h"
#include "qzframework/graphics/qzGLPixelLine.h"
#include "qzframework/graphics/qzLogBackfill.h"
#include "skewgauge/qzDUTDataGLPlot.h"
#include "skewgauge/qzDUTDataTerminal.h"
#include "skewgauge/qzDUTMeasModelAttributes.h"
#include "skewgauge/qzDUTPlotInformation.h"
#include "skewgauge/qzDUTPlotRules.h"
#include "winlite/types.h"

namespace {

void DrawPoints(const std::vector<CqzDUTVertex>& vertices) {
  gl::glBegin(gl::GL_POINTS);
  for (const CqzDUTVertex& vertex : vertices) gl::glVertex2dv(&vertex.x);
  gl::glEnd();
}

}  // namespace

CqzDUTDataGLPlot::CqzDUTDataGLPlot(CqzDUTDataTerminal* terminal) : terminal_(terminal) {}

CqzDUTDataGLPlot::~CqzDUTDataGLPlot() {
  if (information_ && information_->GetPickNames()) information_->GetPickNames()->Drop(*this);
}

void CqzDUTDataGLPlot::Bind(CqzDUTPlotInformation* information) {
  information_ = information;
  toolTip_.Bind(this, &CqzDUTDataGLPlot::OnToolTip);
  contextMenu_.Bind(this, &CqzDUTDataGLPlot::OnContextMenu);
  if (NqzTools::CqzGLPickNames* names = information->GetPickNames()) names->Bind(*this);
  if (NqzTools::CqzGLEventContext* events = information->GetEventNotifier(); events && pickName) {
    events->AttachItemHandler(pickName, &toolTip_, NqzTools::kGLToolTipRequest, 0, 0);
    events->AttachItemHandler(pickName, &contextMenu_, winlite::WM_CONTEXTMENU, 0, 0);
  }
  invalidator_.SetCallback(this, &CqzDUTDataGLPlot::InvalidateGraph);
  rebuilder_.SetCallback(this, &CqzDUTDataGLPlot::Rebuild);
  if (terminal_) {
    invalidator_.Observe(&terminal_->GetColorSubject());
    rebuilder_.Observe(&terminal_->GetDataUpdatedSubject());
    rebuilder_.Observe(&terminal_->GetCalculationsSubject());
  }
  if (CqzDUTMeasModelAttributes* attributes = information->Model()) {
    rebuilder_.Observe(&attributes->GetConversionContext());
    rebuilder_.Observe(&attributes->GetViewType());
    rebuilder_.Observe(&attributes->GetLogScale());
  }
  Rebuild();
}

void CqzDUTDataGLPlot::InvalidateGraph() {
  if (information_) information_->Invalidate();
}

bool CqzDUTDataGLPlot::IsPlotShown() const {
  return terminal_ && information_ && terminal_->IsShown() && NqzDUTPlotRules::ShownAsClockRole(*terminal_, *information_);
}

bool CqzDUTDataGLPlot::UpdateData() {
  Enabled() = IsPlotShown();
  if (!Enabled()) return false;
  if (builtForJitter_ != information_->IsJitterView() || points_.size() != std::size_t(terminal_->GetPointCount()))
    Rebuild();
  information_->AddTrace();
  for (const CqzDUTVertex& vertex : points_) information_->AddPoint(vertex.x, vertex.y);
  return true;
}

void CqzDUTDataGLPlot::Rebuild() {
  points_.clear();
  line_.clear();
  Enabled() = IsPlotShown();
  if (!Enabled()) return;
  builtForJitter_ = information_->IsJitterView();
  const double offset = NqzDUTPlotRules::DelayOffset(*terminal_, *information_);
  if (builtForJitter_) BuildJitter(offset);
  else BuildBER(offset);
  information_->Invalidate();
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

void CqzDUTDataGLPlot::BuildBER(double offset) {
  const std::vector<CqzDUTDataPoint>& points = terminal_->GetAnalysis().Points();
  points_.reserve(points.size());
  for (const CqzDUTDataPoint& point : points)
    points_.push_back({point.delay - offset, information_->ToAxis(point.GetSelectedValue())});
  if (!information_->IsLogScale() || points.empty()) {
    line_ = points_;
    return;
  }
  const CqzDUTPlotInformation& information = *information_;
  NqzTools::BackfillLogLine(
      points.size(), [&](std::size_t i) { return points[i].delay; },
      [&](std::size_t i) { return points[i].GetSelectedValue(); }, [&](double ber) { return information.ToAxis(ber); },
      [&](double x, double y) { line_.push_back({x - offset, y}); });
}

bool CqzDUTDataGLPlot::OnDraw() {
  const NqzTools::CqzGLColor4d colour(terminal_->GetColor(), true);
  const double rgba[4] = {colour.red, colour.green, colour.blue, 1.0};
  gl::glColor4dv(rgba);
  static_assert(sizeof(CqzDUTVertex) == 2 * sizeof(double), "vertices are x, y pairs");
  if (!line_.empty()) NqzTools::DrawPixelLineStrip(&line_.front().x, line_.size());
  if (information_->IsDisplayPoints()) {
    gl::glColor4dv(rgba);
    gl::glPointSize(3);
    DrawPoints(points_);
  }
  return true;
}

void CqzDUTDataGLPlot::OnToolTip(NqzTools::IqzGLEventContext& event) {
  if (!terminal_ || !information_) return;
  if (!event.GetText().empty()) event.AddLine() = "  ";
  char line[512];
  std::snprintf(line, sizeof line, "%s: %d points", terminal_->GetDisplayName().c_str(), terminal_->GetPointCount());
  event.AddLine() = line;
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

void CqzDUTDataGLPlot::OnContextMenu(NqzTools::IqzGLEventContext& event) {
  if (terminal_)
    if (NqzTools::CqzNestablePopupMenu* menu = terminal_->PopupMenu()) event.GetPopupMenu().AddItem(menu);
}
