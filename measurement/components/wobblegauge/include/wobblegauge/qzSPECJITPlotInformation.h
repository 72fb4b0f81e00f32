// qzSPECJITPlotInformation.h - what the spectrum graph and its plots share: the attributes they
// draw by, the graph window and its events, the extents and counts of the plotted data and the
// texts of frequencies and powers
#pragma once

#include <cstdint>
#include <string>

#include "qzframework/graph/qzGLPlotWindow.h"
#include "qzframework/graphics/qzGLMatrix.h"
#include "winlite/types.h"

class CqzSPECJITMeasModelAttributes;
namespace NqzTools {
class CqzGLEventContext;
class CqzGLPickNames;
}  // namespace NqzTools

// 10 log10(p) for p above 0, else the floor of -380 dB.
double SpecJitLinearToDB(double power);
double SpecJitDBToLinear(double decibels);
constexpr double kSpecJitPowerFloorDB = -380.0;

class CqzSPECJITPlotInformation : public CqzGLPlotWindow {
 public:
  // What FormatValue formats.
  enum Kind { kFrequency = 0, kLinearPower = 1, kPlottedPower = 2 };
  // The power unit codes.
  static constexpr std::int32_t kUnitLinear = 1, kUnitDB = 2;

  CqzSPECJITPlotInformation(winlite::HWND window, NqzTools::CqzGLEventContext* events, NqzTools::CqzGLPickNames* names)
      : CqzGLPlotWindow(window, events, names) {}

  void SetAttributes(CqzSPECJITMeasModelAttributes* attributes) { attributes_ = attributes; }
  CqzSPECJITMeasModelAttributes* Attributes() const { return attributes_; }

  // Point total and trace count 0, both extents empty.
  void Clear();
  // Widens an extent to take the value.
  static void Include(NqzTools::CqzGLAxisRange& extent, double value);
  NqzTools::CqzGLAxisRange& PowerExtent() { return power_; }
  NqzTools::CqzGLAxisRange& FrequencyExtent() { return frequency_; }
  std::uint32_t& PointTotal() { return points_; }
  std::uint32_t& TraceCount() { return traces_; }
  std::int32_t& PowerUnitCode() { return powerUnit_; }
  bool IsDecibel() const { return powerUnit_ == kUnitDB; }

  // Frequencies with their prefixed unit at precision 2; powers at the attributes' precision
  // (0..10), "dB" after them in dB display; another kind gives "".
  std::string FormatValue(int kind, double value) const;

 private:
  CqzSPECJITMeasModelAttributes* attributes_ = nullptr;
  NqzTools::CqzGLAxisRange power_;
  NqzTools::CqzGLAxisRange frequency_;
  std::uint32_t points_ = 0;
  std::uint32_t traces_ = 0;
  std::int32_t powerUnit_ = kUnitDB;
};
