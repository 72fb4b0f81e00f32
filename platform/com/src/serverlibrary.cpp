// serverlibrary.cpp - running a server library's own registration
#include <dlfcn.h>

#include "com/activation.h"
#include "com/server.h"
#include "eventlog/eventlog.h"

namespace com {

// Loads a server library, runs its exported registration or unregistration function and returns
// that function's result; a library that cannot be loaded or lacks the function gives
// CO_E_ERRORINDLL. The handle is closed after the call because entry points into the library.
HRESULT RegisterServerLibrary(const std::string& path, bool unregister) {
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = dlerror();
    eventlog::WriteDebuggerOutput("RegisterServerLibrary: " + std::string(why ? why : path) + "\n");
    return CO_E_ERRORINDLL;
  }
  const char* name = unregister ? "DllUnregisterServer" : "DllRegisterServer";
  auto entry = reinterpret_cast<DllRegisterServerFunction>(dlsym(handle, name));
  HRESULT result = entry ? entry() : CO_E_ERRORINDLL;
  dlclose(handle);
  return result;
}

}  // namespace com
