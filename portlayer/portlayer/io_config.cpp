// io_config.cpp - the I/O configuration object: interface tables, start-up switches, library key
#include "portlayer/io_config.h"

#include "config_messages.h"
#include "config_registry.h"
#include "portlayer/io_err_string.h"

#include <cstdio>
#include <cstring>

// Keeps the I/O configuration in memory: a state for each VXI and GPIB-VXI index, the start-up
// switches and the auto-start path. Construction clears these and then looks in the registry for
// an installed I/O library. An interface moves from absent to available to used, and
// ResetUsedToAvailable takes the last step back. The library finding is static, so all objects
// share it and each construction sets it anew.
IoCVisaRegType IoConfig::itsRegAccess = IoCNoIoLibrary;

namespace {

// Guards the table accesses: 0 to 255 pass, -1 and 256 do not.
bool InRange(int index) {
  return index >= 0 && index < IoConfig::kInterfaces;
}

}  // namespace

IoState RegistryError(IoErrString& errors, const char* text) {
  errors.ConditionToken("FW_IOL_REGISTRY_ERROR");
  errors.ConditionArgument(text);
  errors.ConditionDone();
  return IoFailed;
}

// Returns nothing because callers differ: the hardware scan ends with a note, while the takeover
// of the old entry goes on to store.
void TooManyInterfaces(IoErrString& errors, const char* format) {
  char text[128];
  std::snprintf(text, sizeof text, format, IoConfig::kInterfaces);
  errors.ConditionToken("FW_MOD_IO_WEXL_ERROR");
  errors.ConditionArgument(text);
  errors.ConditionDone();
}

IoConfig::IoConfig() : numUserInterfaces_(0) {
  Interfaces_Clear();
  StartUp_Clear();
  InitRegistryAccess();
}

void IoConfig::InitRegistryAccess() {
  registry::Key key;
  // Tested first, so this key wins when both libraries are present.
  if (OpenKey(configkeys::kPortKit, key))
    itsRegAccess = IoCSuiteKey;
  else if (OpenKey(configkeys::kOlderLibrary, key))
    itsRegAccess = IoCOlderLibraryKey;
  else
    itsRegAccess = IoCNoIoLibrary;
  // Makes the key exist for the later reads and stores, which open it without creating it. The
  // result is ignored here because they report a missing key themselves.
  CreateKey(configkeys::kConfig, key);
}

// A used interface still counts as available.
bool IoConfig::VXI_Available(int index) const {
  return InRange(index) && (vxi_[index] == kAvailable || vxi_[index] == kUsed);
}

bool IoConfig::GPIB_VXI_Available(int index) const {
  return InRange(index) && (gpibVxi_[index] == kAvailable || gpibVxi_[index] == kUsed);
}

bool IoConfig::VXI_Used(int index) const {
  return InRange(index) && vxi_[index] == kUsed;
}

bool IoConfig::GPIB_VXI_Used(int index) const {
  return InRange(index) && gpibVxi_[index] == kUsed;
}

// force lets an absent interface become used but does not lift the range check. Without it, an
// interface already used gives false.
bool IoConfig::VXI_SetUsed(int index, bool force) {
  if (!InRange(index) || (vxi_[index] != kAvailable && !force)) return false;
  vxi_[index] = kUsed;
  return true;
}

bool IoConfig::GPIB_VXI_SetUsed(int index) {
  if (!InRange(index) || gpibVxi_[index] != kAvailable) return false;
  gpibVxi_[index] = kUsed;
  return true;
}

void IoConfig::ResetUsedToAvailable() {
  for (int i = 0; i < kInterfaces; ++i) {
    if (vxi_[i] == kUsed) vxi_[i] = kAvailable;
    if (gpibVxi_[i] == kUsed) gpibVxi_[i] = kAvailable;
  }
}

IoState IoConfig::Interfaces_Clear() {
  // Relies on zero being neither kAvailable nor kUsed.
  std::memset(vxi_, 0, sizeof vxi_);
  std::memset(gpibVxi_, 0, sizeof gpibVxi_);
  return IoSuccess;
}

void IoConfig::StartUp_Clear() {
  for (bool& on : startUp_)
    on = false;
  autoStartExe_[0] = '\0';
}

void IoConfig::StartUp_SetState(IoCStartType type, bool on) {
  // The range test keeps a stray type from writing outside startUp_; such a call is ignored.
  if (type >= IoCStartAuto && type <= IoCStartGpibGateway) startUp_[type] = on;
}

bool IoConfig::StartUp_GetState(IoCStartType type) const {
  return type >= IoCStartAuto && type <= IoCStartGpibGateway && startUp_[type];
}

void IoConfig::StartUp_SetNumUserInterfaces(int count) {
  numUserInterfaces_ = count;
}

int IoConfig::StartUp_GetNumUserInterfaces() const {
  return numUserInterfaces_;
}

void IoConfig::StartUp_SetAutoStartEXE(const char* path) {
  // Null is stored as an empty path, and a path too long for the field is cut without a report.
  CopyText(path ? path : "", autoStartExe_, sizeof autoStartExe_);
}
