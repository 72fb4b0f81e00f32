// qzEYEDataAnalysis.h - what an eye port or terminal adds to the data analysis interface: its
// eye-opening results, clock offset, pass/fail record and trace colour
#pragma once

#include <cstdint>

#include "irisgauge/qzEYEPassFail.h"
#include "qzSubject.h"
#include "qzframework/analysis/qzDataAnalysis.h"

class IqzEYEDataAnalysis : public IqzDataAnalysisBase {
 public:
  using PassFailSubject = NqzTools::CqzClassSubject<CqzEYEDataPassFailAnalysisResults>;

  virtual double GetTimeEyeOpening() const = 0;
  virtual double GetThresholdEyeOpening() const = 0;
  // Relative to the clock offset when asked and the display shows relative delays.
  virtual double GetOptimalSampleDelay(bool relative) const = 0;
  virtual double GetOptimalSampleThreshold() const = 0;
  virtual bool AreResultsValid() const = 0;
  virtual void SetClockOffset(double offset) = 0;
  virtual double GetClockOffset() const = 0;
  virtual PassFailSubject& GetPassFailResultsSubject() = 0;
  // Packed 0x00BBGGRR.
  virtual std::uint32_t GetColor() const = 0;
  virtual void SetColor(std::uint32_t colour) = 0;
  // The colour dialog from the object's colour (a port's from black); the colour chosen on OK
  // becomes the object's. True.
  virtual bool OnPopupColor() = 0;

 protected:
  // The system colour dialog from colour; true with the choice in colour on OK.
  static bool AskColour(std::uint32_t& colour);
};
