// dataplot.cpp - an eye plot's terminal link: its events and observers, the points converted
// into vertices, its bounds, the BER under a graph point and its readout lines
#include <cstdio>

#include "irisgauge/qzEYEDataPlot.h"
#include "irisgauge/qzEYEDataTerminal.h"
#include "irisgauge/qzEYEGradientEdit.h"
#include "irisgauge/qzEYEMeasModelAttributes.h"
#include "irisgauge/qzEYEPlotInformation.h"
#include "qzframework/graph/qzGLPickNames.h"

namespace {

// Delays are shown relative to the terminal's clock offset when so set and it has results.
double DelayOffset(const CqzEYEDataTerminal& terminal, const CqzEYEPlotInformation& context) {
  // The offset is 0 in absolute mode or without results. Rebuild subtracts it and GetBERAt adds it
  // back, so both must take it from here.
  return context.IsRelativeDelay() && terminal.IsCalculable() ? terminal.GetClockOffset() : 0.0;
}

}  // namespace

CqzEYEDataPlot::CqzEYEDataPlot(CqzEYEDataTerminal* terminal) : terminal_(terminal) {}

CqzEYEDataPlot::~CqzEYEDataPlot() {
  // The worker is stopped before anything else is torn down, because it works on this object's
  // vertices and index.
  worker_.Stop(true);
  if (context_ && context_->GetPickNames()) context_->GetPickNames()->Drop(*this);
}

void CqzEYEDataPlot::Initalize(CqzEYEPlotInformation* context) {
  context_ = context;
  informationEvent_.Bind(this, &CqzEYEDataPlot::AppendPlotInformation);
  menuEvent_.Bind(this, &CqzEYEDataPlot::AddPopupMenu);
  // The name comes first, because the two handlers below are attached under pickName and are
  // skipped without one.
  if (NqzTools::CqzGLPickNames* names = context->GetPickNames()) names->Bind(*this);
  if (NqzTools::CqzGLEventContext* events = context->GetEventNotifier(); events && pickName) {
    events->AttachItemHandler(pickName, &informationEvent_, kPlotInformationEvent, 0, 0);
    events->AttachItemHandler(pickName, &menuEvent_, kContextMenuEvent, 0, 0);
  }
  CqzEYEMeasModelAttributes* attributes = context->Model();
  using Method = void (CqzEYEDataPlot::*)();
  using Subjects = std::vector<NqzTools::CqzSubjectBase*>;
  // Each call adds one observer that runs a single method for a group of subjects. Null subjects
  // are skipped, so a caller may pass one that does not exist.
  const auto observe = [this](Method method, const Subjects& subjects) {
    observers_.emplace_back(this, method);
    NqzTools::CqzObserverImpl<CqzEYEDataPlot>& observer = observers_.back();
    for (std::size_t k = 0; k < subjects.size(); ++k)
      if (subjects[k]) k == 0 ? observer.ObserveOnly(subjects[k]) : observer.Observe(subjects[k]);
  };
  // The four groups below fill this reservation exactly. A fifth group needs a larger number here,
  // or the vector would move observers that are already connected.
  observers_.reserve(4);  // observers connect by address: no reallocation after the first
  if (attributes && terminal_) {
    observe(&CqzEYEDataPlot::OnVisibilityChanged,
            {&terminal_->GetColorSubject(), &attributes->GetTraceColorState(), &attributes->GetViewType()});
    observe(&CqzEYEDataPlot::Rebuild,
            {attributes->GetConversionContext().GetPreNotifySubject(),
             terminal_->GetCalculationsSubject().GetPreNotifySubject(), attributes->GetAnalyzeErrors().GetPreNotifySubject()});
    observe(&CqzEYEDataPlot::OnThresholdChanged, {&attributes->GetBERThreshold(), &attributes->GetCalcMeasParams()});
    // The gradient may be absent. Its entry is then null, and the marker colour is still observed.
    CqzEYEGradientEdit* gradient = context->GetGradientEdit();
    observe(&CqzEYEDataPlot::OnColorMapChanged,
            {gradient ? &gradient->GetChangeSubject() : nullptr, &attributes->GetBERMarkerColor()});
  }
  // The observers report later changes only, so the first set of vertices is built by hand.
  Rebuild();
}

std::string CqzEYEDataPlot::MutexName() const { return (terminal_ ? terminal_->GetName() : std::string()) + "PlotInfo"; }

NqzTools::CqzGLColor4d CqzEYEDataPlot::TerminalColor() const {
  return NqzTools::CqzGLColor4d(terminal_ ? terminal_->GetColor() : 0u, true);
}

void CqzEYEDataPlot::Rebuild() {
  // The worker must be at rest before the vertices and index it reads are cleared and refilled.
  worker_.Stop(true);
  vertices_.clear();
  index_.clear();
  if (terminal_ && context_) {
    // With an offset of 100, a point at delay 120 becomes a vertex at 20. The terminal's own
    // points keep their absolute delays.
    const double offset = DelayOffset(*terminal_, *context_);
    const std::vector<CqzEYEDataPoint>& points = terminal_->GetDataPoints();
    vertices_.reserve(points.size());
    for (const CqzEYEDataPoint& point : points)
      vertices_.emplace_back(point.GetDelay() - offset, point.GetThreshold(), point.GetBER());
    // The worker meshes from this snapshot, never from the terminal's live index.
    NqzTools::IndexPoints(index_, vertices_, 0, int(vertices_.size()));
  }
  // No work is started here. The flag records that the mesh must begin again from the new
  // vertices.
  restart_ = true;
}

void CqzEYEDataPlot::OnVisibilityChanged() {
  // A plot without a terminal is never enabled, and a redraw is asked for only while the plot is
  // shown.
  Enabled() = terminal_ && terminal_->IsShown();
  if (Enabled() && context_) context_->Invalidate();
}

// A new threshold and a new colour map raise different flags for the worker, and neither touches
// the vertices.
void CqzEYEDataPlot::OnThresholdChanged() { worker_.Start(this, false, true, false); }

void CqzEYEDataPlot::OnColorMapChanged() {
  worker_.Start(this, false, false, true);
  OnVisibilityChanged();
}

bool CqzEYEDataPlot::GetBERAt(double delay, double threshold, double& ber) const {
  if (!terminal_ || !context_ || !terminal_->IsShown()) return false;
  // The caller's delay is as shown on the graph, so the offset is added back before the terminal
  // is asked: a shown 20 with an offset of 100 looks up 120.
  return terminal_->InterpolateBER(delay + DelayOffset(*terminal_, *context_), threshold, ber);
}

// Visibility is taken afresh from the terminal, so the bounds do not rely on an earlier notice. A
// hidden plot adds nothing and returns false.
bool CqzEYEDataPlot::AddToBounds() {
  Enabled() = terminal_ && terminal_->IsShown();
  if (!Enabled() || !context_) return false;
  context_->AddDataSet();
  // The vertices already carry the delay offset, so the bounds match what is drawn.
  for (const NqzTools::CqzGLVertex3d& vertex : vertices_) context_->AddPoint(vertex.x(), vertex.y(), vertex.z());
  return true;
}

void CqzEYEDataPlot::AppendPlotInformation(NqzTools::IqzGLEventContext& event) {
  if (!terminal_ || !context_) return;
  // Several plots may write into one readout, so a blank line parts this one from the text already
  // there.
  if (!event.GetText().empty()) event.AddLine() = "  ";
  char line[512];
  std::snprintf(line, sizeof line, "%s: %d points", terminal_->GetDisplayName().c_str(), int(terminal_->GetPointCount()));
  event.AddLine() = line;
  if (!terminal_->IsCalculable()) return;
  // Each format must hold exactly one %s, since the value arrives already formatted as text. The
  // shared buffer is overwritten by each call, after the line before it has been added.
  const auto add = [&](const char* format, int kind, double value) {
    std::snprintf(line, sizeof line, format, context_->FormatValue(kind, value, 0, 10).c_str());
    event.AddLine() = line;
  };
  // The eye openings need valid results, while the optimal sampling point below needs only a
  // terminal that can be calculated.
  if (terminal_->AreResultsValid()) {
    add("     Delay Eye Opening = %s", CqzEYEPlotInformation::kDelay, terminal_->GetTimeEyeOpening());
    add("     Threshold Eye Opening = %s", CqzEYEPlotInformation::kThreshold, terminal_->GetThresholdEyeOpening());
  }
  add("     Optimal Sample Delay = %s", CqzEYEPlotInformation::kDelay, terminal_->GetOptimalSampleDelay(true));
  add("     Optimal Sample Threshold = %s", CqzEYEPlotInformation::kThreshold, terminal_->GetOptimalSampleThreshold());
}

// A terminal without a menu adds no item, and the event's popup menu stays as it was.
void CqzEYEDataPlot::AddPopupMenu(NqzTools::IqzGLEventContext& event) {
  if (terminal_)
    if (NqzTools::CqzNestablePopupMenu* menu = terminal_->PopupMenu()) event.GetPopupMenu().AddItem(menu);
}
