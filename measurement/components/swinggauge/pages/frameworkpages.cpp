// frameworkpages.cpp - the framework's System, Outputs and Connection pages with the output level
// component's titles, descriptions and help contexts
#include "swinggauge/qzOLEVPropPages.h"

CqzOutputLevelPropPageSystem::CqzOutputLevelPropPageSystem() {
  SetPageInfo(u"System", u"Output Level System property page", olevpage::kHelpFile, 461253, 400, 300);
}

CqzOutputLevelPropPagePorts::CqzOutputLevelPropPagePorts() {
  SetPageInfo(u"Ports", u"Output Level Outputs property page", olevpage::kHelpFile, 461254, 400, 300);
}

CqzOutputLevelPropPageConnect::CqzOutputLevelPropPageConnect() {
  SetPageInfo(u"Connection", u"Output Level Connect property page", olevpage::kHelpFile, 461258, 400, 300);
}
