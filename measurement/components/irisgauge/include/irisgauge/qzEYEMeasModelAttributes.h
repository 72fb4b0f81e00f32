// qzEYEMeasModelAttributes.h - the eye-opening settings of one measurement: BER threshold and
// its marker colour, what is calculated and analysed, the view, the conversion context and the
// pass/fail limits, each a subject, persisted after the shared attributes
#pragma once

#include <cstdint>

#include "irisgauge/qzEYEEnums.h"
#include "irisgauge/qzEYEPassFail.h"
#include "qzSubjectLock.h"
#include "qzframework/qzConversionContext.h"
#include "qzframework/model/qzContextAttributes.h"
#include "qzframework/model/qzLimitsAttributes.h"

class CqzEYEMeasModelAttributes : public CqzContextAttributes_t<CqzConversionContext>,
                                  public CqzLimitsAttributes_t<CqzEYEDataPassFailAnalysis> {
 public:
  static constexpr const char* kClassName = "CqzEYEMeasModelAttributes";
  // The persisted conversion context.
  static constexpr unsigned kContextRecordSize = 24;

  CqzEYEMeasModelAttributes();

  // The shared fields, then the eye fields without version conditions, under one lock of the
  // gatekeeper so that observers hear of the whole load at once.
  HRESULT PersistLoad(IStream* stream, std::int32_t version) override;
  HRESULT PersistSave(IStream* stream, BOOL clearDirty, std::int32_t version) override;
  void PublishAll() override;
  void SetRelativeDelay(bool relative);
  bool IsRelativeDelay() const { return context_.Value().IsRelativeDelay(); }

  NqzTools::CqzSimpleSubject<std::uint32_t>& GetTraceColorState() { return traceColorState_; }
  // One more than the trace state, published; the terminal switched on last holds it.
  std::uint32_t NextTraceColorState();
  ColorSubject& GetBERMarkerColor() { return berMarkerColor_; }
  NqzTools::CqzSimpleSubject<double>& GetBERThreshold() { return berThreshold_; }
  // CalcMeasEnums as a flag: set for BERThreshold.
  FlagSubject& GetCalcMeasParams() { return calcMeasParams_; }
  // AnalyzeEnums.
  UnitsSubject& GetAnalyzeErrors() { return analyzeErrors_; }
  UnitsSubject& GetViewType() { return viewType_; }
  // The contour level: the BER threshold, or 0 for the error-free area.
  double GetEffectiveBERThreshold() const { return calcMeasParams_.Value() ? berThreshold_.Value() : 0.0; }

  static void WriteContextRecord(const CqzConversionContext& context, unsigned char* record);
  static CqzConversionContext ReadContextRecord(const unsigned char* record);

 private:
  NqzTools::CqzSimpleSubject<std::uint32_t> traceColorState_{0};
  ColorSubject berMarkerColor_{0x000000FFu};
  NqzTools::CqzSimpleSubject<double> berThreshold_{1e-6};
  FlagSubject calcMeasParams_{true};
  UnitsSubject analyzeErrors_{0};
  UnitsSubject viewType_{0};
};
