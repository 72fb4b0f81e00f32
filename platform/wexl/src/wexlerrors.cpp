// wexlerrors.cpp - error texts and the process-wide error handler
#include <atomic>

#include "wexlsessiontable.h"

namespace {

std::atomic<WexlErrorHandler> errorHandler{nullptr};

}  // namespace

int wexl::Fail(int session, int error) {
  const WexlErrorHandler handler = errorHandler.load();
  if (handler != nullptr) handler(session, error);
  return error;
}

extern "C" {

int wexl_onerror(WexlErrorHandler handler) {
  errorHandler = handler;
  return kWexlOk;
}

const char* wexl_errstr(int error) {
  switch (error) {
    case kWexlOk: return "No error";
    case kWexlBadSession: return "Invalid session";
    case kWexlBadArgument: return "Invalid argument";
    case kWexlNoInterface: return "Interface not found";
    case kWexlBusy: return "Interface in use by another program";
    case kWexlIo: return "Bus I/O error";
    case kWexlTimeout: return "Timeout occurred";
    case kWexlCleared: return "Device cleared";
    default: return "Unknown error";
  }
}

}  // extern "C"
