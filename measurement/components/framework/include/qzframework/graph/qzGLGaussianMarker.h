// qzGLGaussianMarker.h - a Gaussian curve the user lays over a peak of a graph by hand: a peak
// handle (mean and height) and two side handles (one sigma either side), the area kappa
// following from height and sigma; drawn over the whole range of the axis it runs along (the
// horizontal one unless told otherwise), as the decimal logarithm of the curve on a logarithmic
// value axis
//   marker.SetGraph(&graph);  marker.Attach();  ...  marker.DrawAll();
#pragma once

#include <cstdint>
#include <string>

#include "qzframework/graph/qzGLEventContext.h"
#include "qzframework/graph/qzGLMarkerMenu.h"
#include "qzframework/graphics/qzGLColor.h"
#include "qzframework/graphics/qzGLDraw.h"
#include "qzframework/graphics/qzGLVertex.h"
#include "qzframework/persist/qzMeasurePersist.h"

class IqzGLDrawGraphSupport;

// The curve's three parameters and its value.
struct CqzGaussianCurve {
  static constexpr double kInverseRootTwoPi = 0.398942280401;
  static constexpr double kInverseLn10 = 0.434294481903;
  static constexpr double kLnRootTwoPi = 0.918938533205;
  static constexpr double kRootTwoPi = 2.50662827463;
  static constexpr double kLn10 = 2.30258509299;
  // Neither sigma nor kappa falls below it, so the curve stays defined.
  static constexpr double kSmallest = 1e-100;

  double mu = 0;
  double sigma = 1;
  double kappa = 1;

  // kappa times the normal density at x; its decimal logarithm on a logarithmic axis.
  double Value(double x, bool logarithmic) const;
  // Centred on [a, b] with a sixth of it as sigma and its peak at height (an axis coordinate).
  void Place(double a, double b, double height, bool logarithmic);
  // mu from the peak handle, sigma from a side handle, kappa from both and the peak's height.
  void FromHandles(double peakX, double peakY, double sideX, bool logarithmic);
};

class CqzGLGaussianMarker : public NqzTools::IqzGLDraw, public IqzMeasurePersist {
 public:
  enum Handle { kPeak = 0, kUpper = 1, kLower = 2 };

  CqzGLGaussianMarker();
  CqzGLGaussianMarker(const CqzGLGaussianMarker&) = delete;
  CqzGLGaussianMarker& operator=(const CqzGLGaussianMarker&) = delete;
  ~CqzGLGaussianMarker() override;

  void SetGraph(IqzGLDrawGraphSupport* graph) { graph_ = graph; }
  // The graph axis the curve runs along (0 across, 1 up); the other carries its values.
  void SetCurveAxis(int axis) { along_ = axis == 1 ? 1 : 0; }
  int GetCurveAxis() const { return along_; }
  // Opaque black, not placed; names the curve and the handles and registers their events with
  // the graph's event context.
  void Attach();
  // mu, sigma and kappa from the handles, then the graph's readout and a redraw.
  void UpdateParameters();
  // The next draw places the marker afresh.
  void ResetPlacement() { placed_ = false; }
  bool IsPlaced() const { return placed_; }
  double GetMu() const { return curve_.mu; }
  double GetSigma() const { return curve_.sigma; }
  double GetKappa() const { return curve_.kappa; }
  const CqzGaussianCurve& GetCurve() const { return curve_; }
  double CurveValue(double x) const { return curve_.Value(x, IsLogScale()); }
  NqzTools::CqzGLVertex4d& HandlePosition(Handle handle) { return handles_[handle].position; }
  NqzTools::IqzGLDraw& HandleItem(Handle handle) { return handles_[handle]; }
  NqzTools::CqzGLColor4d& Colour() { return colour_; }
  NqzTools::CqzNestablePopupMenu& Menu() { return menu_.Menu(); }

  // Drags as the mouse does them, in data coordinates: a position along the curve axis and a
  // value on the other.
  void DragPeakTo(double position, double value);
  void DragSideTo(double position);

  // Colour (4 bytes), placed (1 byte), mu, kappa, sigma (8 bytes each).
  HRESULT PersistLoad(IStream* stream) override;
  HRESULT PersistSave(IStream* stream) override;

  // Event handlers, bound by Attach.
  void OnToolTip(NqzTools::IqzGLEventContext& event);
  void OnContextMenu(NqzTools::IqzGLEventContext& event);
  void OnPeakHover(NqzTools::IqzGLEventContext& event);
  void OnSideHover(NqzTools::IqzGLEventContext& event);
  void OnPeakDown(NqzTools::IqzGLEventContext& event);
  void OnSideDown(NqzTools::IqzGLEventContext& event);
  void OnDragMove(NqzTools::IqzGLEventContext& event);
  void OnDragEnd(NqzTools::IqzGLEventContext& event);
  void OnNoText(NqzTools::IqzGLEventContext&) {}
  bool OnColor();
  bool OnHide();
  bool OnReset();

 protected:
  bool OnDraw() override;
  // What the component's graph knows: its scale and the texts of positions and of areas.
  virtual bool IsLogScale() const = 0;
  virtual std::string FormatPosition(double value) const = 0;
  virtual std::string FormatArea(double value) const = 0;
  IqzGLDrawGraphSupport* Graph() const { return graph_; }

 private:
  // One handle: a point drawn at its position under its own pick name.
  class HandleDot : public NqzTools::IqzGLDraw {
   public:
    NqzTools::CqzGLVertex4d position{0.0, 0.0, 0.0, 1.0};

   protected:
    bool OnDraw() override;
  };
  using Notification = NqzTools::IqzGLEventNotificationImpl<CqzGLGaussianMarker>;

  void PlaceHandles();
  // The graph coordinates of a curve point, and its position and value from a handle.
  NqzTools::CqzGLVertex4d Vertex(double position, double value) const;
  double PositionOf(Handle handle) { return handles_[handle].position[along_]; }
  double ValueOf(Handle handle) { return handles_[handle].position[1 - along_]; }
  // The point of the event in the values of the graph's axes.
  void DataPoint(const NqzTools::IqzGLEventContext& event, double& x, double& y) const;
  void BeginDrag(Handle handle);

  IqzGLDrawGraphSupport* graph_ = nullptr;
  int along_ = 0;
  bool placed_ = false;
  CqzGaussianCurve curve_;
  NqzTools::CqzGLColor4d colour_{0.0, 0.0, 0.0, 1.0};
  HandleDot handles_[3];
  Notification toolTip_, contextMenu_, peakHover_, peakDown_, peakText_, sideHover_[2], sideDown_[2], sideText_[2],
      dragMove_, dragEnd_;
  int dragging_ = -1;
  CqzGLMarkerMenu<CqzGLGaussianMarker> menu_{"Gaussian Marker"};
};
