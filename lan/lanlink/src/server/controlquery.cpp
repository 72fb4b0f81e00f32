// controlquery.cpp - the control and query requests of a served device
#include "inetos/drivercodes.h"

#include "callbackchannel.h"
#include "dispatchers.h"
#include "exchange/clientoperation.h"
#include "exchange/inputchannel.h"
#include "exchange/linkside.h"
#include "exchange/messageexchange.h"
#include "exchange/outputring.h"
#include "lanlink/driverobject.h"
#include "lanlink/linkrecords.h"
#include "linkobjects.h"
#include "linkstatus.h"
#include "server/serverobject.h"

namespace lanlink {

namespace {

// A timing value as stored: value / 5 + 1; read back as (stored - 1) x 5.
std::uint16_t StoredTiming(std::intptr_t value) { return static_cast<std::uint16_t>(value / 5 + 1); }
std::uint32_t TimingOf(std::uint16_t stored) { return (static_cast<std::uint32_t>(stored) - 1u) * 5u; }

// Runs step(side) under the device's handle mutex; false when it cannot be had.
template <class Step>
bool Locked(DeviceRecord* device, Step step) {
  if (LockMutexId(device->handleMutex, 0) != kLinkOk) return false;
  step(LinkSide{device, nullptr});
  UnlockMutexId(device->handleMutex);
  return true;
}

void ResetReader(DeviceRecord* device, std::uint16_t state) {
  device->readerState = state;
  device->recordKind = kKindBetween;
}

int WentLocal(DeviceRecord* device) {
  Locked(device, [](const LinkSide& side) {
    DeviceRecord* d = side.device;
    if ((d->interfaceState & (kInterfaceRemote | kInterfaceLockout)) != kInterfaceRemote) return;
    d->interfaceState = static_cast<std::uint8_t>(d->interfaceState & ~kInterfaceRemote);
    Notify(side, kRemoteLocalChange, d->interfaceState);
  });
  PostToEverySession(device, kCallbackWentLocal);
  return kLinkOk;
}

int MessageEnded(LanDriverObject* object, DeviceRecord* device) {
  const int result = RaiseEventLocked(device, kEventMessageEnd);
  if (result == kLinkOk) return static_cast<std::int16_t>(HostResult(object, kLanHostDone));
  if (result == kResultDeadlock) return static_cast<std::int16_t>(HostResult(object, kLanHostDeadlock));
  Locked(device, [](const LinkSide& side) {
    side.device->pendingCondition = kPendingNone;
    ResetReader(side.device, kReaderIdle);
    WakeClients(side, 0xFF);
  });
  return static_cast<std::int16_t>(HostResult(object, kLanHostMessageEnded));
}

int EndOfInput(DeviceRecord* device) {
  Locked(device, [](const LinkSide& side) {
    side.device->pendingCondition = kPendingDeviceClear;
    InjectToken(side.device, kLexEndOfInput, nullptr);
    DiscardOutput(side);
    ResetReader(side.device, kReaderDiscard);
  });
  return kLinkOk;
}

}  // namespace

int ControlDevice(DriverHandle* handle, DriverRequest* request) {
  auto* object = static_cast<LanDriverObject*>(handle);
  DeviceRecord* device = ServedDevice(object);
  const std::intptr_t value = request->value;
  switch (request->item) {
    case ioc_clear_input:
      DiscardInput(device);
      break;
    case ioc_clear_output:
      Locked(device, [](const LinkSide& side) {
        DiscardOutput(side);
        ResetReader(side.device, kReaderIdle);
      });
      break;
    case ioc_return_to_local:
      return WentLocal(device);
    case ioc_set_address:
      device->busAddress = static_cast<std::uint8_t>(value & 0xFF);
      break;
    case ioc_set_input_dwell:
      object->timing1 = StoredTiming(value);
      break;
    case ioc_set_output_dwell:
      object->timing2 = StoredTiming(value);
      break;
    case ioc_release_error:
      AcknowledgeCondition(device);
      break;
    case ioc_eom_parsed:
      return MessageEnded(object, device);
    case ioc_valid_query:
      RaiseEventLocked(device, kEventQuery);
      break;
    case ioc_mepe_off:
      Locked(device, [](const LinkSide& side) { side.device->exchangeState = kExchangeOff; });
      break;
    case ioc_eof_terminate:
      return EndOfInput(device);
    case ioc_set_userptr:
      object->userWord = value;
      break;
    default:
      break;
  }
  return kLinkOk;
}

int QueryDevice(DriverHandle* handle, DriverRequest* request) {
  auto* object = static_cast<LanDriverObject*>(handle);
  const DeviceRecord* device = ServedDevice(object);
  std::intptr_t result = 0;
  switch (request->item) {
    case ios_inbuff_count:
      result = ItemsPending(device);
      break;
    case ios_get_input_dwell:
      result = TimingOf(object->timing1);
      break;
    case ios_get_output_dwell:
      result = TimingOf(object->timing2);
      break;
    case ios_get_address:
      result = device->busAddress;
      break;
    case ios_address_status:
      result = device->interfaceState;
      break;
    case ios_connection_type:
      result = object->one;
      break;
    case ios_get_userptr:
      result = object->userWord;
      break;
    default:
      break;
  }
  request->value = result;
  return static_cast<int>(result);
}

}  // namespace lanlink
