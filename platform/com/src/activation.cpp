// activation.cpp - apartments, loading in-process servers and creating their classes
#include "com/activation.h"

#include <dlfcn.h>

#include <map>
#include <mutex>
#include <string>

#include "builtinclasses.h"
#include "classesroot.h"
#include "com/bstr.h"
#include "eventlog/eventlog.h"

namespace {

struct ServerLibrary {
  void* handle = nullptr;
  DllGetClassObjectFunction getClassObject = nullptr;
  DllCanUnloadNowFunction canUnloadNow = nullptr;
};

// Loaded once per process and kept until CoFreeUnusedLibraries finds them unused.
std::mutex librariesMutex;
std::map<std::string, ServerLibrary>& Libraries() {
  static std::map<std::string, ServerLibrary> libraries;
  return libraries;
}

thread_local long apartmentCount = 0;

HRESULT LoadServer(const std::string& path, ServerLibrary& library) {
  std::lock_guard<std::mutex> lock(librariesMutex);
  auto found = Libraries().find(path);
  if (found != Libraries().end()) {
    library = found->second;
    return S_OK;
  }
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = dlerror();
    eventlog::WriteDebuggerOutput("CoGetClassObject: " + std::string(why ? why : path) + "\n");
    return CO_E_ERRORINDLL;
  }
  ServerLibrary loaded;
  loaded.handle = handle;
  loaded.getClassObject =
      reinterpret_cast<DllGetClassObjectFunction>(dlsym(handle, "DllGetClassObject"));
  loaded.canUnloadNow = reinterpret_cast<DllCanUnloadNowFunction>(dlsym(handle, "DllCanUnloadNow"));
  if (!loaded.getClassObject) {
    eventlog::WriteDebuggerOutput("CoGetClassObject: " + path + " has no DllGetClassObject\n");
    dlclose(handle);
    return CO_E_ERRORINDLL;
  }
  library = Libraries()[path] = loaded;
  return S_OK;
}

}  // namespace

HRESULT CoInitializeEx(void*, DWORD) { return apartmentCount++ == 0 ? S_OK : S_FALSE; }

void CoUninitialize() {
  if (apartmentCount > 0) --apartmentCount;
}

HRESULT CoGetClassObject(REFCLSID clsid, DWORD context, void*, REFIID iid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  if (apartmentCount == 0) return CO_E_NOTINITIALIZED;
  if ((context & (CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER)) == 0)
    return (context & CLSCTX_LOCAL_SERVER) ? REGDB_E_CLASSNOTREG : E_INVALIDARG;
  HRESULT builtIn = com::detail::GetBuiltInClassObject(clsid, iid, object);
  if (builtIn != REGDB_E_CLASSNOTREG) return builtIn;
  std::string path;
  if (!com::detail::ReadClassesText(com::detail::ClassKey(clsid) + "\\InprocServer32", "", path) ||
      path.empty())
    return REGDB_E_CLASSNOTREG;
  ServerLibrary library;
  HRESULT loaded = LoadServer(path, library);
  if (FAILED(loaded)) return loaded;
  return library.getClassObject(clsid, iid, object);
}

HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD context, REFIID iid,
                         void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  com::ComPtr<IClassFactory> factory;
  HRESULT result = CoGetClassObject(clsid, context, nullptr, IClassFactory::Iid(),
                                    factory.ReceiveVoid());
  if (FAILED(result)) return result;
  return factory->CreateInstance(outer, iid, object);
}

void CoFreeUnusedLibraries() {
  std::lock_guard<std::mutex> lock(librariesMutex);
  for (auto it = Libraries().begin(); it != Libraries().end();) {
    const ServerLibrary& library = it->second;
    if (library.canUnloadNow && library.canUnloadNow() == S_OK) {
      dlclose(library.handle);
      it = Libraries().erase(it);
    } else {
      ++it;
    }
  }
}

HRESULT CLSIDFromString(LPCOLESTR text, CLSID* clsid) {
  if (!text || !clsid) return E_INVALIDARG;
  return com::GuidFromString(com::Utf8FromUtf16(text), *clsid) ? S_OK : CO_E_CLASSSTRING;
}

int StringFromGUID2(REFGUID guid, LPOLESTR text, int size) {
  std::u16string wide = com::Utf16FromUtf8(com::GuidToString(guid));
  int needed = static_cast<int>(wide.size()) + 1;
  if (!text || size < needed) return 0;
  std::char_traits<OLECHAR>::copy(text, wide.c_str(), static_cast<std::size_t>(needed));
  return needed;
}

HRESULT CLSIDFromProgID(LPCOLESTR progId, CLSID* clsid) {
  if (!progId || !clsid) return E_INVALIDARG;
  std::string name = com::Utf8FromUtf16(progId);
  std::string text;
  if (name.empty() || name.find('\\') != std::string::npos ||
      !com::detail::ReadClassesText(name + "\\CLSID", "", text) ||
      !com::GuidFromString(text, *clsid))
    return CO_E_CLASSSTRING;
  return S_OK;
}

HRESULT ProgIDFromCLSID(REFCLSID clsid, LPOLESTR* progId) {
  if (!progId) return E_POINTER;
  *progId = nullptr;
  std::string text;
  if (!com::detail::ReadClassesText(com::detail::ClassKey(clsid) + "\\ProgID", "", text))
    return REGDB_E_CLASSNOTREG;
  return com::detail::AllocateOleText(text, progId);
}

HRESULT OleRegGetUserType(REFCLSID clsid, DWORD, LPOLESTR* userType) {
  if (!userType) return E_POINTER;
  *userType = nullptr;
  std::string text;
  if (!com::detail::ReadClassesText(com::detail::ClassKey(clsid), "", text))
    return REGDB_E_CLASSNOTREG;
  return com::detail::AllocateOleText(text, userType);
}

HRESULT OleRun(IUnknown* object) {
  if (!object) return E_INVALIDARG;
  com::ComPtr<IRunnableObject> runnable;
  if (FAILED(object->QueryInterface(IRunnableObject::Iid(), runnable.ReceiveVoid()))) return S_OK;
  return runnable->Run(nullptr);
}
