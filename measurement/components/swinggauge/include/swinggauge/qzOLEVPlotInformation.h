// qzOLEVPlotInformation.h - what the plots and overlays of the output level graph share: the view
// settings, the mapping of BERs, derivatives and Q values onto the BER axis, the axis order,
// value texts and the ranges of the data drawn
#pragma once

#include <cstdint>
#include <string>

#include "qzModelLinkage.h"
#include "qzframework/graph/qzGLPlotVertex.h"
#include "qzframework/graph/qzGLPlotWindow.h"
#include "qzframework/graphics/qzGLMatrix.h"
#include "winlite/types.h"

class CqzOLEVMeasModelAttributes;
class CqzPlugNPlayState;
namespace NqzTools {
class CqzGLEventContext;
class CqzGLPickNames;
}  // namespace NqzTools

// A vertex in graph coordinates.
using CqzOLEVVertex = CqzGLPlotVertex;

class CqzOLEVPlotInformation : public NqzTools::CqzModelLinkageImpl<CqzOLEVMeasModelAttributes>,
                               public CqzGLPlotWindow {
 public:
  // The kinds of FormatValue.
  enum Kind { kBER = 0, kThreshold = 1 };
  // The values of the ViewType attribute.
  enum View { kBERvsThreshold = 0, kDBERvsThreshold = 1, kQBERvsThreshold = 2 };
  // The threshold units codes.
  enum Units { kVolts = 1, kWatts = 2, kDbm = 3 };

  CqzOLEVPlotInformation(winlite::HWND window, NqzTools::CqzGLEventContext* events, NqzTools::CqzGLPickNames* names);

  // The run state whose running flag hides the intersection markers (none: never running).
  void SetRunState(CqzPlugNPlayState* runState) { runState_ = runState; }
  CqzPlugNPlayState* GetRunState() const { return runState_; }
  bool IsRunning() const;

  bool IsLogScale() const;
  std::int32_t GetViewType() const;
  bool IsDBERView() const { return GetViewType() == kDBERvsThreshold; }
  bool IsQBERView() const { return GetViewType() == kQBERvsThreshold; }
  bool ShowMeasuredPoints() const;
  // The threshold on the vertical axis (the initial axis order), the BER axis across.
  bool IsThresholdVertical() const;
  int BERAxis() const { return IsThresholdVertical() ? 0 : 1; }
  int ThresholdAxis() const { return 1 - BERAxis(); }
  std::uint32_t GetBERMarkerColor() const;

  // BER and Q views: log10 of the value in [1e-100, 1] or the value in [0, 1]; derivative
  // view: log10 of values above 1e-100 (else -100) or the value itself.
  double ToAxis(double value) const;
  // 10^a on a logarithmic axis outside the Q view, else a.
  double FromAxis(double coordinate) const;
  double GetBERThreshold(bool inAxisUnits) const;
  // Stores FromAxis(value) (value itself otherwise) as the BER threshold.
  void SetBERMarker(double value, bool fromAxis);
  // The graph coordinates of a threshold and a BER-axis coordinate.
  CqzOLEVVertex Vertex(double threshold, double coordinate) const;

  // A plotted point: it widens the ranges as the view allows and is counted.
  void AddPoint(double threshold, double coordinate);
  void AddTrace() { ++traces_; }
  void IncludeQ(double q);
  void Reset();
  void ResetTraces() { traces_ = 0; }
  std::uint32_t GetPointCount() const { return points_; }
  int GetTraceCount() const { return traces_; }
  NqzTools::CqzGLAxisRange& ThresholdRange() { return threshold_; }
  NqzTools::CqzGLAxisRange& BERRange() { return ber_; }
  NqzTools::CqzGLAxisRange& QRange() { return q_; }
  void SetThresholdUnits(int code) { units_ = code; }
  int GetThresholdUnits() const { return units_; }

  // The grid precision kept within [minPrecision, maxPrecision]; kind 1 a threshold in the
  // units code's unit (dBm with two digits, 0 W and below -90 dBm), kind 0 "%1.*e" on a
  // logarithmic axis or in the derivative view, "%1.*g" otherwise, exponents without leading
  // zeros; other kinds empty.
  std::string FormatValue(int kind, double value, int minPrecision, int maxPrecision) const;

 private:
  CqzPlugNPlayState* runState_ = nullptr;
  NqzTools::CqzGLAxisRange threshold_, ber_, q_;
  std::uint32_t points_ = 0;
  int traces_ = 0;
  int units_ = kWatts;
};
