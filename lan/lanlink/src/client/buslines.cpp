// buslines.cpp - a client handle's bus lines, its own address and the queries of the controller half
#include "client/clienthandle.h"

#include "bus/busactions.h"
#include "bus/busmessages.h"
#include "bus/busrecord.h"
#include "exchange/clientoperation.h"
#include "exchange/statusbyte.h"
#include "lanlink/linkrecords.h"
#include "linkstatus.h"

namespace lanlink {

namespace {

// Lets a client handle drive the bus lines, set its own address and read the controller half.
// Setting IFC or REN requires the system controller and setting ATN the active controller;
// LineEvent then changes both halves and ActOnBusEvents handles what they report. The queries
// share QueryBus and give 0 for a null handle or a missing bus record, so a caller cannot tell
// that from a status with no bits set.
constexpr std::uint8_t kLineServiceRequest = 1u << 2;

// The value of query(bus) for a handle with a bus record; 0 without one.
template <class Query>
int QueryBus(const L488Handle* handle, Query query) {
  const BusRecord* bus = handle != nullptr ? HandleBus(handle) : nullptr;
  return bus != nullptr ? query(*bus) : 0;
}

// A line event with its events acted on (mask 0xFFFF).
int Line(const L488Handle* handle, long timeoutMs, BusRecord& bus, int line) {
  return ActOnBusEvents(HandleSession(handle), timeoutMs, LineEvent(bus, line), kActAll);
}

}  // namespace

// The exported operations have C linkage; defined here they are the ones the header declares.

extern "C" int L488_lineIFC(L488Handle* handle) {
  if (handle == nullptr) return kLinkSystem;
  BusRecord* bus = HandleBus(handle);
  if (bus == nullptr || !SystemController(*bus)) return kLinkWrongState;
  // Other work is interrupted before the lines move. A failure here does not hold back the line
  // changes, but its status is returned in preference to theirs.
  const int interrupted = InterruptClients(HandleSession(handle), kInterruptInterfaceClear);
  int status = Line(handle, 0, *bus, kLineIfc);
  // Each step runs only if the one before succeeded, so a failed IFC leaves REN and ATN as they
  // were.
  if (status == kLinkOk) status = Line(handle, 0, *bus, kLineRenTrue);
  if (status == kLinkOk) status = SetAtn(handle, 0, *bus, false, kActAll);
  return interrupted != kLinkOk ? interrupted : status;
}

extern "C" int L488_lineREN(L488Handle* handle, int value) {
  if (handle == nullptr) return kLinkSystem;
  BusRecord* bus = HandleBus(handle);
  if (bus == nullptr || !SystemController(*bus)) return kLinkWrongState;
  // Only 1 means true; any other value, 2 for instance, sets REN false.
  return Line(handle, 0, *bus, value == 1 ? kLineRenTrue : kLineRenFalse);
}

extern "C" int L488_lineATN(L488Handle* handle, int value) {
  if (handle == nullptr) return kLinkSystem;
  BusRecord* bus = HandleBus(handle);
  if (bus == nullptr || !ActiveController(*bus)) return kLinkWrongState;
  const int status = Line(handle, 0, *bus, value == 1 ? kLineAtnTrue : kLineAtnFalse);
  // Comes after the line change because it reads the new ATN bit: with ATN true both halves show
  // ready.
  UpdateHandshake(*bus, status);
  return status;
}

extern "C" int L488_gotoStandby(L488Handle* handle) {
  if (handle == nullptr) return kLinkSystem;
  BusRecord* bus = HandleBus(handle);
  // Needs no active controller, and a handle without a bus record succeeds with nothing done.
  return bus != nullptr ? SetAtn(handle, 0, *bus, false, 0) : kLinkOk;
}

extern "C" int L488_setMyAddress(L488Handle* handle, int address) {
  if (handle == nullptr) return kLinkSystem;
  BusRecord* bus = HandleBus(handle);
  if (bus == nullptr) return kLinkWrongState;
  // Two parties with one address would both answer the same listen and talk bytes, so the
  // instrument's and the device's addresses are refused before anything is stored.
  if (!ValidAddress(address) || address == handle->instrumentAddress || address == handle->deviceBusAddress)
    return kLinkRange;
  handle->myAddress = static_cast<std::uint8_t>(address);
  // The handle's copy and the bus record change together, as Command matches address bytes against
  // the record.
  bus->controllerAddress = static_cast<std::uint32_t>(address);
  return kLinkOk;
}

extern "C" int L488_9914_T1Delay(L488Handle*, int value) {
  // The value is only checked, not stored.
  return value == 3 || value == 6 || value == 11 ? kLinkOk : kLinkRange;
}

extern "C" int L488_systemController(L488Handle*) { return kLinkOk; }

extern "C" int L488_busStatus(L488Handle* handle) {
  return QueryBus(handle, [handle](const BusRecord& bus) {
    const DeviceRecord* device = DeviceOf(HandleSession(handle));
    const bool requesting = device != nullptr && (ReadStatus(device) & kStatusRequestService) != 0;
    // The service request bit comes from the device's current status byte, not from lineStatus. A
    // line status of 0xA1 (ATN, ready, REN) reads as 0xA5 while the device requests service.
    return (bus.controllerHalf.lineStatus & ~kLineServiceRequest) | (requesting ? kLineServiceRequest : 0);
  });
}

extern "C" int L488_addressStatus(L488Handle* handle) {
  return QueryBus(handle, [](const BusRecord& bus) { return static_cast<int>(bus.controllerHalf.addressStatus); });
}

extern "C" int L488_myAddressQuery(L488Handle* handle) {
  return QueryBus(handle, [](const BusRecord& bus) { return static_cast<int>(bus.controllerAddress); });
}

extern "C" int L488_systemControllerQuery(L488Handle* handle) {
  return QueryBus(handle, [](const BusRecord& bus) { return SystemController(bus) ? 1 : 0; });
}

extern "C" int L488_activeControllerQuery(L488Handle* handle) {
  return QueryBus(handle, [](const BusRecord& bus) { return ActiveController(bus) ? 1 : 0; });
}

}  // namespace lanlink
