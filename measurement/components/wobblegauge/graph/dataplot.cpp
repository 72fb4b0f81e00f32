// dataplot.cpp - a terminal's spectrum trace: its events and observers, the reduced points
// converted to plotted vertices, its share of the graph's extents and its line strip
#include <cmath>

#include "gl/gl.h"
#include "qzframework/graph/qzGLPickNames.h"
#include "qzframework/graph/qzGLTerminalCurve.h"
#include "qzframework/graphics/qzGLColor.h"
#include "wobblegauge/qzSPECJITDataGLPlot.h"
#include "wobblegauge/qzSPECJITDataTerminal.h"
#include "wobblegauge/qzSPECJITMeasModelAttributes.h"
#include "wobblegauge/qzSPECJITPlotInformation.h"

// Turns a terminal's reduced points into a cached list of plotted vertices and draws that list as
// one line strip. Attach ties the trace to the shared plot information and to the subjects it
// depends on, then Rebuild fills the cache from the current attributes. Refresh rebuilds too, and
// also adds the trace to the shared extents and counters, so those must be cleared before a round
// of refreshes. Drawing converts nothing and only replays the cache. The plot information has to
// outlive the trace, because destruction still takes the trace out of its pick names.
CqzSPECJITDataGLPlot::~CqzSPECJITDataGLPlot() {
  if (information_ && information_->GetPickNames()) information_->GetPickNames()->Drop(*this);
}

// The information pointer is used without a test here, so it must not be null; the terminal and
// the attributes may be. The trace hands out its own address to the callbacks and the pick names,
// so it must not move in memory after this call.
void CqzSPECJITDataGLPlot::Attach(CqzSPECJITPlotInformation* information) {
  information_ = information;
  hover_.Bind(this, &CqzSPECJITDataGLPlot::OnHoverText);
  menu_.Bind(this, &CqzSPECJITDataGLPlot::OnContextMenu);
  NqzGLTerminalCurve::Register(*this, information->GetPickNames(), information->GetEventNotifier(), hover_, menu_);
  // A colour change needs only a redraw, because OnDraw reads the colour afresh each time and the
  // vertices do not depend on it.
  if (terminal_) invalidateObserver_.Observe(&terminal_->GetColorSubject());
  if (CqzSPECJITMeasModelAttributes* a = information->Attributes(); a && terminal_) {
    for (NqzTools::CqzSubjectBase* subject :
         {static_cast<NqzTools::CqzSubjectBase*>(&terminal_->GetCalculationsSubject()), static_cast<NqzTools::CqzSubjectBase*>(&a->GetPrecisionSubject()),
          static_cast<NqzTools::CqzSubjectBase*>(&a->GetViewType()),
          static_cast<NqzTools::CqzSubjectBase*>(&a->GetRelativeReferenceFrequencySubject()),
          static_cast<NqzTools::CqzSubjectBase*>(&a->GetLogScale()),
          static_cast<NqzTools::CqzSubjectBase*>(&a->GetDisplayPowerUnits()),
          static_cast<NqzTools::CqzSubjectBase*>(&a->GetSwapAxes())})
      rebuildObserver_.Observe(subject->GetPreNotifySubject());
  }
  Rebuild();
}

// Gives the divisor for the powers. False comes back only when the spectrum has no power to offer
// at the chosen reference frequency; view types without a case of their own keep 1.0, which leaves
// the powers as they are. The attributes are not tested here, so the caller must have done it.
bool CqzSPECJITDataGLPlot::ReferencePower(double& reference) const {
  reference = 1.0;
  switch (information_->Attributes()->GetViewType().Value()) {
    case TrueRelPowerVsFreq: reference = terminal_->GetTotalPower(); return true;
    case RelRefPowerVsFreq:
      return terminal_->GetSpectrum().PowerAtFrequency(information_->Attributes()->GetRelativeReferenceFrequency(), true,
                                                       reference);
    default: return true;
  }
}

CqzSPECJITDataGLPlot::Vertex CqzSPECJITDataGLPlot::ToPlotVertex(const CqzSPECJITReducedDataPoint& point, double reference,
                                                                bool logScale, bool decibel, bool swap) {
  // The ratio is formed in linear power and only then turned into decibels. For example, 1000 Hz
  // with power 0.5 and reference 2 on a log axis with linear power gives (3, 0.25), or (0.25, 3)
  // with swapped axes. On the log axis 0 Hz shares position 0 with 1 Hz.
  double f = point.firstFrequency;
  if (logScale) f = f > 0.0 ? std::log10(f) : 0.0;
  // A reference of 0 puts the point at the floor rather than dividing by it.
  double p = reference != 0.0 ? point.power / reference : 0.0;
  if (decibel) p = SpecJitLinearToDB(p);
  return swap ? Vertex{p, f} : Vertex{f, p};
}

void CqzSPECJITDataGLPlot::Rebuild() {
  // Clearing comes first so that every early way out, including a failed reference below, leaves
  // an empty trace and not a stale one.
  vertices_.clear();
  Enabled() = terminal_ && terminal_->IsShown();
  if (!Enabled() || !information_ || !information_->Attributes()) return;
  CqzSPECJITMeasModelAttributes& a = *information_->Attributes();
  const bool logScale = a.GetLogScale().Value();
  const bool zoom = a.GetFreqAxisRangeType() == AFT_ZoomMinMax;
  const CqzSPECJITReducedSets& sets = terminal_->GetReducedSets();
  // The sets still hold frequencies in hertz, even the log ones; ToPlotVertex takes the logarithm.
  // The choice here only picks the reduction that fits the axis and the zoom.
  const CqzSPECJITReducedSets::Set& set = zoom ? (logScale ? sets.zoomLogEnvelope : sets.zoomLinearEnvelope)
                                               : (logScale ? sets.fullLogEnvelope : sets.fullLinearEnvelope);
  double reference = 1.0;
  if (ReferencePower(reference)) {
    const bool decibel = a.GetDisplayPowerUnits().Value() == PowerDB;
    const bool swap = a.GetSwapAxes().Value();
    vertices_.reserve(set.size());
    for (const CqzSPECJITReducedDataPoint& point : set)
      vertices_.push_back(ToPlotVertex(point, reference, logScale, decibel, swap));
  }
  InvalidateGraph();
}

bool CqzSPECJITDataGLPlot::Refresh() {
  // A hidden terminal returns before the counters, so it adds neither a trace nor points nor
  // extents.
  if (!terminal_ || !terminal_->IsShown() || !information_) {
    vertices_.clear();
    Enabled() = false;
    return false;
  }
  Rebuild();
  const bool swap = information_->Attributes() && information_->Attributes()->GetSwapAxes().Value();
  ++information_->TraceCount();
  for (const Vertex& vertex : vertices_) {
    // Undoes the swap made in ToPlotVertex, so the shared extents stay in terms of frequency and
    // power whichever way the axes lie.
    const double frequency = vertex[swap ? 1 : 0], power = vertex[swap ? 0 : 1];
    CqzSPECJITPlotInformation::Include(information_->PowerExtent(), power);
    // The test is on the plotted value: a point at 0 Hz does not widen the frequency extent, and
    // on the log axis neither does one at 1 Hz or below.
    if (frequency > 0.0) CqzSPECJITPlotInformation::Include(information_->FrequencyExtent(), frequency);
  }
  // Adds the terminal's full point count, not the number of reduced vertices; UpdateDataBounds
  // later uses the total to decide whether there is data to scale to.
  information_->PointTotal() += std::uint32_t(terminal_->GetPointCount());
  return true;
}

void CqzSPECJITDataGLPlot::InvalidateGraph() {
  if (information_) information_->Invalidate();
}

void CqzSPECJITDataGLPlot::OnHoverText(NqzTools::IqzGLEventContext& event) {
  if (terminal_) NqzGLTerminalCurve::AddPointCount(event, terminal_->GetDisplayName(), int(terminal_->GetPointCount()));
}

void CqzSPECJITDataGLPlot::OnContextMenu(NqzTools::IqzGLEventContext& event) {
  if (terminal_) NqzGLTerminalCurve::AddMenu(event, terminal_->PopupMenu());
}

bool CqzSPECJITDataGLPlot::OnDraw() {
  if (!terminal_) return false;
  NqzTools::CqzGLColor4d colour(terminal_->GetColor(), true);
  colour.alpha = 1.0;
  colour.Draw();
  gl::glBegin(gl::GL_LINE_STRIP);
  for (const Vertex& vertex : vertices_) gl::glVertex2dv(vertex.data());
  gl::glEnd();
  return true;
}
