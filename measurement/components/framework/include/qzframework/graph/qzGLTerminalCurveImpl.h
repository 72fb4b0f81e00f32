// qzGLTerminalCurveImpl.h - the members of a terminal's curve and marks, included by the one
// source file of each component that instantiates them for its terminal and plot information
//   #include "qzframework/graph/qzGLTerminalCurveImpl.h"
//   template class CqzGLTerminalCurve<CqzDUTDataTerminal, CqzDUTPlotInformation>;
#pragma once

#include "qzframework/graph/qzGLPickNames.h"
#include "qzframework/graph/qzGLTerminalCurve.h"
#include "qzframework/graphics/qzLogBackfill.h"
#include "qzframework/qzPlugNPlayState.h"

// Turns a terminal's data into cached vertices and draws from that cache, so a repaint recomputes
// nothing. Bind comes first: it stores the information that a shown rebuild uses unchecked,
// subscribes to the subjects, then builds once. After that, subject notifications rebuild both
// curve and rings, while the graph's update pass also rebuilds a stale curve and feeds its points
// into the shared bounds.
template <class Terminal, class Information>
CqzGLTerminalCurve<Terminal, Information>::~CqzGLTerminalCurve() {
  // The information must outlive a bound curve, since its pick names are reached here; a curve
  // that was never bound has nothing to drop.
  if (information_ && information_->GetPickNames()) information_->GetPickNames()->Drop(*this);
}

template <class Terminal, class Information>
void CqzGLTerminalCurve<Terminal, Information>::Bind(Information* information) {
  information_ = information;
  toolTip_.Bind(this, &CqzGLTerminalCurve::OnToolTip);
  contextMenu_.Bind(this, &CqzGLTerminalCurve::OnContextMenu);
  NqzGLTerminalCurve::Register(*this, information->GetPickNames(), information->GetEventNotifier(), toolTip_,
                               contextMenu_);
  if (terminal_) {
    // A colour change needs only a repaint, because OnDraw reads the colour afresh and the
    // vertices don't depend on it.
    redraw_.Observe(&terminal_->GetColorSubject());
    Follow({&terminal_->GetDataUpdatedSubject(), &terminal_->GetCalculationsSubject()});
  }
  if (auto* attributes = information->Model()) {
    Follow({&attributes->GetViewType(), &attributes->GetLogScale()});
    FollowSettings();
  }
  Rebuild();
}

template <class Terminal, class Information>
void CqzGLTerminalCurve<Terminal, Information>::InvalidateGraph() {
  if (information_) information_->Invalidate();
}

template <class Terminal, class Information>
bool CqzGLTerminalCurve<Terminal, Information>::UpdateData() {
  Enabled() = IsPlotShown();
  if (!Enabled()) return false;
  if (IsStale()) Rebuild();
  information_->AddTrace();
  // Counted even when nothing was rebuilt: the graph resets the information before each pass, so a
  // skipped curve would be missing from the bounds.
  CountPoints();
  return true;
}

template <class Terminal, class Information>
void CqzGLTerminalCurve<Terminal, Information>::CountPoints() {
  for (const CqzGLPlotVertex& vertex : points_) information_->AddPoint(vertex.x, vertex.y);
}

template <class Terminal, class Information>
void CqzGLTerminalCurve<Terminal, Information>::Rebuild() {
  // Cleared before the shown test, so a hidden curve keeps no vertices. When UpdateData shows it
  // again, only IsStale can trigger the refill.
  points_.clear();
  line_.clear();
  Enabled() = IsPlotShown();
  if (!Enabled()) return;
  Build();
  information_->Invalidate();
}

template <class Terminal, class Information>
template <class X, class Ber, class Place>
void CqzGLTerminalCurve<Terminal, Information>::BuildBER(std::size_t count, X x, Ber ber, Place place) {
  const Information& information = *information_;
  points_.reserve(count);
  for (std::size_t i = 0; i < count; ++i) points_.push_back(place(x(i), information.ToAxis(ber(i))));
  // On a linear axis, or with no points, the line is just the points: 5 points give 5 line
  // vertices. On a logarithmic axis line_ can hold more, so its indices need not match those of
  // points_.
  if (!information.IsLogScale() || count == 0) {
    line_ = points_;
    return;
  }
  // Takes the raw values and the axis conversion separately; place puts its output in the same
  // coordinates as points_.
  NqzTools::BackfillLogLine(
      count, x, ber, [&](double value) { return information.ToAxis(value); },
      [&](double across, double up) { line_.push_back(place(across, up)); });
}

template <class Terminal, class Information>
bool CqzGLTerminalCurve<Terminal, Information>::OnDraw() {
  NqzGLTerminalCurve::DrawCurve(line_, points_, terminal_->GetColor(), ShowsPoints());
  return true;
}

template <class Terminal, class Information>
void CqzGLTerminalCurve<Terminal, Information>::OnToolTip(NqzTools::IqzGLEventContext& event) {
  if (!terminal_ || !information_) return;
  // The count comes from the terminal, not from the vertices built here.
  NqzGLTerminalCurve::AddPointCount(event, terminal_->GetDisplayName(), terminal_->GetPointCount());
  AddToolTipLines(event);
}

template <class Terminal, class Information>
void CqzGLTerminalCurve<Terminal, Information>::OnContextMenu(NqzTools::IqzGLEventContext& event) {
  if (terminal_) NqzGLTerminalCurve::AddMenu(event, terminal_->PopupMenu());
}

template <class Terminal, class Information>
void CqzGLTerminalMarks<Terminal, Information>::Bind(Information* information) {
  information_ = information;
  if (terminal_)
    Follow({&terminal_->GetPartOfCalculationSubject(), &terminal_->GetDataUpdatedSubject(),
            &terminal_->GetCalculationsSubject()});
  if (CqzPlugNPlayState* runState = information->GetRunState()) Follow({&runState->Running()});
  if (auto* attributes = information->Model()) Follow({&attributes->GetLogScale()});
  // Called even without model attributes, unlike in the curve's Bind, so an implementation must
  // not assume them.
  FollowSettings();
  Rebuild();
}

template <class Terminal, class Information>
void CqzGLTerminalMarks<Terminal, Information>::Rebuild() {
  vertices_.clear();
  Enabled() = IsOverlayShown();
  if (!Enabled()) return;
  Build();
  // Enabled first says whether to build, then whether anything came of it: shown with no results
  // ends up disabled.
  Enabled() = !vertices_.empty();
  information_->Invalidate();
}

template <class Terminal, class Information>
bool CqzGLTerminalMarks<Terminal, Information>::OnDraw() {
  NqzGLTerminalCurve::DrawRings(vertices_, information_->GetBERMarkerColor(), 5.0f);
  return true;
}
