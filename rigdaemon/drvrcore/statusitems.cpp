// statusitems.cpp - the status entry: what the server may ask about a connection
#include "coreinternal.h"

namespace core {
namespace {

int LocksOf(int item) {
  if (item == ios_inbuff_count) return kInputLock | kControlLock;
  if (item == ios_telnet_echo_mode) return kAllLocks;
  return kControlLock;
}

std::uint32_t DriverStatusWord(CoreHandle* h, bool clear) {
  std::uint32_t word = h->state;
  if (h->operationOwner[0] != 0) word |= 0x100000;
  if (h->operationOwner[1] != 0) word |= 0x200000;
  if (h->operationOwner[2] != 0) word |= 0x400000;
  if (clear) h->state &= ~0xF000000u;
  return word;
}

int Answer(CoreHandle* h, DriverRequest& request) {
  const bool telnet = h->connectionType == kTelnetConnection;
  switch (request.item) {
    case ios_inbuff_count:
      request.value = static_cast<std::intptr_t>(InputCount(h));
      return 0;
    case ios_connection_type:
      request.value = h->connectionType;
      return 0;
    case ios_get_userptr:
      request.value = h->userPointer;
      return 0;
    case ios_driver_status:
      request.value = static_cast<std::intptr_t>(DriverStatusWord(h, request.value != 0));
      return 0;
    case ios_hostname:
      request.value = reinterpret_cast<std::intptr_t>(h->hostName.c_str());
      return 0;
    case ios_ipaddr:
      request.value = reinterpret_cast<std::intptr_t>(h->ipAddress.c_str());
      return 0;
    case ios_sockets_portno:
      request.value = 0;
      if (telnet) return DRV_NOT_SUPPORTED;
      if (h->ops != nullptr && h->ops->controlPort != nullptr) request.value = h->ops->controlPort(h);
      return 0;
    case ios_telnet_prompt:
      request.value = telnet ? reinterpret_cast<std::intptr_t>(h->prompt.c_str()) : 0;
      return telnet ? 0 : DRV_NOT_SUPPORTED;
    case ios_telnet_echo_mode:
      request.value = !telnet ? 0 : h->ourOptions[1] == 0 ? 1 : h->echoSuppressed ? 0 : 2;
      return telnet ? 0 : DRV_NOT_SUPPORTED;
    default:
      return DRV_NOT_SUPPORTED;
  }
}

}  // namespace

int Status(DriverHandle* link, DriverRequest* request) {
  CoreHandle* h = static_cast<CoreHandle*>(link);
  if (request == nullptr) return CoreReportError(nullptr, DRV_PARAMETER, opStatus, 0, "status");
  if (!CoreHandleIsLive(h)) {
    if (request->item == ios_driver_status) request->value = 1;
    return CoreReportError(nullptr, DRV_INVALID_HANDLE, opStatus, 0, "status");
  }
  const int item = request->item;
  const bool known = (item >= ios_inbuff_count && item <= ios_telnet_echo_mode) || item == ios_cmd_extension;
  const int op = known ? opStatus + 1 + item : opStatus;
  if (!known || (item >= ios_get_input_dwell && item <= ios_address_status) || item == ios_cmd_extension)
    return CoreReportError(h, DRV_NOT_SUPPORTED, op, 0, "status");
  {
    // The type and the user pointer still answer after an EOF terminate.
    std::lock_guard<CoreMutex> hold(h->lock);
    const std::uint32_t blocking = h->state & kRefuseEntry;
    if ((item == ios_connection_type || item == ios_get_userptr) && blocking == kEofTerminated)
      return Answer(h, *request);
  }
  Held held;
  int status = Enter(h, LocksOf(item), op, held);
  if (status != 0) return CoreReportError(h, status, op, 0, "status");
  if (item == ios_sockets_portno) held.unlock();  // the port is made without the handle lock
  status = Answer(h, *request);
  Exit(h, LocksOf(item), op, held);
  return status == 0 ? 0 : CoreReportError(h, status, op, 0, "status");
}

}  // namespace core
