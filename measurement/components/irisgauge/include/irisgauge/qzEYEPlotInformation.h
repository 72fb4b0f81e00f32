// qzEYEPlotInformation.h - what the eye plots of one graph share: the settings they draw by
// (view, flags, BER threshold on its logarithmic axis, value texts, colours of the colour map)
// and the bounds of the data of all plots for the graph's axes
#pragma once
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "irisgauge/qzEYEValueRange.h"
#include "qzModelLinkage.h"
#include "qzframework/graph/qzGLPlotWindow.h"
#include "qzframework/graphics/qzGLColor.h"
#include "qzframework/qzConversionContext.h"
#include "winlite/types.h"

class CqzEYEMeasModelAttributes;
class CqzEYEGradientEdit;
namespace NqzTools {
class CqzGLEventContext;
class CqzGLPickNames;
}  // namespace NqzTools

class CqzEYEPlotInformation : public NqzTools::CqzModelLinkageImpl<CqzEYEMeasModelAttributes>, public CqzGLPlotWindow {
public:
  // What FormatValue formats.
  enum Kind { kDelay = 0, kThreshold = 1, kBER = 2 };
  // The threshold display units that stand for dBm.
  static constexpr std::int32_t kDisplayDBm = 4;

  CqzEYEPlotInformation(winlite::HWND window, NqzTools::CqzGLEventContext* events, NqzTools::CqzGLPickNames* names);
  virtual ~CqzEYEPlotInformation() = default;

  std::int32_t GetViewType() const;
  bool IsDisplayPoints() const;
  bool IsShowBERThreshold() const;
  bool IsRelativeDelay() const;
  CqzConversionContext GetConversionContext() const;
  double GetBERThreshold(bool toAxis) const;
  void SetBERThreshold(double value, bool fromAxis);
  bool IsLogScale() const { return true; }
  // log10 of the BER clamped to [1e-100, 1].
  double ToAxis(double ber) const;
  double FromAxis(double value) const;
  NqzTools::CqzGLColor4d GetBERMarkerColor() const;
  // The colour map's colour; opaque black without a colour map.
  NqzTools::CqzGLColor4d GetColorAt(double ber) const;
  // The colour map's levels; none without a colour map. Safe from the plot workers.
  std::vector<double> GetContourLevels() const;
  // The value as text: kDelay and kThreshold with their units, kBER as "%1.*e" with a short
  // exponent; the context's precision kept within the limits (the maximum wins).
  std::string FormatValue(int kind, double value, int minPrecision, int maxPrecision) const;
  // Posts a repaint of the graph; safe from the plot workers (in place of the window's own
  // repaint, which is for the window's thread only).
  bool Invalidate() const;

  void ResetBounds();
  void AddDataSet() { ++dataSets_; }
  void AddPoint(double delay, double threshold, double ber);
  const CqzValueRange& GetDelayRange() const { return delay_; }
  const CqzValueRange& GetThresholdRange() const { return threshold_; }
  const CqzValueRange& GetBERRange() const { return ber_; }
  CqzValueRange& GetPositiveBERRange() { return positiveBer_; }
  std::uint32_t GetPointCount() const { return points_; }
  std::uint32_t GetDataSetCount() const { return dataSets_; }

  void SetGradientEdit(CqzEYEGradientEdit* gradient) { gradient_ = gradient; }
  CqzEYEGradientEdit* GetGradientEdit() const { return gradient_; }
  bool& RenderingSpeed() { return renderingSpeed_; }
  bool& UpdatePlotsWhileRunning() { return updateWhileRunning_; }
  bool IsUpdatePlotsWhileRunning() const { return updateWhileRunning_; }
  std::int32_t& ThresholdDisplayUnits() { return thresholdUnits_; }

private:
  CqzValueRange delay_, threshold_, ber_, positiveBer_;
  std::uint32_t points_ = 0;
  std::uint32_t dataSets_ = 0;
  CqzEYEGradientEdit* gradient_ = nullptr;
  bool renderingSpeed_ = true;
  bool updateWhileRunning_ = true;
  std::int32_t thresholdUnits_ = 2;
  std::thread::id windowThread_;  // the graph window's: the one that made the context
};
