// eyeopeningsettings.cpp - the enumerated properties the eye setup persists by DISPID as 32-bit
// numbers
#include "irisgauge/qzMeasureEyeOpeningControl.h"

std::span<const CqzMeasureEyeOpening::NumberProperty> CqzMeasureEyeOpening::NumberProperties() {
  using Control = CqzMeasureEyeOpening;
  static constexpr NumberProperty kProperties[] = {
      Number<&Control::get_AnalyzeErrors, &Control::put_AnalyzeErrors>(eyedispid::kAnalyzeErrors),
      Number<&Control::get_CalcMeasParams, &Control::put_CalcMeasParams>(eyedispid::kCalcMeasParams),
      Number<&Control::get_ViewType, &Control::put_ViewType>(eyedispid::kViewType),
      Number<&Control::get_SamplingDelay, &Control::put_SamplingDelay>(eyedispid::kSamplingDelay),
      Number<&Control::get_TimingUnits, &Control::put_TimingUnits>(eyedispid::kTimingUnits)};
  return kProperties;
}
