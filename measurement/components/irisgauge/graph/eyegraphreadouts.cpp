// eyegraphreadouts.cpp - the eye graph's marker readout table, its two corner points, the
// cursor and axis texts, the corner points' tooltip and colour menu, its persisted settings and
// its factory
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "gl/gl.h"
#include "mfclite/colordialog.h"
#include "irisgauge/qzEYEDrawGraph.h"
#include "irisgauge/qzEYEEnums.h"
#include "irisgauge/qzEYEMeasModel.h"
#include "irisgauge/qzEYEMeasModelAttributes.h"
#include "qzframework/persist/qzPersistItem.h"
#include "qzframework/persist/qzStreamFields.h"
#include "winlite/messages.h"

namespace {

constexpr int kTime = CqzEYEPlotInformation::kDelay;
constexpr int kThreshold = CqzEYEPlotInformation::kThreshold;
constexpr int kBER = CqzEYEPlotInformation::kBER;
constexpr const char* kNotAvailable = "N/A";

// The two markers of an axis ordered; false unless there are two.
bool MarkerPair(std::vector<CqzGLDrawGraphBase::Marker>& markers, double& low, double& high) {
  if (markers.size() < 2) return false;
  const double a = markers[0].UpdatePosition(), b = markers[1].UpdatePosition();
  low = std::min(a, b);
  high = std::max(a, b);
  return true;
}

}  // namespace

std::string CqzEYEDrawGraph::GetValueText(int axis, double value) { return context_->FormatValue(axis, value, 1, 2); }

bool CqzEYEDrawGraph::FindBER(double delay, double threshold, double& ber) {
  for (CqzEYEDataPlot& plot : plots_)
    if (plot.GetBERAt(delay, threshold, ber)) return true;
  return false;
}

void CqzEYEDrawGraph::UpdateMarkerReadout() {
  if (!GetMarkerList().Enabled()) return;
  const auto show = [this](const char* cell, int kind, double value) {
    GetReadoutLabel(cell)->SetText(context_->FormatValue(kind, value, 0, 10));
  };
  double minT = 0, maxT = 0, minV = 0, maxV = 0;
  // The time markers are the vertical lines (line axis 1), the threshold markers horizontal.
  if (MarkerPair(GetMarkerCollection().Markers(1), minT, maxT)) {
    show("min t", kTime, minT), show("max t", kTime, maxT), show("del t", kTime, maxT - minT);
  }
  if (MarkerPair(GetMarkerCollection().Markers(0), minV, maxV)) {
    show("min v", kThreshold, minV), show("max v", kThreshold, maxV), show("del v", kThreshold, maxV - minV);
  }
  const bool equalBER = context_->GetViewType() == EqualBERatThreshold;
  double bers[2] = {0, 0};
  const bool found[2] = {!equalBER && FindBER(minT, minV, bers[0]), !equalBER && FindBER(maxT, maxV, bers[1])};
  const double corners[2][2] = {{minT, minV}, {maxT, maxV}};
  NqzTools::CqzGLColor4d* colours[2] = {&lowerLeft_, &upperRight_};
  const char* cells[2] = {"min b", "max b"};
  for (int k = 0; k < 2; ++k) {
    points_[std::size_t(k)].position = NqzTools::CqzGLVertex4d(corners[k][0], corners[k][1], bers[k], 1.0);
    points_[std::size_t(k)].Enabled() = found[k];
    points_[std::size_t(k)].colour.Link(colours[k]);
    colours[k]->Enabled() = found[k];
    GetReadoutLabel(cells[k])->SetText(found[k] ? context_->FormatValue(kBER, bers[k], 0, 10) : kNotAvailable);
  }
  GetReadoutLabel("del b")->SetText(found[0] && found[1] ? context_->FormatValue(kBER, std::fabs(bers[1] - bers[0]), 0, 10)
                                                          : kNotAvailable);
}

std::string CqzEYEDrawGraph::GetMarkerText(const Marker* vertical, const Marker* horizontal) {
  const std::string head = GetReadoutLabel("Threshold")->GetText();
  const auto value = [this](const Marker* marker, int kind) {
    return context_->FormatValue(kind, marker->position.Get()[kind], 0, 10);
  };
  char text[256];
  if (vertical && horizontal)
    std::snprintf(text, sizeof text, "{Time = %s, %s = %s}", value(vertical, kTime).c_str(), head.c_str(),
                  value(horizontal, kThreshold).c_str());
  else if (vertical)
    std::snprintf(text, sizeof text, "{Time = %s}", value(vertical, kTime).c_str());
  else if (horizontal)
    std::snprintf(text, sizeof text, "{%s = %s}", head.c_str(), value(horizontal, kThreshold).c_str());
  else
    return "<Invalid>";
  return text;
}

HRESULT CqzEYEDrawGraph::PersistSave(IStream* stream) {
  HRESULT hr = CqzGLDrawGraphBase::PersistSave(stream);
  try {
    if (SUCCEEDED(hr)) hr = CqzPersistItem::Save(stream, FALSE, 2, gradient_, "CqzEYEGradientEdit");
    if (SUCCEEDED(hr)) hr = NqzPersist::Write(stream, std::int32_t(lowerLeft_.ToColorRef()));
    if (SUCCEEDED(hr)) hr = NqzPersist::Write(stream, std::int32_t(upperRight_.ToColorRef()));
    if (SUCCEEDED(hr)) hr = NqzPersist::WriteBool(stream, context_->RenderingSpeed());
    if (SUCCEEDED(hr)) hr = NqzPersist::WriteBool(stream, context_->UpdatePlotsWhileRunning());
  } catch (...) {
    if (SUCCEEDED(hr)) hr = E_FAIL;
  }
  return hr;
}

HRESULT CqzEYEDrawGraph::PersistLoad(IStream* stream) {
  HRESULT hr = CqzGLDrawGraphBase::PersistLoad(stream);
  try {
    std::int32_t lower = 0, upper = 0;
    bool speed = true, update = true;
    if (SUCCEEDED(hr)) hr = CqzPersistItem::Load(stream, 2, gradient_, "CqzEYEGradientEdit");
    if (SUCCEEDED(hr)) hr = NqzPersist::Read(stream, lower);
    if (SUCCEEDED(hr)) hr = NqzPersist::Read(stream, upper);
    if (SUCCEEDED(hr)) hr = NqzPersist::ReadBool(stream, speed);
    if (SUCCEEDED(hr)) hr = NqzPersist::ReadBool(stream, update);
    if (SUCCEEDED(hr)) {
      lowerLeft_.SetPacked(std::uint32_t(lower) | 0xFF000000u);
      upperRight_.SetPacked(std::uint32_t(upper) | 0xFF000000u);
      context_->RenderingSpeed() = speed;
      context_->UpdatePlotsWhileRunning() = update;
    }
  } catch (...) {
    if (SUCCEEDED(hr)) hr = E_FAIL;
  }
  return hr;
}

bool CqzEYEMarkerPoint::OnDraw() {
  double clear[4] = {1, 1, 1, 1};
  gl::glGetDoublev(gl::GL_COLOR_CLEAR_VALUE, clear);
  const NqzTools::CqzGLColor4d& own = colour.Get();
  const double rgba[4] = {own.red, own.green, own.blue, own.alpha};
  const double spot[3] = {position.x(), position.y(), 0.0};
  gl::glPointSize(7);
  gl::glColor4dv(rgba);
  gl::glBegin(gl::GL_POINTS);
  gl::glVertex3dv(spot);
  gl::glEnd();
  gl::glPointSize(3);
  gl::glColor4dv(clear);
  gl::glBegin(gl::GL_POINTS);
  gl::glVertex3dv(spot);
  gl::glEnd();
  gl::glPointSize(1);
  return true;
}

void CqzEYEMarkerPoint::OnToolTip(NqzTools::IqzGLEventContext& event) {
  if (!Enabled() || !Model()) return;
  char text[256];
  std::snprintf(text, sizeof text, "Marker point = [%s, %s, %s]", Model()->GetValueText(kTime, position.x()).c_str(),
                Model()->GetValueText(kThreshold, position.y()).c_str(), Model()->GetValueText(kBER, position.z()).c_str());
  event.GetText() = text;
}

void CqzEYEMarkerPoint::ConnectEvents(NqzTools::CqzGLEventContext& events, std::uint32_t pickName) {
  toolTip_.Bind(this, &CqzEYEMarkerPoint::OnToolTip);
  contextMenu_.Bind(this, &CqzEYEMarkerPoint::OnContextMenu);
  events.AttachItemHandler(pickName, &toolTip_, NqzTools::kGLToolTipRequest, 0, 0);
  events.AttachItemHandler(pickName, &contextMenu_, winlite::WM_CONTEXTMENU, 0, 0);
}

void CqzEYEMarkerPoint::OnContextMenu(NqzTools::IqzGLEventContext& event) {
  colourItem_.GetCall().Bind(this, &CqzEYEMarkerPoint::OnColor);
  menu_.RemoveAllItems();
  menu_.AddItem(&colourItem_);
  event.GetPopupMenu().AddItem(&menu_);
}

bool CqzEYEMarkerPoint::OnColor() {
  if (!Model()) return true;
  NqzTools::CqzGLColor4d& shown = colour.Get();
  mfclite::CColorDialog dialog(shown.ToColorRef(), 0, mfclite::CWnd::FromHandlePermanent(Model()->GetWindow()));
  if (dialog.DoModal() != winlite::IDOK) return true;
  shown.SetPacked(dialog.GetColor());
  shown.alpha = 1.0;
  Model()->InvalidateGraph();
  return true;
}
