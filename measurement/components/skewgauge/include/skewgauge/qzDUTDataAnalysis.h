// qzDUTDataAnalysis.h - what the pass/fail checks read from an output-timing port or terminal
#pragma once

class IqzDUTDataAnalysis {
 public:
  virtual ~IqzDUTDataAnalysis() = default;

  virtual bool IsPort() const = 0;
  virtual bool IsPartOfCalculation() const = 0;
  virtual bool IsCalculable() const = 0;
  // Seconds; relative: against the reference delay.
  virtual double GetSampleDelay(bool relative) const = 0;
  virtual double GetPhaseMargin() const = 0;
  virtual double GetSkew() const = 0;
  virtual bool IsClockReferenceValid() const = 0;
  virtual double GetClockToDataOutMin() const = 0;
  virtual double GetClockToDataOutMax() const = 0;
  virtual double GetJitterRMS() const = 0;
  virtual double GetJitterPtoP() const = 0;
  virtual double GetJitterMean(bool relative) const = 0;
  virtual bool IsQFactorValid() const = 0;
  virtual double GetRandomJitter() const = 0;
  virtual double GetDeterministicJitter() const = 0;
  virtual double GetEstTotalJitter() const = 0;
};
