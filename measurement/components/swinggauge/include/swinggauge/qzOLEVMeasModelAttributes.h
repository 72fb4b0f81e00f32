// qzOLEVMeasModelAttributes.h - the output level settings that are not instrument settings: BER
// marker colour and scale, BER threshold and minimum BER for Q, analysed errors, view, axis
// order, ratio units, grid precision and the pass/fail limits, each a subject
#pragma once

#include <cstdint>

#include "qzSubjectLock.h"
#include "qzframework/model/qzLimitsAttributes.h"
#include "qzframework/qzMeasModelAttributesBase.h"
#include "swinggauge/qzOLEVPassFail.h"

class CqzOLEVMeasModelAttributes : public CqzMeasModelAttributesBase,
                                   public CqzLimitsAttributes_t<CqzOLEVDataPassFailAnalysis> {
 public:
  using DoubleSubject = NqzTools::CqzSimpleSubject<double>;
  using IntSubject = NqzTools::CqzClassSubject<std::int32_t>;

  static constexpr const char* kClassName = "CqzOLEVMeasModelAttributes";

  // The shared fields, then these in table order; each loaded field is set at once into its
  // subject, the first failure ends the load keeping what was read.
  HRESULT PersistLoad(IStream* stream, std::int32_t version) override;
  HRESULT PersistSave(IStream* stream, BOOL clearDirty, std::int32_t version) override;
  // The shared gates, then every subject here but the minimum BER for Q, which notifies at once.
  void PublishAll() override;
  void SetPrecision(std::int32_t digits) override { gridPrecision_.SetValue(digits); }
  std::int32_t GetPrecision() override { return gridPrecision_.Value(); }

  ColorSubject& GetBERMarkerColor() { return berMarkerColor_; }
  // True for a logarithmic BER axis.
  FlagSubject& GetLogScale() { return logScale_; }
  DoubleSubject& GetBERThreshold() { return berThreshold_; }
  double GetBERThresholdValue() const { return berThreshold_.Value(); }
  DoubleSubject& GetMinBERforQ() { return minBERforQ_; }
  // AnalyzeEnums: 0 all errors, 1 errors at expected 0s, 2 at expected 1s.
  UnitsSubject& GetAnalyzeErrors() { return analyzeErrors_; }
  // ViewTypeEnums: 0 BER, 1 dBER, 2 QBER versus threshold.
  UnitsSubject& GetViewType() { return viewType_; }
  FlagSubject& GetThresholdAxisOrder() { return thresholdAxisOrder_; }
  // RatioUnitsEnums.
  IntSubject& GetRatioUnits() { return ratioUnits_; }
  IntSubject& GetGridPrecisionSubject() { return gridPrecision_; }

 private:
  ColorSubject berMarkerColor_{255};
  FlagSubject logScale_{true};
  DoubleSubject berThreshold_{1e-6};
  DoubleSubject minBERforQ_{0.0};
  UnitsSubject analyzeErrors_{0};
  UnitsSubject viewType_{0};
  FlagSubject thresholdAxisOrder_{true};
  IntSubject ratioUnits_{0};
  IntSubject gridPrecision_{3};
};
