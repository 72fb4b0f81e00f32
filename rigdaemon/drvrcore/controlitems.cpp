// controlitems.cpp - the control entry: clearing, releasing, message end, prompt, echo, clear
#include "coreinternal.h"

#include <cstring>

namespace core {
namespace {

struct ControlItem {
  int item;
  int locks;  // operation locks; -1: the item runs a driver action; 0: not supported
};

const ControlItem kItems[] = {
    {ioc_clear_input, kInputLock | kControlLock},  {ioc_clear_output, kOutputLock | kControlLock},
    {ioc_release_error, kAllLocks},                {ioc_eom_parsed, kAllLocks},
    {ioc_valid_query, kAllLocks},                  {ioc_mepe_off, kAllLocks},
    {ioc_eof_terminate, -1},                       {ioc_set_userptr, kControlLock},
    {ioc_reset_driver, -1},                        {ioc_telnet_prompt, kOutputLock | kControlLock},
    {ioc_telnet_echo_mode, kAllLocks},             {ioc_device_clear, -1},
    {ioc_flush_output, kOutputLock | kControlLock},
};

// Sets the prompt of a telnet link; at most 25 characters.
int SetPrompt(CoreHandle* h, const char* text) {
  if (h->connectionType != kTelnetConnection) return DRV_NOT_SUPPORTED;
  if (text == nullptr || std::strlen(text) > 25) return DRV_PARAMETER;
  h->prompt = text;
  return 0;
}

// 0 echo on, 1 echo off, 2 echo offered but what is typed is not sent back.
int SetEchoMode(CoreHandle* h, std::intptr_t mode) {
  if (h->connectionType != kTelnetConnection) return DRV_NOT_SUPPORTED;
  if (mode < 0 || mode > 2) return DRV_PARAMETER;
  const int status = h->ops != nullptr && h->ops->offerEcho != nullptr ? h->ops->offerEcho(h, mode != 1) : 0;
  h->echoSuppressed = mode == 2;
  return status;
}

int RunItem(CoreHandle* h, const DriverRequest& request, int op, Held& held) {
  switch (request.item) {
    case ioc_clear_input:
      DiscardInput(h, true, held);
      return 0;
    case ioc_clear_output:
      DiscardOutput(h);
      return 0;
    case ioc_release_error:
      if ((h->state & kDeviceClear) && (h->deviceClearCode == LEX_NONE || h->deviceClearCode == LEX_DCAS)) {
        h->deviceClearCode = LEX_NONE;
        return DeviceClearRelease(h, held);
      }
      return 0;
    case ioc_eom_parsed:
      h->state |= kEomParsed;
      return 0;
    case ioc_set_userptr:
      h->userPointer = request.value;
      return 0;
    case ioc_telnet_prompt:
      if (int refusal = StateStatus(h->state, false); refusal != 0) return refusal;
      return SetPrompt(h, reinterpret_cast<const char*>(request.value));
    case ioc_telnet_echo_mode:
      if (int refusal = StateStatus(h->state, false); refusal != 0) return refusal;
      return SetEchoMode(h, request.value);
    case ioc_flush_output:
      return FlushOutput(h, (request.value & 0xFF) != 0, op, held);
    default:  // ioc_valid_query, ioc_mepe_off: entering and leaving is all
      return 0;
  }
}

}  // namespace

int Control(DriverHandle* link, DriverRequest* request) {
  CoreHandle* h = static_cast<CoreHandle*>(link);
  if (!CoreHandleIsLive(h) || request == nullptr) {
    CoreReportError(nullptr, request == nullptr ? DRV_PARAMETER : DRV_INVALID_HANDLE, opControl, 0, "control");
    return 0;
  }
  const ControlItem* found = nullptr;
  for (const ControlItem& item : kItems)
    if (item.item == request->item) found = &item;
  const int op = opControl + 1 + request->item;
  if (found == nullptr) {
    const bool known = request->item >= 0 && request->item <= ioc_flush_output;
    CoreReportError(h, DRV_NOT_SUPPORTED, known || request->item == ioc_cmd_extension ? op : opControl, 0, "control");
    return 0;
  }
  int status = 0;
  if (found->locks < 0) {
    if (request->item == ioc_eof_terminate) {
      status = EofTerminate(h);
    } else if (request->item == ioc_reset_driver) {
      const int code = static_cast<std::int16_t>(request->value & 0xFFFF);
      status = ResetDriver(h, code > 0 ? code : LEX_EOF);
    } else {
      Held held(h->lock);
      status = DeviceClearReport(h, held);
    }
  } else {
    Held held;
    status = Enter(h, found->locks, op, held);
    if (status == 0) {
      status = RunItem(h, *request, op, held);
      Exit(h, found->locks, op, held);
    }
  }
  if (status != 0 && status != DRV_NOTHING_TO_DO && CoreHandleIsLive(h)) CoreReportError(h, status, op, 0, "control");
  return 0;
}

}  // namespace core
