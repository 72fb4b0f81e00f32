// wexldrivers.cpp - loading driver libraries, their services: the on/off hook of handler
// delivery and the print service
#include "wexldrivers.h"

#include <dlfcn.h>

#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>

#include "registry/registry.h"
#include "wexl/wexl.h"
#include "wexl/wexlconfig.h"
#include "wexlsessiontable.h"

namespace wexl {
namespace {

constexpr std::size_t kMostDrivers = 4;

struct DriverState {
  std::mutex lock;
  std::map<std::string, std::unique_ptr<Driver>> drivers;
  std::array<QxinstOnOffHook, kMostDrivers> hooks{};
  int deliveryOn = 1;
  WexlPrintHandler print = nullptr;
};

DriverState& State() {
  static DriverState state;
  return state;
}

// Each driver gets services of its own, so that its hook is told apart from the others'.
template <std::size_t Slot>
void RegisterHook(QxinstOnOffHook hook) {
  std::lock_guard<std::mutex> hold(State().lock);
  State().hooks[Slot] = hook;
}

int DeliveryState() {
  std::lock_guard<std::mutex> hold(State().lock);
  return State().deliveryOn;
}

void Print(const char* text) {
  WexlPrintHandler print = nullptr;
  {
    std::lock_guard<std::mutex> hold(State().lock);
    print = State().print;
  }
  if (text == nullptr) return;
  if (print != nullptr) {
    print(text);
  } else {
    std::fprintf(stderr, "%s\n", text);
  }
}

constexpr std::array<QxinstServices, kMostDrivers> kServices{{{RegisterHook<0>, DeliveryState, Print},
                                                               {RegisterHook<1>, DeliveryState, Print},
                                                               {RegisterHook<2>, DeliveryState, Print},
                                                               {RegisterHook<3>, DeliveryState, Print}}};

std::string LibraryOf(const std::string& name) {
  registry::Key key;
  std::string library;
  if (registry::Key::Open(registry::Hive::LocalMachine, std::string(kInterfacesPath) + "\\DRIVERS", key) ==
          registry::Status::Ok &&
      key.ReadText(name, library) == registry::Status::Ok && !library.empty())
    return library;
  return "lib" + name + ".so";
}

}  // namespace

const Driver* LoadDriver(const std::string& name) {
  DriverState& state = State();
  std::lock_guard<std::mutex> hold(state.lock);
  const auto found = state.drivers.find(name);
  if (found != state.drivers.end()) return found->second.get();
  if (state.drivers.size() == kMostDrivers) return nullptr;
  // The library stays loaded for the rest of the process: its threads and hooks may outlive
  // every session. Its services do not call back before this returns.
  void* library = ::dlopen(LibraryOf(name).c_str(), RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) return nullptr;
  using GetEntry = void (*)(QxinstEntryTable*, void*, QxinstDriverInfo*);
  const auto getEntry = reinterpret_cast<GetEntry>(::dlsym(library, (name + "_getentry").c_str()));
  if (getEntry == nullptr) return nullptr;
  auto driver = std::make_unique<Driver>();
  driver->name = name;
  QxinstDriverInfo info{};
  getEntry(&driver->table, nullptr, &info);
  if (driver->table.open == nullptr || driver->table.close == nullptr) return nullptr;
  if (driver->table.takeServices != nullptr) driver->table.takeServices(&kServices[state.drivers.size()]);
  return (state.drivers[name] = std::move(driver)).get();
}

int FromDriver(int status) {
  switch (status) {
    case 0: return kWexlOk;
    case 5: return kWexlBadArgument;
    case 8: return kWexlNotSupported;
    case 9: return kWexlNoResources;
    case 11: return kWexlLocked;
    case 12: return kWexlNotLocked;
    case 15: return kWexlTimeout;
    case 20: case 21: case 22: return kWexlOpenFailed;
    default: return kWexlIo;
  }
}

}  // namespace wexl

extern "C" {

int wexl_handlers_on(int on) {
  if (on != 0 && on != 1) return wexl::Fail(0, kWexlBadArgument);
  std::array<QxinstOnOffHook, wexl::kMostDrivers> hooks{};
  {
    std::lock_guard<std::mutex> hold(wexl::State().lock);
    wexl::State().deliveryOn = on;
    hooks = wexl::State().hooks;
  }
  for (const QxinstOnOffHook hook : hooks) {
    if (hook != nullptr) hook(on);
  }
  return kWexlOk;
}

int wexl_onprint(WexlPrintHandler handler) {
  std::lock_guard<std::mutex> hold(wexl::State().lock);
  wexl::State().print = handler;
  return kWexlOk;
}

}  // extern "C"
