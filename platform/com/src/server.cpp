// server.cpp - class registration and the identity of a server library
#include "com/server.h"

#include <dlfcn.h>
#include <link.h>

#include <climits>
#include <cstdlib>

#include "classesroot.h"

namespace com {

// Writes and deletes the class entries by which a server library is found from a class id or
// program id, and tells which loaded library a path or address belongs to. RegisterServerClass
// fills the class key and, where there is a program id, a second key that leads back to the class;
// UnregisterServerClass deletes those two keys. The module functions ask the dynamic loader and
// keep no state between calls.
HRESULT RegisterServerClass(const ServerClass& entry, const std::string& libraryPath) {
  std::string classKey = detail::ClassKey(entry.clsid);
  std::string progId = entry.progId ? entry.progId : "";
  bool written = detail::WriteClassesText(classKey, "", entry.userType ? entry.userType : "") &&
                 detail::WriteClassesText(classKey + "\\InprocServer32", "", libraryPath) &&
                 detail::WriteClassesText(classKey + "\\InprocServer32", "ThreadingModel",
                                          entry.threadingModel ? entry.threadingModel : "");
  if (written && !progId.empty()) {
    written = detail::WriteClassesText(classKey + "\\ProgID", "", progId) &&
              detail::WriteClassesText(progId, "", entry.userType ? entry.userType : "") &&
              detail::WriteClassesText(progId + "\\CLSID", "", GuidToString(entry.clsid));
  }
  return written ? S_OK : SELFREG_E_CLASS;
}

HRESULT UnregisterServerClass(const ServerClass& entry) {
  bool removed = detail::DeleteClassesKey(detail::ClassKey(entry.clsid));
  // The deletion stands before removed in the && so that it runs even when the class key could not
  // be deleted.
  if (entry.progId && *entry.progId) removed = detail::DeleteClassesKey(entry.progId) && removed;
  return removed ? S_OK : SELFREG_E_CLASS;
}

HMODULE LoadedModule(const std::string& path) {
  // RTLD_NOLOAD makes dlopen answer for a library already in the process and load nothing.
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (!handle) return nullptr;
  // Only looked at: closing drops the reference just taken, the library stays loaded.
  link_map* map = nullptr;
  HMODULE module = dlinfo(handle, RTLD_DI_LINKMAP, &map) == 0 && map
                       ? reinterpret_cast<HMODULE>(map->l_addr)
                       : nullptr;
  dlclose(handle);
  return module;
}

HMODULE ModuleHandleOf(const void* address) {
  Dl_info info{};
  if (!dladdr(address, &info)) return nullptr;
  return static_cast<HMODULE>(info.dli_fbase);
}

std::string ModulePathOf(const void* address) {
  Dl_info info{};
  if (!dladdr(address, &info) || !info.dli_fname) return std::string();
  char resolved[PATH_MAX];
  // When realpath cannot resolve the name, the loader's own spelling of it is returned.
  return realpath(info.dli_fname, resolved) ? std::string(resolved) : std::string(info.dli_fname);
}

}  // namespace com
