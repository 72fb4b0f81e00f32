// qzOLEVDataAnalysis.h - what an output level port or terminal adds to the data analysis
// interface: its analysis run, level values by analysis term, verdict and colour
#pragma once

#include <cstdint>

#include "qzSubject.h"
#include "qzframework/analysis/qzDataAnalysis.h"
#include "swinggauge/qzOLEVEnums.h"
#include "swinggauge/qzOLEVPassFail.h"

// Lets ports and terminals be read alike, whichever of them holds the results. The named getters
// are not virtual: each passes its analysis term to GetValue, so one override in a derived class
// serves them all. CalculateValues produces the results and the const getters read them back, so
// it has to run again after the points or its two arguments change.
class IqzOLEVDataAnalysis : public IqzDataAnalysisBase {
 public:
  using PassFailSubject = NqzTools::CqzClassSubject<CqzOLEVDataPassFailAnalysisResults>;

  // A port hands both arguments to its terminals before combining their results, so the terminals'
  // values must be current first.
  virtual void CalculateValues(double minBERforQ, double berThreshold) = 0;
  // Check this before using a Q figure, because the getters return a bare double and cannot mark a
  // missing result; a port always answers false.
  virtual bool IsQFactorValid() const = 0;
  virtual double GetLowerIntersection() const = 0;
  virtual double GetUpperIntersection() const = 0;
  // AT_OneLevel (0) to AT_QZeroLevelRSquared (21); 0 for any other term.
  virtual double GetValue(std::int32_t term) const = 0;
  // The address of this method is a template argument of the port and data manager bases, so its
  // signature must stay in step with them.
  virtual PassFailSubject& GetPassFailResultsSubject() = 0;
  // Packed 0x00BBGGRR.
  virtual std::uint32_t GetColor() const = 0;
  // Takes the same packing as GetColor: red 255, green 128, blue 0 is 0x000080FF.
  virtual void SetColor(std::uint32_t colour) = 0;

  double GetOneLevel() const { return GetValue(AT_OneLevel); }
  double GetZeroLevel() const { return GetValue(AT_ZeroLevel); }
  double GetMeanLevel() const { return GetValue(AT_MeanLevel); }
  double GetOpticalModAmp() const { return GetValue(AT_OpticalModAmp); }
  double GetThresholdMargin() const { return GetValue(AT_ThresholdMargin); }
  // Reads 0 on a port, whose GetValue covers just levels, mean, amplitude and margin.
  double GetExtinctionRatio() const { return GetValue(AT_ExtinctionRatio); }
  double GetOneLevelStdDev() const { return GetValue(AT_OneLevelStdDev); }
  double GetZeroLevelStdDev() const { return GetValue(AT_ZeroLevelStdDev); }
  double GetPeakPeakNoise() const { return GetValue(AT_PeakPeakNoise); }
  double GetSignalNoiseRatioRMS() const { return GetValue(AT_SignalNoiseRatioRMS); }
  double GetSignalNoiseRatioPP() const { return GetValue(AT_SignalNoiseRatioPP); }
  double GetQFactor() const { return GetValue(AT_QFactor); }
  double GetQOptimumThreshold() const { return GetValue(AT_QOptimumThreshold); }
  double ResidualBERFromQ() const { return GetValue(AT_QResidualBer); }
  // The two edges' Q-factor line fits.
  double GetQOneLevel() const { return GetValue(AT_QOneLevel); }
  double GetQOneLevelStdDev() const { return GetValue(AT_QOneLevelStdDev); }
  // A count, but returned as double because it comes through GetValue like the other terms.
  double GetQOneLevelNrPts() const { return GetValue(AT_QOneLevelNrPts); }
  double GetQOneLevelRSquared() const { return GetValue(AT_QOneLevelRSquared); }
  double GetQZeroLevel() const { return GetValue(AT_QZeroLevel); }
  double GetQZeroLevelStdDev() const { return GetValue(AT_QZeroLevelStdDev); }
  double GetQZeroLevelNrPts() const { return GetValue(AT_QZeroLevelNrPts); }
  double GetQZeroLevelRSquared() const { return GetValue(AT_QZeroLevelRSquared); }
};
