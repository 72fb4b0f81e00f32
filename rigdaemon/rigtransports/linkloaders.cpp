// linkloaders.cpp - the device links whose drivers are outside libraries, loaded by name
#include "rigtransports/linkloaders.h"

#include "drvrcore/drivercodes.h"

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

}  // namespace

DriverHandle* inet_open(const char* lanName, int lanLogUnit, const char* gpibName, int gpibLogUnit, int gpibAddress,
                        int inputSize, int outputSize, int serverParameter, ZarvMemOps* allocator, void* user,
                        int* status) {
  using Entry = DriverHandle* (*)(const char*, int, const char*, int, int, int, int, int, ZarvMemOps*, void*, void*, int*);
  void* module = nullptr;
  auto entry = reinterpret_cast<Entry>(LoadEntry("liblanlink.so", "lanlink_openMSWin", module, status));
  if (entry == nullptr) return nullptr;
  return Opened(entry(lanName, lanLogUnit, gpibName, gpibLogUnit, gpibAddress, inputSize, outputSize, serverParameter,
                      allocator, nullptr, user, status),
                module, status);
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
