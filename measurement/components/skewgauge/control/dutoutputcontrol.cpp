// dutoutputcontrol.cpp - the output timing control's event interface, the texts of its failure
// codes and its enumerated properties by DISPID
#include "com/variant.h"
#include "qzframework/qzMessageTable.h"
#include "skewgauge/qzMeasureDUTOutputControl.h"

// Ties seven enumerated properties to their DISPIDs, so that code holding just a number can reach
// the matching get and put methods. A new property of this kind needs a line in the table.
std::span<const CqzMeasureDUTOutput::NumberProperty> CqzMeasureDUTOutput::NumberProperties() {
  using Control = CqzMeasureDUTOutput;
  // Static because the returned span only points at the array and does not own it; the span's
  // length follows the array.
  static constexpr NumberProperty kProperties[] = {
      Number<&Control::get_AnalyzeErrors, &Control::put_AnalyzeErrors>(dutdispid::kAnalyzeErrors),
      Number<&Control::get_CalcMeasParams, &Control::put_CalcMeasParams>(dutdispid::kCalcMeasParams),
      Number<&Control::get_ViewType, &Control::put_ViewType>(dutdispid::kViewType),
      Number<&Control::get_SamplingDelay, &Control::put_SamplingDelay>(dutdispid::kSamplingDelay),
      Number<&Control::get_Scale, &Control::put_Scale>(dutdispid::kScale),
      Number<&Control::get_TimingUnits, &Control::put_TimingUnits>(dutdispid::kTimingUnits),
      Number<&Control::get_ResBERForTJ, &Control::put_ResBERForTJ>(dutdispid::kResBERForTJ)};
  return kProperties;
}
