// frameworkpages.cpp - the framework's System, Ports and Connection pages with the eye-opening
// component's titles, descriptions and help contexts
#include "irisgauge/qzEYEPropPages.h"

CqzEyeOpeningPropPageSystem::CqzEyeOpeningPropPageSystem() {
  SetPageInfo(u"System", u"Eye Opening System property page", eyepage::kHelpFile, 459753, 400, 300);
}

CqzEyeOpeningPropPagePorts::CqzEyeOpeningPropPagePorts() {
  SetPageInfo(u"Ports", u"Eye Opening Outputs property page", eyepage::kHelpFile, 459754, 400, 300);
}

CqzEyeOpeningPropPageConnect::CqzEyeOpeningPropPageConnect() {
  SetPageInfo(u"Connection", u"Eye Opening Connection property page", eyepage::kHelpFile, 459758, 400, 300);
}
