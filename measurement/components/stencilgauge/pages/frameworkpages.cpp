// frameworkpages.cpp - the fast eye-mask control's Pass/Fail page: the framework's threshold page
// with the component's title, description, help and switches
#include "stencilgauge/qzFEMPropPages.h"
#include "stencilgauge/qzMeasureFastEyeMask.h"

CqzFastEyeMaskPropPagePassFail::CqzFastEyeMaskPropPagePassFail() {
  SetPageInfo(u"Pass/Fail", u"Fast Eye Mask Pass/Fail property page", fempage::kHelpFile, 460756, 420, 330);
  SetDispIds(femid::kUseBERThreshold, femid::kBERThreshold);
}
