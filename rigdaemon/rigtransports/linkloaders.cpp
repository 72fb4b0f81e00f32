// linkloaders.cpp - the device links whose drivers are outside libraries, loaded by name
#include "rigtransports/linkloaders.h"

#include "inetos/drivercodes.h"
#include "lanlink/driverobject.h"
#include "rigtransports/inetlog.h"

#include <dlfcn.h>

namespace {

// The library's entry, or none with status 31; the library stays loaded while the link lives.
void* LoadEntry(const char* library, const char* entry, void*& module, int* status) {
  module = dlopen(library, RTLD_NOW | RTLD_LOCAL);
  void* found = module != nullptr ? dlsym(module, entry) : nullptr;
  if (found == nullptr) {
    if (module != nullptr) dlclose(module);
    module = nullptr;
    if (status != nullptr) *status = DRV_NOT_FOUND;
  }
  return found;
}

DriverHandle* Opened(DriverHandle* link, void* module, int* status) {
  if (link == nullptr) {
    dlclose(module);
    if (status != nullptr && *status == 0) *status = DRV_NOT_FOUND;
  }
  return link;
}

// lanlink's internal codes (done, message ended by a protocol error, deadlock, refused) are all
// handled by the server's loop: none of them is a failure of the server's own.
int ServerHostResult(LanDriverObject*, int code) { return code >= kLanHostDone && code <= kLanHostRefused ? 0 : code; }

// A client session opened or closed: the transport log is opened and closed with it.
void LanSessionLog(void*, int, int opened, void*) {
  if (opened != 0)
    InetLogOpen(1);
  else
    InetLogClose();
}

}  // namespace

DriverHandle* inet_open(const char* lanName, int lanLogUnit, const char* gpibName, int gpibLogUnit, int gpibAddress,
                        int inputSize, int outputSize, int serverParameter, ZarvMemOps* allocator, void* user,
                        int* status) {
  void* module = nullptr;
  auto entry = reinterpret_cast<decltype(&lanlink_openMSWin)>(
      LoadEntry("liblanlink.so", "lanlink_openMSWin", module, status));
  if (entry == nullptr) return nullptr;
  LanDriverObject* link = entry(lanName, lanLogUnit, gpibName, gpibLogUnit, gpibAddress, inputSize, outputSize,
                                serverParameter, allocator, LanSessionLog, user, status);
  if (link != nullptr) {
    link->hostResult = ServerHostResult;
    link->hostWord = module;
    link->hostWord2 = reinterpret_cast<void*>(link->table->close);
  }
  return Opened(link, module, status);
}

DriverHandle* gpib_open_pci(int busAddress, int inputSize, int outputSize, ZarvMemOps* allocator, int* status) {
  using Entry = DriverHandle* (*)(int, int, int, int, ZarvMemOps*, int*);
  void* module = nullptr;
  auto entry = reinterpret_cast<Entry>(LoadEntry("libbuscard.so", "gpib_open_pci", module, status));
  if (entry == nullptr) return nullptr;
  return Opened(entry(0, busAddress, inputSize, outputSize, allocator, status), module, status);
}

DriverHandle* usb_Open(int inputSize, int outputSize, ZarvMemOps* allocator, int* status) {
  using Entry = DriverHandle* (*)(int, int, ZarvMemOps*, int*);
  void* module = nullptr;
  auto entry = reinterpret_cast<Entry>(LoadEntry("libkernlink.so", "usb_Open", module, status));
  if (entry == nullptr) return nullptr;
  return Opened(entry(inputSize, outputSize, allocator, status), module, status);
}
