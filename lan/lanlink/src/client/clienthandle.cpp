// clienthandle.cpp - what the client operations share about a handle and its bus
#include "client/clienthandle.h"

#include "bus/busactions.h"
#include "bus/busmessages.h"
#include "bus/busrecord.h"
#include "client/commandbytes.h"
#include "inetos/inetos.h"
#include "lanlink/l488.h"
#include "linkstatus.h"

namespace lanlink {

SessionRecord* HandleSession(const L488Handle* handle) { return static_cast<SessionRecord*>(handle->session); }

BusRecord* HandleBus(const L488Handle* handle) { return BusOf(HandleSession(handle)); }

bool GpibMode(const L488Handle* handle) { return handle->mode == kL488GpibDevice || handle->mode == kL488GpibInterface; }

int MyAddress(const L488Handle* handle) {
  const BusRecord* bus = HandleBus(handle);
  return bus != nullptr ? static_cast<int>(bus->controllerAddress) : handle->myAddress;
}

bool ValidAddress(int address) { return address >= 0 && address <= 30; }

bool ValidSecondary(int secondary) { return secondary == kL488NoSecondary || ValidAddress(secondary); }

bool ActiveController(const BusRecord& bus) {
  return bus.controllerHalf.controller == kControllerActive || bus.controllerHalf.controller == kControllerReceiving;
}

bool SystemController(const BusRecord& bus) { return bus.controllerHalf.systemControl == kSystemController; }

int SendCommands(const L488Handle* handle, long timeoutMs, const CommandBytes& bytes, bool standby, unsigned mask) {
  int sent = 0;
  return SendCommandBytes(HandleSession(handle), timeoutMs, bytes.bytes, bytes.count, &sent, standby, mask);
}

int SetAtn(const L488Handle* handle, long timeoutMs, BusRecord& bus, bool on, unsigned mask) {
  if (((bus.controllerHalf.lineStatus & kLineAtn) != 0) == on) return kLinkOk;
  const int status =
      ActOnBusEvents(HandleSession(handle), timeoutMs, LineEvent(bus, on ? kLineAtnTrue : kLineAtnFalse), mask);
  UpdateHandshake(bus, status);
  return status;
}

int SleepTimeout(long timeoutMs) {
  if (timeoutMs > 0) inet_sleep(timeoutMs);
  return kLinkTimeout;
}

}  // namespace lanlink
