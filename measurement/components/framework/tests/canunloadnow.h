// canunloadnow.h - a loaded server library's own answer to whether it may be unloaded
#pragma once

#include <dlfcn.h>

#include <string>

#include "com/activation.h"

// DllCanUnloadNow of the library the process has loaded (reached through a handle of its own,
// closed again); E_UNEXPECTED when it is not loaded or has no such entry point.
inline HRESULT LoadedLibraryCanUnloadNow(const std::string& library) {
  void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (handle == nullptr) return E_UNEXPECTED;
  const auto answer = reinterpret_cast<DllCanUnloadNowFunction>(dlsym(handle, "DllCanUnloadNow"));
  const HRESULT result = answer != nullptr ? answer() : E_UNEXPECTED;
  dlclose(handle);
  return result;
}
