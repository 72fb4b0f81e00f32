// actions.cpp - device clear report and release, disconnect, EOF terminate, reset and close
#include "coreinternal.h"

namespace core {
namespace {

void AbortAndDiscardBoth(CoreHandle* h, int code, bool clear, Held& held) {
  AbortInput(h, code, true, held);
  AbortOutput(h, code, true, held);
  DiscardInput(h, false, held);
  DiscardOutput(h);
  if (clear) {
    ClearAbortInput(h);
    ClearAbortOutput(h);
  }
}

// The transport's answer to a released device clear.
void AcknowledgeDeviceClear(CoreHandle* h, Held& held) {
  if (h->connectionType == kTelnetConnection) {
    static const char kText[] = " <Device Clear> ";
    AddOutput(h, kText, sizeof kText - 1, false, held);
    AddEnd(h, held);
    SendOutput(h, true, held);
  } else if (h->ops != nullptr && h->ops->controlLine != nullptr) {
    h->ops->controlLine(h, "DCL\n");
  }
}

}  // namespace

int DeviceClearReport(CoreHandle* h, Held& held) {
  const int status = StartAction(h, 0x800, 0x11810, 0x707, false, held);
  if (status != 0) return status;
  if (h->state & kDeviceClear) {
    ++h->pendingDeviceClears;
    EndAction(h, 0x800);
    return 0;
  }
  h->state |= kDeviceClear;
  OwnCompletion(h->deviceClearOwner);
  if (h->dcasNotify != nullptr) {
    held.unlock();
    h->dcasNotify(h->dcasArgument);
    held.lock();
  }
  Complete(h, h->deviceClearOwner);
  AbortAndDiscardBoth(h, DRV_DEVICE_CLEAR, false, held);
  EndAction(h, 0x800);
  return 0;
}

int DeviceClearRelease(CoreHandle* h, Held& held) {
  const std::uint32_t cleared = kDeviceClear | 0x20 | 0x40 | kUnterminated;
  int status = StartAction(h, 0x1000, 0x1800, 0x10717, false, held);
  if (status != 0) {
    h->state &= ~cleared;
    h->pendingDeviceClears = 0;
    return status;
  }
  if ((h->state & kDeviceClear) == 0) {
    h->pendingDeviceClears = 0;
    EndAction(h, 0x1000);
    return StateStatus(h->state, true);
  }
  AbortAndDiscardBoth(h, DRV_DEVICE_CLEAR, true, held);
  const bool again = h->pendingDeviceClears > 0;
  if (again) --h->pendingDeviceClears;
  h->state &= ~cleared;
  AcknowledgeDeviceClear(h, held);
  EndAction(h, 0x1000);
  if (again) status = DeviceClearReport(h, held);
  return status;
}

int DisconnectDriver(CoreHandle* h, bool deferred, Held& held) {
  const int status = StartAction(h, 0x200, 0x11E10, 0x101, deferred, held);
  if (status != 0) return status;
  const bool due = (h->deferred & kDisconnected) != 0;
  if ((h->state & kDisconnected) && !due) {
    if (!deferred) EndAction(h, 0x200);
    return 0;
  }
  if (deferred && due) return 0;
  h->state |= kDisconnected;
  h->disconnected = true;
  if (deferred) {
    if (!h->disconnectReported) h->deferred |= kDisconnected;
    h->changed.notify_all();
    return 0;
  }
  h->deferred &= ~kDisconnected;
  if (!h->disconnectReported) {
    h->disconnectReported = true;
    held.unlock();
    if (h->callback != nullptr) h->callback(h, 0, h->callbackContext);
    held.lock();
  }
  AbortInput(h, DRV_DISCONNECT, false, held);
  AbortOutput(h, DRV_DISCONNECT, true, held);
  DiscardOutput(h);
  EndAction(h, 0x200);
  return 0;
}

int EofTerminate(CoreHandle* h) {
  if (!CoreHandleIsLive(h)) return DRV_INVALID_HANDLE;
  Held held(h->lock);
  const int status = StartAction(h, 0x404, 0x11810, 0x707, false, held);
  if (status != 0) return status;
  h->eofCode = LEX_EOF;
  AbortAndDiscardBoth(h, DRV_EOF_TERMINATE, false, held);
  EndAction(h, 0x400);
  return 0;
}

int ResetDriver(CoreHandle* h, int eventCode) {
  if (!CoreHandleIsLive(h)) return DRV_INVALID_HANDLE;
  Held held(h->lock);
  const int status = StartAction(h, kResetting, 0x11C10, 0x303, false, held);
  if (status != 0) return status;
  h->eofCode = eventCode > 0 ? eventCode : LEX_EOF;
  AbortAndDiscardBoth(h, DRV_RESET, true, held);
  while (h->useCount > 0) h->changed.wait(held);
  h->deferred = 0;
  h->pendingDeviceClears = 0;
  h->disconnectReported = false;
  h->ungetFlags = 0;
  h->lastCode = h->secondCode = h->deviceClearCode = LEX_NONE;
  h->chunkLeft = h->chunkSize = 0;
  h->inputAbort = 0;
  h->outputAbort = 0;
  h->stop = false;
  EndAction(h, kResetting | kUnterminated | 0x40 | 0x20 | kDeviceClear | kEofTerminated);
  return 0;
}

int CloseHandle(CoreHandle* h) {
  if (!CoreHandleIsLive(h)) return CoreReportError(nullptr, DRV_INVALID_HANDLE, opClose, 0, "MODULE_CLOSEROUTINE");
  Held held(h->lock);
  if (h->state & (kClosed | kClosing)) return CoreReportError(nullptr, DRV_INVALID_HANDLE, opClose, 0, "MODULE_CLOSEROUTINE");
  int status = StartAction(h, kClosing, 0x11E10, kClosed, false, held);
  h->state |= kClosing;
  h->changed.notify_all();  // actions waiting to start see the close and give up
  Complete(h, h->deviceClearOwner);
  h->stop = true;
  AbortAndDiscardBoth(h, DRV_INVALID_HANDLE, false, held);
  while (h->useCount > 0) h->changed.wait(held);
  held.unlock();
  if (h->ops != nullptr && h->ops->close != nullptr) {
    const int closed = h->ops->close(h);
    if (status == 0) status = closed;
  }
  ForgetHandle(h);
  FreeHandle(h);
  return status;
}

}  // namespace core
