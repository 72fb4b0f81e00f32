// lanstatus.cpp - status and reason mapping
#include "lanstatus.h"

#include "lanlink/l488.h"

namespace lanbridge {

int MapStatus(L488Handle* handle, int status, bool interfaceSession) {
  switch (status) {
    case 0:
    case 5:
    case 9: return status;
    case 8: return interfaceSession ? 10 : 20;
    case 15: L488_gotoStandby(handle); return 15;
    default: return 17;
  }
}

int MapTransferStatus(L488Handle* handle, int status) { return MapStatus(handle, status, true); }

int MapReason(int reason) {
  return ((reason & kL488End) != 0 ? 4 : 0) | ((reason & kL488Count) != 0 ? 1 : 0) |
         ((reason & kL488Termination) != 0 ? 2 : 0);
}

int LanSecondary(int secondary) { return secondary < 0 ? kL488NoSecondary : secondary; }

}  // namespace lanbridge
