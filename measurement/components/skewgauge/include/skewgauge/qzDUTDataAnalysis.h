// qzDUTDataAnalysis.h - what an output-timing port or terminal adds to the data analysis
// interface: its calculation, the eye and jitter figures, its verdicts, colour and clock role;
// and the two small interfaces through which a port and its clock and data terminals see each other
#pragma once

#include <cstdint>

#include "qzSubject.h"
#include "qzframework/analysis/qzDataAnalysis.h"
#include "skewgauge/qzDUTDataFormatter.h"
#include "skewgauge/qzDUTPassFail.h"
#include "skewgauge/qzDUTTimingAnalysis.h"

class IqzDUTDataMetaAnalysis;

class IqzDUTDataAnalysis : public IqzDataAnalysisBase {
 public:
  using PassFailSubject = NqzTools::CqzClassSubject<CqzDUTDataPassFailAnalysisResults>;

  // minBER: the smallest BER of the Q fits; threshold: the BER of the eye edges; meta: the port
  // that asks (terminals keep it to read the port's figures).
  virtual void CalculateValues(double minBER, double threshold, IqzDUTDataMetaAnalysis* meta) = 0;
  // A delay formatter whose reference is this object's reference delay.
  virtual CqzDUTDataFormatter GetDelayFormatter() const = 0;
  virtual bool IsQFactorValid() const = 0;
  // Both edge lines were fitted, so that their R squared values say how straight they are.
  virtual bool AreQFitsMade() const = 0;
  // All in seconds; relative: against the reference delay when the model shows relative delays.
  virtual double GetSkew() const = 0;
  virtual double GetPhaseMargin() const = 0;
  virtual double GetSampleDelay(bool relative) const = 0;
  virtual double GetClockToDataOutMin() const = 0;
  virtual double GetClockToDataOutMax() const = 0;
  virtual double GetFirstIntersection() const = 0;
  virtual double GetSecondIntersection() const = 0;
  virtual double GetJitterPtoP() const = 0;
  virtual double GetJitterRMS() const = 0;
  virtual double GetJitterMean(bool relative) const = 0;
  virtual double GetRandomJitter() const = 0;
  virtual double GetDeterministicJitter() const = 0;
  virtual double GetEstTotalJitter() const = 0;
  virtual std::int32_t GetLeftNrPts() const = 0;
  virtual std::int32_t GetRightNrPts() const = 0;
  virtual double GetLeftRSquared() const = 0;
  virtual double GetRightRSquared() const = 0;
  virtual PassFailSubject& GetPassFailResults() = 0;
  virtual const PassFailSubject& GetPassFailResults() const = 0;
  virtual double GetPortSampleDelayAverage() const = 0;
  virtual double GetReferenceDelay() const = 0;
  virtual bool IsClockReferenceValid() const = 0;
  // COLORREF, 0x00BBGGRR.
  virtual std::uint32_t GetColor() const = 0;
  virtual void SetColor(std::uint32_t colour) = 0;
  virtual bool IsClock() const = 0;
  virtual void SetIsClock(bool clock) = 0;
};

// A clock terminal as its ports see it.
class IqzDUTDataClock {
 public:
  virtual std::int32_t GetPortId() const = 0;
  virtual std::int32_t GetTerminalId() const = 0;
  // The clock edge nearest to delay, seconds.
  virtual double ClockIntersection(double delay) = 0;
  // An edge was found and no data are pending from the instrument.
  virtual bool IsClockValid() const = 0;
  virtual ClockEdgeEnums GetClockEdge() const = 0;
  virtual void SetClockEdge(ClockEdgeEnums edge) = 0;
  virtual ~IqzDUTDataClock() = default;
};

// A port as its data terminals see it.
class IqzDUTDataMetaAnalysis {
 public:
  virtual std::int32_t GetPortId() const = 0;
  // -1.
  virtual std::int32_t GetTerminalId() const = 0;
  virtual double GetClockIntersection() const = 0;
  virtual bool IsClockValid() const = 0;
  virtual double GetSampleDelayAverage() const = 0;
  // The centre of the port's common eye (absolute).
  virtual double GetReferenceDelay() const = 0;
  virtual ~IqzDUTDataMetaAnalysis() = default;
};
