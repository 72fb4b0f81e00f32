// frameworkpages.cpp - the spectral-jitter control's System, Ports and Connection pages: the
// framework's pages under this component's class ids, titles and help contexts
#include "wobblegauge/qzSpectralJitterPropPages.h"

namespace {

constexpr const char16_t* kHelpFile = u"wobblegauge.hlp";

}  // namespace

CqzSpectralJitterPropPageSystem::CqzSpectralJitterPropPageSystem() {
  SetPageInfo(u"System", u"Spectral Jitter System property page", kHelpFile, 461753, 400, 250);
}

CqzSpectralJitterPropPagePorts::CqzSpectralJitterPropPagePorts() {
  SetPageInfo(u"Ports", u"Spectral Jitter Outputs property page", kHelpFile, 461754, 420, 250);
}

CqzSpectralJitterPropPageConnect::CqzSpectralJitterPropPageConnect() {
  SetPageInfo(u"Connection", u"Spectral Jitter Connect property page", kHelpFile, 461758, 400, 260);
}
