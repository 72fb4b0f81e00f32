// frameworkpages.cpp - the fast eye-mask control's Pass/Fail page: the framework's threshold page
// on the component's switches
#include "stencilgauge/qzFEMPropPages.h"
#include "stencilgauge/qzMeasureFastEyeMask.h"

CqzFastEyeMaskPropPagePassFail::CqzFastEyeMaskPropPagePassFail() {
  SetDispIds(femid::kUseBERThreshold, femid::kBERThreshold);
}
