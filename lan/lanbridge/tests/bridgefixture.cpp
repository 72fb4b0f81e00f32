// bridgefixture.cpp - the shared-table records behind a library session
#include "bridgefixture.h"

#include "t488session.h"

namespace lanbridge_test {

BridgeTest::Records BridgeTest::RecordsOf(void* session) {
  const auto* local = static_cast<lanbridge::T488Session*>(session);
  return {lanbridge::DeviceAt(local->deviceNumber), lanbridge::SessionAt(local->deviceNumber, local->slot)};
}

}  // namespace lanbridge_test
