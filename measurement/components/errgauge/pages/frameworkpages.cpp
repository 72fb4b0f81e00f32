// frameworkpages.cpp - the framework's System, Outputs and Connection pages with the
// bit-error-ratio component's titles, descriptions and help contexts
#include "errgauge/qzBERPropPages.h"

CqzBerPropPageSystem::CqzBerPropPageSystem() {
  SetPageInfo(u"System", u"Ber System property page", berpage::kHelpFile, 460253, 400, 300);
}

CqzBerPropPagePorts::CqzBerPropPagePorts() {
  SetPageInfo(u"Ports", u"Ber Outputs property page", berpage::kHelpFile, 460254, 400, 300);
}

CqzBerPropPageConnect::CqzBerPropPageConnect() {
  SetPageInfo(u"Connection", u"Ber Connection property page", berpage::kHelpFile, 460258, 400, 300);
}
