// outputlevelcontrol.cpp - the output level control's event interface, its missing period and its
// enumerated properties by DISPID
#include "swinggauge/qzMeasureOutputLevelControl.h"


HRESULT CqzOutputLevelMeasSetupImpl::get_MeasPeriod(double*) { return E_NOTIMPL; }

std::span<const CqzMeasureOutputLevel::NumberProperty> CqzMeasureOutputLevel::NumberProperties() {
  using Control = CqzMeasureOutputLevel;
  static constexpr NumberProperty kProperties[] = {
      Number<&Control::get_ViewType, &Control::put_ViewType>(olevdispid::kViewType),
      Number<&Control::get_Scale, &Control::put_Scale>(olevdispid::kScale),
      Number<&Control::get_DisplayRatioUnits, &Control::put_DisplayRatioUnits>(olevdispid::kDisplayRatioUnits)};
  return kProperties;
}
