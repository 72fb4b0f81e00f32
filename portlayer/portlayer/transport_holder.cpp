// transport_holder.cpp - choosing the process's transport and putting the offline stub back
#include "transport_holder.h"

#include "default_dll.h"
#include "simulated_bus_dll.h"
#include "portlayer/acc_dll.h"
#include "portlayer/io_config.h"
#include "portlayer/transport_choice.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <string>

namespace {

TransportMakers& Makers() {
  static TransportMakers makers;
  return makers;
}

bool SharedLibraryPresent(const char* name) {
  const std::string file = std::string("lib") + name + ".so";
  void* library = dlopen(file.c_str(), RTLD_LAZY | RTLD_LOCAL);
  if (!library) return false;
  dlclose(library);
  return true;
}

bool LibraryPresent(const char* name) {
  return Makers().libraryPresent ? Makers().libraryPresent(name) : SharedLibraryPresent(name);
}

bool FileExists(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Load state of a transport that is ready.
constexpr int kReady = 3;
// Load state while the offline stub stands in for a transport that could not be had.
constexpr int kStubInPlace = 4;

}  // namespace

TransportMakers SetTransportMakers(const TransportMakers& makers) {
  TransportMakers previous = Makers();
  Makers() = makers;
  return previous;
}

TransportHolder& TransportHolder::Instance() {
  static TransportHolder holder;
  return holder;
}

TransportHolder::TransportHolder() : current_(new DefaultDLL) {}

int TransportHolder::Use(accDLL* transport) {
  current_.reset(transport);
  loadState_ = current_->LoadState();
  return loadState_;
}

int TransportHolder::UseStub() {
  current_.reset(new DefaultDLL);
  loadState_ = kStubInPlace;
  return loadState_;
}

int TransportHolder::FallBack(bool simulatedBusAllowed) {
  return simulatedBusAllowed ? Use(MakeSimulatedBusTransport()) : UseStub();
}

int TransportHolder::Choose() {
  if (loadState_ != 0) {
    loadState_ = current_->LoadState();
    return loadState_;
  }
  IoConfig config;
  char baseDir[1024];
  config.GetVisaBaseDir(baseDir, sizeof baseDir);
  const bool suitePresent = FileExists(std::string(baseDir) + "bin/iomark32.exe");
  int usbConfigured = 0;
  config.Lumivane_UsbAvailable(usbConfigured);
  const SimBusChoice simulatedBus = config.SimulatedBusChoice();
  if (simulatedBus == SimBusFirst) return Use(MakeSimulatedBusTransport());
  const bool fallBackToBus = simulatedBus == SimBusAsFallback;

  const TransportMakers& makers = Makers();
  if (usbConfigured) {
    accDLL* usb = makers.usb ? makers.usb() : nullptr;
    if (!usb) return FallBack(fallBackToBus);
    return Use(usb) == kReady ? kReady : UseStub();
  }
  const char* library = suitePresent ? "wexl32" : "visa32";
  accDLL* (*maker)() = suitePresent ? makers.wexl : makers.visa;
  accDLL* transport = LibraryPresent(library) && maker ? maker() : nullptr;
  if (!transport) return FallBack(fallBackToBus);
  return Use(transport);
}

// A stub that stood in for a missing transport stays, but the next first Io object chooses
// afresh instead of asking it for its load state.
void TransportHolder::Release() {
  if (loadState_ == 0) return;
  if (loadState_ != kStubInPlace) {
    current_->Release();
    current_.reset(new DefaultDLL);
  }
  loadState_ = 0;
}
