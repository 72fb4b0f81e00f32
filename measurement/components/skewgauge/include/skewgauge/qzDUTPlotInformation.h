// qzDUTPlotInformation.h - what the plots and overlays of the output timing graph share: the view
// settings, the mapping of BERs and jitter values onto the vertical axis, value texts and the
// bounds of the data drawn
#pragma once

#include <cstdint>
#include <string>

#include "qzModelLinkage.h"
#include "qzframework/graph/qzGLPlotWindow.h"
#include "qzframework/graphics/qzGLMatrix.h"
#include "skewgauge/qzDUTDataFormatter.h"
#include "winlite/types.h"

class CqzDUTMeasModelAttributes;
class CqzPlugNPlayState;
namespace NqzTools {
class CqzGLEventContext;
class CqzGLPickNames;
}  // namespace NqzTools

class CqzDUTPlotInformation : public NqzTools::CqzModelLinkageImpl<CqzDUTMeasModelAttributes>, public CqzGLPlotWindow {
 public:
  enum Axis { kTime = 0, kBER = 1 };
  // The values of the ViewType attribute.
  enum View { kBERvsSampleDelay = 0, kJitter = 1 };

  CqzDUTPlotInformation(winlite::HWND window, NqzTools::CqzGLEventContext* events, NqzTools::CqzGLPickNames* names);

  // The run state whose running flag hides the calculations (none: never running).
  void SetRunState(CqzPlugNPlayState* runState) { runState_ = runState; }
  CqzPlugNPlayState* GetRunState() const { return runState_; }
  bool IsRunning() const;

  bool IsJitterView() const;
  bool IsLogScale() const;
  // The delays are shown relative to the clock.
  bool IsRelative() const;
  bool IsDisplayPoints() const;
  bool IsBERThresholdShown() const;
  std::int32_t GetAnalyzeErrors() const;
  std::uint32_t GetBERMarkerColor() const;
  CqzDUTDataFormatter::ConversionContext GetConversionContext() const;

  // BER view: log10 of the BER in [1e-100, 1] or the BER in [0, 1]; jitter view: log10 of
  // values above 1e-100 (else -100) or the value itself.
  double ToAxis(double value) const;
  // 10^y on a logarithmic axis, else y.
  double FromAxis(double y) const;
  double GetBERThreshold(bool mapped) const;
  // Stores FromAxis(y) (y itself unmapped) as the BER threshold.
  void SetBERMarker(double y, bool mapped);

  // A vertex that will be drawn: it widens the bounds as the view allows.
  void AddPoint(double x, double y);
  void AddTrace() { ++traces_; }
  void Reset();
  void ResetTraces() { traces_ = 0; }
  std::uint32_t GetPointCount() const { return points_; }
  std::uint32_t GetTraceCount() const { return traces_; }
  NqzTools::CqzGLAxisRange& XRange() { return x_; }
  NqzTools::CqzGLAxisRange& YRange() { return y_; }

  // The precision of the timing settings kept within [minPrecision, maxPrecision]; axis 0 a
  // delay with its unit, axis 1 "%1.*e" (a short exponent on a logarithmic axis and in the
  // jitter view, three digits in the linear BER view); other axes empty.
  std::string FormatValue(int axis, double value, int minPrecision, int maxPrecision) const;

 private:
  NqzTools::CqzGLAxisRange x_, y_;
  CqzPlugNPlayState* runState_ = nullptr;
  std::uint32_t points_ = 0;
  std::uint32_t traces_ = 0;
};
