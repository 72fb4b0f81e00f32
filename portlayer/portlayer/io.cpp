// io.cpp - Io objects: transport choice by the first, release by the last, and their settings
#include "portlayer/io.h"

#include "io_internal.h"
#include "threaded_io.h"
#include "transport_holder.h"
#include "portlayer/acc_dll.h"
#include "portlayer/io_err_string.h"

namespace {

// Shared by all Io objects; changed only while no other thread uses the layer.
int itsInstances = 0;
// What Choose returned for the first Io; a nonzero value obliges the last Io to release the
// transport.
int itsLibLoad = 0;
// Created by the first Io and deleted by the last.
ThreadedIO* itsThreadedIO = nullptr;

constexpr char kNoMessage[] = "PORTLAYER: Error without Message detected.";

}  // namespace

// Dereferences without a check, so it may be called only while an Io exists.
const ThreadedIO& Dispatch() {
  return *itsThreadedIO;
}

IoState ReportTransferFailure(IoErrString& errors, const char* message) {
  errors.ConditionToken("FW_MOD_IO_WEXL_ERROR");
  errors.ConditionArgument(message ? message : kNoMessage);
  errors.ConditionDone();
  return IoFailed;
}

// Needs io just to name the status through the current transport.
IoState ReportUnexpectedStatus(const Io& io, IoErrString& errors, unsigned long status) {
  errors.ConditionToken("FW_ERR_UNEXPECTED_MODULE_STAT");
  errors.ConditionArgument(io.modStatString(status));
  errors.ConditionDone();
  return IoFailed;
}

Io::Io() : ioMode_(FwIoReturnAtOnce), timeOutEnabled_(1) {
  if (itsInstances == 0) {
    itsThreadedIO = new ThreadedIO;
    itsLibLoad = TransportHolder::Instance().Choose();
  }
  ++itsInstances;
}

Io::~Io() {
  // Counts down first, so that only the object bringing the count to 0 goes on to tear down the
  // shared state.
  if (--itsInstances > 0) return;
  if (itsLibLoad != 0) {
    itsLibLoad = 0;
    TransportHolder::Instance().Release();
  }
  delete itsThreadedIO;
  itsThreadedIO = nullptr;
}

// Copies the two settings of the object. The shared count stays as it is, because both objects
// were counted when constructed.
Io& Io::operator=(const Io& other) {
  ioMode_ = other.ioMode_;
  timeOutEnabled_ = other.timeOutEnabled_;
  return *this;
}

// Gives 0 both when no Io exists and when the choice returned 0.
int Io::LibLoadSuccessful() const {
  return itsThreadedIO ? itsLibLoad : 0;
}

void Io::SetIoMode(FwIoMode mode) {
  ioMode_ = mode;
}
FwIoMode Io::GetIoMode() const {
  return ioMode_;
}
void Io::SetTimeOutEnabled(unsigned long enabled) {
  timeOutEnabled_ = enabled;
}
unsigned long Io::GetTimeOutEnabled() const {
  return timeOutEnabled_;
}

const char* Io::modStatString(unsigned long status) const {
  return TransportHolder::Instance().Current().StatusName(status);
}
