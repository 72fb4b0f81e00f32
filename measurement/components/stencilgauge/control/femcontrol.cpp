// femcontrol.cpp - the fast eye-mask control's view of the instrument's absolute-delay display
#include "stencilgauge/qzMeasureFastEyeMaskControl.h"

HRESULT CqzMeasureFastEyeMask::GetTimeDisplayAbsolute(VARIANT_BOOL* absolute) {
  return GetFlag(absolute, [&] { return model_->GetSetup().RefreshTimeDisplayAbsolute(); });
}
