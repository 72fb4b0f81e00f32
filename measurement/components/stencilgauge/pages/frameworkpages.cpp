// frameworkpages.cpp - the fast eye-mask control's System, Outputs, Pass/Fail and Connection pages:
// the framework's pages with the component's titles, descriptions and help
#include "stencilgauge/qzFEMPropPages.h"
#include "stencilgauge/qzMeasureFastEyeMask.h"

namespace {

constexpr const char16_t* kHelpFile = u"stencilgauge.hlp";

}  // namespace

CqzFastEyeMaskPropPageSystem::CqzFastEyeMaskPropPageSystem() {
  SetPageInfo(u"System", u"Fast Eye Mask System property page", kHelpFile, 460753, 420, 330);
}

CqzFastEyeMaskPropPagePorts::CqzFastEyeMaskPropPagePorts() {
  SetPageInfo(u"Ports", u"Fast Eye Mask Outputs property page", kHelpFile, 460754, 420, 330);
}

CqzFastEyeMaskPropPageConnect::CqzFastEyeMaskPropPageConnect() {
  SetPageInfo(u"Connection", u"Fast Eye Mask Connection property page", kHelpFile, 460758, 420, 330);
}

CqzFastEyeMaskPropPagePassFail::CqzFastEyeMaskPropPagePassFail() {
  SetPageInfo(u"Pass/Fail", u"Fast Eye Mask Pass/Fail property page", kHelpFile, 460756, 420, 330);
  SetDispIds(femid::kUseBERThreshold, femid::kBERThreshold);
}
