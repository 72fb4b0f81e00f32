// cconndata.cpp - a connector entry of the deskew window: address, label and kind
#include "segments/cconndata.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "panelcore/frontdeskinst.h"

namespace {

Dstring BaseName(unsigned clockGroup, unsigned module, unsigned connector) {
  char text[256];
  std::snprintf(text, sizeof text, ":%s:CGR%u:MOD%u:CONN%u", FrontdeskInst::GetAppHandle().c_str(), clockGroup, module,
                connector);
  return Dstring(text);
}

}  // namespace

Dstring ConnectorLabel(const Dstring& connectorName, unsigned clockGroup, unsigned module, unsigned connector) {
  const char* name = connectorName.c_str();
  bool digits = std::strlen(name) >= 7;
  for (int i = 0; digits && i < 7; ++i) digits = std::isdigit(static_cast<unsigned char>(name[i])) != 0;
  int read[3] = {0, 0, 0};
  if (!digits || std::sscanf(name, "%2d%2d%3d", &read[0], &read[1], &read[2]) != 3) {
    read[0] = int(clockGroup);
    read[1] = int(module);
    read[2] = int(connector);
  }
  char text[64];
  std::snprintf(text, sizeof text, "C%d M%d C%d", read[0], read[1], read[2]);
  return Dstring(text);
}

CConnData::CConnData(std::uint16_t clockGroup, std::uint16_t module, std::uint16_t connector,
                     const Dstring& connectorName, const Dstring& frontend, std::uint16_t frame, std::uint16_t slot,
                     int terminalConnected, int generator)
    : mKind(frontend == kNoFrontend ? 0 : generator != 0 ? 1 : 2),
      mFrame(frame),
      mSlot(slot),
      mClockGroup(clockGroup),
      mModule(module),
      mConnector(connector),
      mTerminalConnected(terminalConnected),
      mGenerator(generator),
      mDsBaseName(BaseName(clockGroup, module, connector)),
      mConnLabel(ConnectorLabel(connectorName, clockGroup, module, connector)),
      mFrontend(frontend) {}

CConnData::~CConnData() = default;
