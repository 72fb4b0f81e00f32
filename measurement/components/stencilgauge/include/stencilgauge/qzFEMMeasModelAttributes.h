// qzFEMMeasModelAttributes.h - the fast eye-mask settings that are not instrument settings: the
// error kind, the view, how values are shown (the conversion context), the pass/fail setting and
// the units the mask thresholds are entered in, each a subject
#pragma once

#include <cstdint>

#include "qzSubjectLock.h"
#include "qzframework/model/qzContextAttributes.h"
#include "qzframework/model/qzLimitsAttributes.h"
#include "qzframework/qzMeasSetupBase.h"
#include "stencilgauge/qzFEMPassFail.h"

// How the component's values are shown; stored as its 24 raw bytes.
struct CqzFEMConversionContext {
  std::int32_t precision = 3;
  bool forceRelative = false;
  // The instrument shows delays absolute (read back from it).
  bool absolute = true;
  std::uint8_t padding1[2] = {0, 0};
  double unitInterval = 1.0;  // seconds
  // 0 unit intervals, 1 seconds.
  std::int32_t timingUnits = 0;
  std::uint8_t padding2[4] = {0, 0, 0, 0};

  bool IsRelativeDelay() const { return forceRelative || !absolute; }
  bool operator==(const CqzFEMConversionContext& other) const {
    return precision == other.precision && forceRelative == other.forceRelative && absolute == other.absolute &&
           unitInterval == other.unitInterval && timingUnits == other.timingUnits;
  }
};
static_assert(sizeof(CqzFEMConversionContext) == 24);

class CqzFEMMeasModelAttributes : public CqzContextAttributes_t<CqzFEMConversionContext>,
                                  public CqzLimitsAttributes_t<CqzFEMDataPassFailAnalysis> {
 public:
  using ColourValue = NqzTools::CqzSimpleSubject<std::uint32_t>;
  using DoubleSubject = NqzTools::CqzSimpleSubject<double>;
  using IntSubject = NqzTools::CqzSimpleSubject<std::int32_t>;
  using UnitsSubject = NqzTools::CqzSimpleSubject<ThresholdUnitEnums>;
  using PassFailSubject = LimitsSubject;
  using PassFailLock = LimitsLock;

  static constexpr const char* kClassName = "CqzFEMMeasModelAttributes";

  // The shared fields, then the second colour, the error kind, the view type, the 24-byte
  // context, the 48-byte pass/fail block and (above version 8) the data-setup threshold units;
  // the first failure ends the load keeping what was read.
  HRESULT PersistLoad(IStream* stream, std::int32_t version) override;
  HRESULT PersistSave(IStream* stream, BOOL clearDirty, std::int32_t version) override;
  // The shared gates, then every subject here.
  void PublishAll() override;
  // An unchanged value leaves the context and its observers alone.
  void SetUnitInterval(double seconds) override;
  void SetPrecision(std::int32_t digits) override;

  ColourValue& GetTraceColourState() { return traceColourState_; }
  ColourValue& GetSecondColour() { return secondColour_; }
  DoubleSubject& GetViewValue() { return viewValue_; }
  FlagSubject& GetViewFlag() { return viewFlag_; }
  // AnalyzeEnums: 0 all errors, 1 errors at expected 0s, 2 at expected 1s.
  IntSubject& GetAnalyzeErrors() { return analyzeErrors_; }
  IntSubject& GetViewType() { return viewType_; }
  UnitsSubject& GetDataSetupThresholdUnits() { return dataSetupUnits_; }

 private:
  ColourValue traceColourState_{0};
  ColourValue secondColour_{0};
  DoubleSubject viewValue_{0.0};
  FlagSubject viewFlag_{false};
  IntSubject analyzeErrors_{0};
  IntSubject viewType_{0};
  UnitsSubject dataSetupUnits_{Volts};
};
