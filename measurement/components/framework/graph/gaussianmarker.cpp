// gaussianmarker.cpp - the hand-fitted Gaussian: its curve, placement, handles and their drags,
// tooltip, menu and persisted parameters
#include <algorithm>
#include <cmath>

#include "gl/gl.h"
#include "mfclite/colordialog.h"
#include "qzframework/graph/qzGLDrawGraphSupport.h"
#include "qzframework/graph/qzGLGaussianMarker.h"
#include "qzframework/graph/qzGLPickNames.h"
#include "qzframework/graph/qzGraphMouseEvents.h"
#include "qzframework/graphics/qzGLMatrix.h"
#include "qzframework/graphics/qzGLViewport.h"
#include "qzframework/persist/qzStreamFields.h"
#include "winlite/messages.h"
#include "winlite/pointer.h"

using namespace NqzTools;

namespace {

constexpr std::uint32_t kHandleButton = winlite::MK_LBUTTON;
// Left button, Shift, Ctrl and middle button: any of them may be down.
constexpr std::uint32_t kHandleKeys = winlite::MK_LBUTTON | winlite::MK_SHIFT | winlite::MK_CONTROL | winlite::MK_MBUTTON;
constexpr std::uint32_t kEndKeys = kHandleKeys | winlite::MK_RBUTTON;

void ClearColour(double (&rgba)[4]) {
  rgba[0] = rgba[1] = rgba[2] = rgba[3] = 1.0;
  gl::glGetDoublev(gl::GL_COLOR_CLEAR_VALUE, rgba);
}

}  // namespace

double CqzGaussianCurve::Value(double x, bool logarithmic) const {
  const double z = (x - mu) / sigma;
  if (logarithmic) return kInverseLn10 * (std::log(kappa) - 0.5 * z * z - std::log(sigma) - kLnRootTwoPi);
  return kappa * kInverseRootTwoPi / sigma * std::exp(-0.5 * z * z);
}

void CqzGaussianCurve::Place(double a, double b, double height, bool logarithmic) {
  mu = (a + b) / 2;
  sigma = (b - a) / 6;
  kappa = sigma * kRootTwoPi * (logarithmic ? std::pow(10.0, height) : height);
}

void CqzGaussianCurve::FromHandles(double peakX, double peakY, double sideX, bool logarithmic) {
  mu = peakX;
  sigma = std::max(kSmallest, std::fabs(sideX - mu));
  const double area = logarithmic ? std::exp(kLn10 * peakY) * kRootTwoPi * sigma : kRootTwoPi * sigma * peakY;
  kappa = std::max(kSmallest, area);
}

CqzGLGaussianMarker::CqzGLGaussianMarker() = default;

CqzGLGaussianMarker::~CqzGLGaussianMarker() {
  if (!graph_) return;
  CqzGLPickNames& names = graph_->GetPickNames();
  names.Drop(*this);
  for (HandleDot& handle : handles_) names.Drop(handle);
}

bool CqzGLGaussianMarker::HandleDot::OnDraw() {
  gl::glBegin(gl::GL_POINTS);
  gl::glVertex2d(position.x(), position.y());
  gl::glEnd();
  return true;
}

void CqzGLGaussianMarker::Attach() {
  colour_.SetRGBA(0, 0, 0, 1);
  placed_ = false;
  using Self = CqzGLGaussianMarker;
  toolTip_.Bind(this, &Self::OnToolTip);
  contextMenu_.Bind(this, &Self::OnContextMenu);
  peakHover_.Bind(this, &Self::OnPeakHover);
  peakDown_.Bind(this, &Self::OnPeakDown);
  peakText_.Bind(this, &Self::OnNoText);
  for (int k = 0; k < 2; ++k) {
    sideHover_[k].Bind(this, &Self::OnSideHover);
    sideDown_[k].Bind(this, &Self::OnSideDown);
    sideText_[k].Bind(this, &Self::OnNoText);
  }
  dragMove_.Bind(this, &Self::OnDragMove);
  dragEnd_.Bind(this, &Self::OnDragEnd);
  if (!graph_) return;
  CqzGLPickNames& names = graph_->GetPickNames();
  CqzGLEventContext& events = graph_->GetEventContext();
  const std::uint32_t curve = names.Bind(*this);
  events.AttachItemHandler(curve, &toolTip_, kGLToolTipRequest, 0, 0);
  events.AttachItemHandler(curve, &contextMenu_, winlite::WM_CONTEXTMENU, 0, 0);
  const std::uint32_t peak = names.Bind(handles_[kPeak]);
  events.AttachItemHandler(peak, &peakHover_, winlite::WM_MOUSEMOVE, 0, kHandleKeys);
  events.AttachItemHandler(peak, &peakDown_, winlite::WM_LBUTTONDOWN, kHandleButton, kHandleKeys);
  events.AttachItemHandler(peak, &peakText_, kGLToolTipRequest, 0, 0);
  for (int k = 0; k < 2; ++k) {
    const std::uint32_t side = names.Bind(handles_[kUpper + k]);
    events.AttachItemHandler(side, &sideHover_[k], winlite::WM_MOUSEMOVE, 0, kHandleKeys);
    events.AttachItemHandler(side, &sideDown_[k], winlite::WM_LBUTTONDOWN, kHandleButton, kHandleKeys);
    events.AttachItemHandler(side, &sideText_[k], kGLToolTipRequest, 0, 0);
  }
}

CqzGLVertex4d CqzGLGaussianMarker::Vertex(double position, double value) const {
  return along_ == 0 ? CqzGLVertex4d(position, value, 0.0, 1.0) : CqzGLVertex4d(value, position, 0.0, 1.0);
}

void CqzGLGaussianMarker::PlaceHandles() {
  const bool log = IsLogScale();
  const double positions[3] = {curve_.mu, curve_.mu + curve_.sigma, curve_.mu - curve_.sigma};
  for (int k = 0; k < 3; ++k) handles_[k].position = Vertex(positions[k], curve_.Value(positions[k], log));
}

bool CqzGLGaussianMarker::OnDraw() {
  if (!graph_) return false;
  const CqzGLOrthographicMatrix& ranges = graph_->GetDataRanges();
  const double a = ranges.GetAxis(along_).minimum.value, b = ranges.GetAxis(along_).maximum.value;
  if (a == b) return false;
  const bool log = IsLogScale();
  if (!placed_) {
    const CqzGLAxisRange& v = ranges.GetAxis(1 - along_);
    curve_.Place(a, b, v.minimum.value + 0.95 * (v.maximum.value - v.minimum.value), log);
  }
  PlaceHandles();
  if (!placed_) {
    UpdateParameters();
    placed_ = true;
  }
  // One vertex per two pixels along the curve axis.
  const CqzGLRect* rect = graph_->GetPlotViewport().GetRect();
  const double pixels = rect ? (along_ == 0 ? rect->width : rect->height) : 0.0;
  const double step = 2 * (b - a) / (pixels > 0 ? pixels : 1.0);
  const double rgba[4] = {colour_.red, colour_.green, colour_.blue, colour_.alpha};
  gl::glColor4dv(rgba);
  gl::glBegin(gl::GL_LINE_STRIP);
  for (double t = a; t < b + step; t += step) {
    const CqzGLVertex4d vertex = Vertex(t, curve_.Value(t, log));
    gl::glVertex2d(vertex.x(), vertex.y());
  }
  gl::glEnd();
  gl::glPointSize(5);
  for (HandleDot& handle : handles_) handle.DrawAll();
  double clear[4];
  ClearColour(clear);
  gl::glPointSize(3);
  gl::glColor4dv(clear);
  for (HandleDot& handle : handles_) handle.DrawAll();
  gl::glPointSize(1);
  return true;
}

void CqzGLGaussianMarker::UpdateParameters() {
  curve_.FromHandles(PositionOf(kPeak), ValueOf(kPeak), PositionOf(kUpper), IsLogScale());
  if (!graph_) return;
  graph_->UpdateMarkerReadout();
  graph_->Invalidate();
}

void CqzGLGaussianMarker::DragPeakTo(double position, double value) {
  handles_[kPeak].position = Vertex(position, value);
  handles_[kUpper].position[along_] = position + curve_.sigma;
  handles_[kLower].position[along_] = position - curve_.sigma;
  UpdateParameters();
}

void CqzGLGaussianMarker::DragSideTo(double position) {
  const double mu = PositionOf(kPeak), d = std::fabs(position - mu);
  handles_[kUpper].position[along_] = mu + d;
  handles_[kLower].position[along_] = mu - d;
  UpdateParameters();
}

void CqzGLGaussianMarker::DataPoint(const IqzGLEventContext& event, double& x, double& y) const {
  const auto [u, v] = graph_->GetPlotViewport().ToNormalized(event.GetViewPoint().x, event.GetViewPoint().y);
  const CqzGLAxisRange& xr = graph_->GetDataRanges().GetAxis(0);
  const CqzGLAxisRange& yr = graph_->GetDataRanges().GetAxis(1);
  x = xr.minimum.value + u * (xr.maximum.value - xr.minimum.value);
  y = yr.minimum.value + v * (yr.maximum.value - yr.minimum.value);
}

void CqzGLGaussianMarker::BeginDrag(Handle handle) {
  if (!graph_) return;
  dragging_ = handle;
  CqzGLEventContext& events = graph_->GetEventContext();
  events.AttachHandler(&dragMove_, winlite::WM_MOUSEMOVE, kHandleButton, kHandleKeys);
  events.AttachHandler(&dragEnd_, winlite::WM_LBUTTONUP, 0, kEndKeys);
  events.AttachHandler(&dragEnd_, winlite::WM_CONTEXTMENU, 0, 0);
  ClipCursorToPlot(*graph_);
}

void CqzGLGaussianMarker::OnPeakHover(IqzGLEventContext& event) {
  event.SetCursor(winlite::LoadCursor(nullptr, winlite::IDC_SIZEALL));
}

void CqzGLGaussianMarker::OnSideHover(IqzGLEventContext& event) {
  event.SetCursor(winlite::LoadCursor(nullptr, along_ == 0 ? winlite::IDC_SIZEWE : winlite::IDC_SIZENS));
}

void CqzGLGaussianMarker::OnPeakDown(IqzGLEventContext& event) {
  BeginDrag(kPeak);
  OnPeakHover(event);
}

void CqzGLGaussianMarker::OnSideDown(IqzGLEventContext& event) {
  BeginDrag(kUpper);
  OnSideHover(event);
}

void CqzGLGaussianMarker::OnDragMove(IqzGLEventContext& event) {
  if (!graph_ || dragging_ < 0) return;
  double xy[2] = {0, 0};
  DataPoint(event, xy[0], xy[1]);
  if (dragging_ == kPeak) {
    DragPeakTo(xy[along_], xy[1 - along_]);
    OnPeakHover(event);
  } else {
    DragSideTo(xy[along_]);
    OnSideHover(event);
  }
}

void CqzGLGaussianMarker::OnDragEnd(IqzGLEventContext&) {
  dragging_ = -1;
  if (!graph_) return;
  CqzGLEventContext& events = graph_->GetEventContext();
  events.DetachHandler(&dragMove_, winlite::WM_MOUSEMOVE, kHandleButton, kHandleKeys);
  events.DetachHandler(&dragEnd_, winlite::WM_LBUTTONUP, 0, kEndKeys);
  events.DetachHandler(&dragEnd_, winlite::WM_CONTEXTMENU, 0, 0);
  winlite::ClipCursor(nullptr);
}

void CqzGLGaussianMarker::OnToolTip(IqzGLEventContext& event) {
  if (!event.GetText().empty()) event.AddLine() = "  ";
  event.AddLine() = IsLogScale() ? "Ln Gaussian" : "Gaussian";
  event.AddLine() = "  Mu    = " + FormatPosition(curve_.mu);
  event.AddLine() = "  Sigma = " + FormatPosition(curve_.sigma);
  event.AddLine() = "  Kappa = " + FormatArea(curve_.kappa);
}

void CqzGLGaussianMarker::OnContextMenu(IqzGLEventContext& event) {
  menu_.AddTo(this, event);
}

bool CqzGLGaussianMarker::OnColor() {
  if (!graph_) return true;
  mfclite::CColorDialog dialog(0, 0, mfclite::CWnd::FromHandlePermanent(graph_->GetWindow()));
  if (dialog.DoModal() != winlite::IDOK) return true;
  colour_.SetPacked(dialog.GetColor());
  colour_.alpha = 1.0;
  graph_->Invalidate();
  return true;
}

bool CqzGLGaussianMarker::OnHide() {
  if (graph_) graph_->HideMarkers();
  return true;
}

bool CqzGLGaussianMarker::OnReset() {
  if (graph_) graph_->ResetMarkers();
  placed_ = false;
  return true;
}

HRESULT CqzGLGaussianMarker::PersistSave(IStream* stream) {
  HRESULT hr = NqzPersist::Write(stream, std::int32_t(colour_.ToColorRef()));
  if (SUCCEEDED(hr)) hr = NqzPersist::WriteBool(stream, placed_);
  if (SUCCEEDED(hr)) hr = NqzPersist::Write(stream, curve_.mu);
  if (SUCCEEDED(hr)) hr = NqzPersist::Write(stream, curve_.kappa);
  if (SUCCEEDED(hr)) hr = NqzPersist::Write(stream, curve_.sigma);
  return hr;
}

HRESULT CqzGLGaussianMarker::PersistLoad(IStream* stream) {
  HRESULT hr = S_OK;
  try {
    std::int32_t packed = 0;
    bool placed = false;
    if (SUCCEEDED(hr = NqzPersist::Read(stream, packed))) colour_.SetPacked(std::uint32_t(packed) | 0xFF000000u);
    if (SUCCEEDED(hr) && SUCCEEDED(hr = NqzPersist::ReadBool(stream, placed))) placed_ = placed;
    if (SUCCEEDED(hr)) hr = NqzPersist::Read(stream, curve_.mu);
    if (SUCCEEDED(hr)) hr = NqzPersist::Read(stream, curve_.kappa);
    if (SUCCEEDED(hr)) hr = NqzPersist::Read(stream, curve_.sigma);
  } catch (...) {
    if (SUCCEEDED(hr)) hr = E_FAIL;
  }
  return hr;
}
