// qzOLEVDataAnalysis.h - what the pass/fail limits read of a data terminal or data port
#pragma once

class IqzOLEVDataAnalysis {
 public:
  virtual bool IsPartOfCalculation() const = 0;
  virtual bool IsCalculable() const = 0;
  virtual bool IsPort() const = 0;
  virtual bool IsQFactorValid() const = 0;
  virtual double GetOneLevel() const = 0;
  virtual double GetZeroLevel() const = 0;
  virtual double GetMeanLevel() const = 0;
  virtual double GetOpticalModAmp() const = 0;
  virtual double GetThresholdMargin() const = 0;
  virtual double GetExtinctionRatio() const = 0;
  virtual double GetPeakPeakNoise() const = 0;
  virtual double GetSignalNoiseRatioRMS() const = 0;
  virtual double GetSignalNoiseRatioPP() const = 0;
  virtual double GetQFactor() const = 0;
  virtual double GetQOptimumThreshold() const = 0;
  virtual double ResidualBERFromQ() const = 0;

 protected:
  ~IqzOLEVDataAnalysis() = default;
};
