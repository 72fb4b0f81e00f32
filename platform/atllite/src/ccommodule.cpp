// ccommodule.cpp - the class factories and the registration of a server library's object map
#include "atllite/ccommodule.h"

#include <map>
#include <new>
#include <string>

#include "atllite/registrar.h"

namespace {

// Makes objects of one map entry.
class MapFactory : public com::ModuleClassFactory {
 public:
  MapFactory(com::ServerModule& module, const ComObjectMapEntry& entry) : ModuleClassFactory(module), entry_(entry) {}
  HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** object) override {
    return entry_.create(Module(), outer, iid, object);
  }

 private:
  // A copy of the map entry, so the factory does not refer back into the map.
  ComObjectMapEntry entry_;
};

// The names a class's script may use between percent signs; any other name makes the script fail
// to expand.
std::map<std::string, std::string> Replacements(const ComObjectMapEntry& entry, const std::string& path) {
  return {{"MODULE", path}, {"CLSID", com::GuidToString(entry.registration.clsid)}};
}

}  // namespace

HRESULT CComModule::GetClassObject(REFCLSID clsid, REFIID iid, void** object) {
  // The out pointer is nulled before the search, so a caller sees null when no entry has the class
  // id.
  if (!object) return E_POINTER;
  *object = nullptr;
  for (const ComObjectMapEntry& entry : map_) {
    if (!(entry.registration.clsid == clsid)) continue;
    auto* factory = new (std::nothrow) MapFactory(*this, entry);
    if (!factory) return E_OUTOFMEMORY;
    const HRESULT result = factory->QueryInterface(iid, object);
    // Drops the reference from creation. After a successful query the caller's reference keeps the
    // factory alive; after a failed one this destroys it.
    factory->Release();
    return result;
  }
  return CLASS_E_CLASSNOTAVAILABLE;
}

// Registers each class first and then its script, if it has one. The first failure ends the loop,
// and what earlier entries wrote stays.
HRESULT CComModule::RegisterServer(const void* addressInLibrary) {
  const std::string path = com::ModulePathOf(addressInLibrary);
  for (const ComObjectMapEntry& entry : map_) {
    HRESULT result = com::RegisterServerClass(entry.registration, path);
    if (SUCCEEDED(result) && entry.script) result = RegistrarRegister(entry.script, Replacements(entry, path));
    if (FAILED(result)) return result;
  }
  return S_OK;
}

// Undoes each entry in the opposite order, script before class. A failure does not stop the loop:
// the remaining entries are still removed and the last failure is returned.
HRESULT CComModule::UnregisterServer() {
  HRESULT result = S_OK;
  for (const ComObjectMapEntry& entry : map_) {
    // The MODULE name has to be supplied here too, because the whole script is expanded before any
    // key is removed.
    HRESULT removed = entry.script ? RegistrarUnregister(entry.script, Replacements(entry, "")) : S_OK;
    if (FAILED(removed)) result = removed;
    removed = com::UnregisterServerClass(entry.registration);
    if (FAILED(removed)) result = removed;
  }
  return result;
}
