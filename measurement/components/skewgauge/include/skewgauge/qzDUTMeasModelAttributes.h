// qzDUTMeasModelAttributes.h - the output timing settings that are not instrument settings: BER
// marker colour and scale, BER threshold and how it is used, analysed errors, view, how timing
// values are shown, the pass/fail limits and the jitter decomposition settings, each a subject
#pragma once

#include <cstdint>

#include "qzSubjectLock.h"
#include "qzframework/model/qzContextAttributes.h"
#include "qzframework/model/qzLimitsAttributes.h"
#include "skewgauge/qzDUTDataFormatter.h"
#include "skewgauge/qzDUTPassFail.h"

class CqzDUTMeasModelAttributes : public CqzContextAttributes_t<CqzDUTDataFormatter::ConversionContext>,
                                  public CqzLimitsAttributes_t<CqzDUTDataPassFailAnalysis> {
 public:
  using DoubleSubject = NqzTools::CqzSimpleSubject<double>;
  using IntSubject = NqzTools::CqzClassSubject<std::int32_t>;

  static constexpr const char* kClassName = "CqzDUTMeasModelAttributes";

  // The shared fields, marker colour to view type, then (from version 10) the conversion context
  // and the limits as tagged items and the two jitter settings; up to version 9 the 24- and
  // 384-byte records of the context and limits. The first failure ends the load, keeping what
  // was read.
  HRESULT PersistLoad(IStream* stream, std::int32_t version) override;
  HRESULT PersistSave(IStream* stream, BOOL clearDirty, std::int32_t version) override;
  // The shared gates, then every subject here.
  void PublishAll() override;

  ColorSubject& GetBERMarkerColor() { return berMarkerColor_; }
  FlagSubject& GetLogScale() { return logScale_; }
  DoubleSubject& GetBERThreshold() { return berThreshold_; }
  // true: the edges lie at the BER threshold; false: at the first errors.
  FlagSubject& GetCalcMeasParams() { return calcMeasParams_; }
  // AnalyzeEnums: 0 all errors, 1 errors at expected 0s, 2 at expected 1s.
  UnitsSubject& GetAnalyzeErrors() { return analyzeErrors_; }
  // 0 BER over sample delay, 1 jitter.
  UnitsSubject& GetViewType() { return viewType_; }
  // An edit lock of the context: its observers hear of the changes once, when the lock goes.
  ContextLock LockConversionContext() { return ContextLock(context_); }
  DoubleSubject& GetMinBERForRJDJ() { return minBERForRJDJ_; }
  // TotalJitterEnums.
  IntSubject& GetResBERForTJ() { return resBERForTJ_; }

  std::int32_t GetResBERForTJValue() const { return resBERForTJ_.Value(); }
  const CqzDUTDataFormatter::ConversionContext& GetContext() const { return context_.Value(); }
  // The unit interval in seconds.
  double GetPeriod() const { return context_.Value().unitInterval; }
  bool IsRelativeDelay() const { return context_.Value().IsRelative(); }
  // The BER threshold when the edges lie at it, else 0.
  double GetCalculationThreshold() const { return calcMeasParams_.Value() ? berThreshold_.Value() : 0.0; }

 private:
  ColorSubject berMarkerColor_{255};
  FlagSubject logScale_{true};
  DoubleSubject berThreshold_{1e-6};
  FlagSubject calcMeasParams_{true};
  UnitsSubject analyzeErrors_{0};
  UnitsSubject viewType_{0};
  DoubleSubject minBERForRJDJ_{0.0};
  IntSubject resBERForTJ_{6};
};
