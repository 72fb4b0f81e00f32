// pluginstart.cpp - the start of the plug-in: the base folder, the utility's library and services
#include "pluginstart.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>

#include "registry/registry.h"
#include "winlite/msgbox.h"
#include "winlite/window.h"

namespace lansetup {
namespace {

constexpr const char* kBaseKeys[] = {"SOFTWARE\\Velmora\\PortKit\\CurrentVersion",
                                     "SOFTWARE\\Merrowe-Castell\\WEXL\\CurrentVersion"};
constexpr char kUtilityLibrary[] = "/intfcfg/libioknit32.so";

// The value BaseDir of the first of the two keys that opens; "." when none opens or it has none.
std::string BaseDirectory() {
  for (const char* path : kBaseKeys) {
    registry::Key key;
    if (registry::Key::Open(registry::Hive::LocalMachine, path, key) != registry::Status::Ok) continue;
    std::string base;
    return key.ReadText("BaseDir", base) == registry::Status::Ok ? base : ".";
  }
  return ".";
}

// The utility's library, freed when the plug-in is unloaded.
struct Utility {
  void* library = nullptr;
  IoknitServices services{};
  LansetupCallbacks callbacks{};
  ~Utility() {
    if (library != nullptr) ::dlclose(library);
  }
};

Utility& TheUtility() {
  static Utility utility;
  return utility;
}

void Start() {
  Utility& utility = TheUtility();
  const std::string path = BaseDirectory() + kUtilityLibrary;
  if (std::filesystem::exists(path)) utility.library = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  using GetServices = void (*)(IoknitServices*);
  const auto getServices = utility.library != nullptr
                               ? reinterpret_cast<GetServices>(::dlsym(utility.library, "get_ioknit_entry_pts"))
                               : nullptr;
  if (getServices == nullptr) {
    winlite::MessageBeep();
    winlite::MessageBox(nullptr, "Unable to load ioknit dll", "FATAL ERROR", winlite::MB_OK | winlite::MB_ICONWARNING);
    std::exit(1);
  }
  getServices(&utility.services);
}

}  // namespace

const IoknitServices& Services() {
  static std::once_flag started;
  std::call_once(started, Start);
  return TheUtility().services;
}

const LansetupCallbacks& Callbacks() { return TheUtility().callbacks; }

void SetCallbacks(const LansetupCallbacks* callbacks) {
  TheUtility().callbacks = callbacks != nullptr ? *callbacks : LansetupCallbacks{};
}

}  // namespace lansetup
