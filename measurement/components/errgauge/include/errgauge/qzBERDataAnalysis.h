// qzBERDataAnalysis.h - what a bit-error-ratio port or terminal adds to the data analysis
// interface: its actual and accumulated values by analysis field, reset, verdict and colour with
// its choice
#pragma once

#include <cstdint>
#include <utility>

#include "errgauge/qzBERDataPoint.h"
#include "errgauge/qzBERPassFail.h"
#include "qzSubject.h"
#include "qzframework/analysis/qzDataAnalysis.h"
#include "winlite/types.h"

class IqzBERDataAnalysis : public IqzDataAnalysisBase {
 public:
  using PassFailSubject = NqzTools::CqzClassSubject<CqzBERDataPassFailAnalysisResults>;

  // Empties the accumulation; with doThrow a refused reset throws the refusal's code first.
  virtual void ResetCalculations(bool doThrow) = 0;
  virtual bool CanResetCalculations(bool doThrow) = 0;
  // The newest interval (a terminal's last point, a port's sum over its terminals); null for a
  // terminal without points.
  virtual const CqzBERDataPoint* GetActualPoint() const = 0;
  virtual const CqzBERDataPoint& GetAccumulatedPoint() const = 0;
  virtual PassFailSubject& GetPassFailSubject() = 0;
  // The same subject, named for its value: the object's verdict.
  PassFailSubject& GetPassFailResults() { return GetPassFailSubject(); }
  // A pair of ids that nothing in this component reads: (0, 0) for ports and terminals.
  std::pair<std::int32_t, std::int32_t> GetPair() const { return {0, 0}; }
  // Packed 0x00BBGGRR; 0xFF000000 while none was chosen.
  virtual std::uint32_t GetColor() const = 0;
  virtual void SetColor(std::uint32_t colour) = 0;
  // The colour dialog owned by owner, preset with a terminal's colour (a port's opens without
  // one); OK sets the chosen colour. True.
  bool OnPopupColor(winlite::HWND owner);

  // 0 without an actual point.
  double GetActualIntervalNumber() const;
  double GetActualElapsedTime() const;
  double GetActualResync() const;
  double GetNbrResyncs() const { return GetAccumulatedPoint().GetResyncCount(); }
  // -1 without an actual point.
  double GetActualBER(AnalyzeEnums kind) const;
  double GetActualNbrErrors(AnalyzeEnums kind) const;
  double GetActualComparedBitsAll() const;
  double GetActualBERAll() const { return GetActualBER(AnalyzeAll); }
  double GetActualBER0() const { return GetActualBER(Analyze0s); }
  double GetActualBER1() const { return GetActualBER(Analyze1s); }
  double GetActualNbrErrorsAll() const { return GetActualNbrErrors(AnalyzeAll); }
  double GetActualNbrErrors0() const { return GetActualNbrErrors(Analyze0s); }
  double GetActualNbrErrors1() const { return GetActualNbrErrors(Analyze1s); }
  double GetAccumBERAll() const { return GetAccumulatedPoint().GetBER(AnalyzeAll); }
  double GetAccumBER0() const { return GetAccumulatedPoint().GetBER(Analyze0s); }
  double GetAccumBER1() const { return GetAccumulatedPoint().GetBER(Analyze1s); }
  double GetAccumComparedBitsAll() const { return GetAccumulatedPoint().GetComparedBits(); }
  double GetAccumNbrErrorsAll() const { return GetAccumulatedPoint().GetNbrErrors(AnalyzeAll); }
  double GetAccumNbrErrors0() const { return GetAccumulatedPoint().GetNbrErrors(Analyze0s); }
  double GetAccumNbrErrors1() const { return GetAccumulatedPoint().GetNbrErrors(Analyze1s); }
  // The value of an analysis field 0 to 14.
  double GetFieldValue(std::int32_t field) const;
};
