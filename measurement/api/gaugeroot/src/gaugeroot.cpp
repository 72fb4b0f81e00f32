// gaugeroot.cpp - the measure-base class registration: the library registers the class with its
// own file as in-process server (it offers no class object), so that every measurement component
// finds the file and the message table it carries
#include "atllite/registrar.h"
#include "com/moduletables.h"
#include "com/server.h"

namespace {

constexpr char kMeasureBaseClsid[] = "{A210B3A4-0742-4D79-B840-71F6A7B0B138}";
constexpr char kClassName[] = "Tav Measure Base Class";

// CLSID itself stays; the class key is replaced whole when registering and removed whole when
// unregistering.
constexpr char kRegistryScript[] =
    "HKCR { NoRemove CLSID { ForceRemove %CLSID% = s '%ClassName%' { InprocServer32 = s '%MODULE%' } } }";

const StringTableEntry kMessages[] = {
    {0xE0120001, "General failure occurred in Eye opening measurement control %0\r\n"},
};

// The library's one registration object, made when the library is loaded: it registers the
// message table under the library's handle while the library is loaded.
class MeasureBaseModule {
 public:
  MeasureBaseModule() : module_(com::ModuleHandleOf(kMessages)) {
    com::RegisterMessageTable(module_, kMessages, sizeof kMessages / sizeof kMessages[0]);
  }
  ~MeasureBaseModule() { com::UnregisterModuleTables(module_); }
  MeasureBaseModule(const MeasureBaseModule&) = delete;
  MeasureBaseModule& operator=(const MeasureBaseModule&) = delete;

  // Registering answers E_FAIL when the registry refuses the script; unregistering never fails.
  HRESULT UpdateRegistry(bool registering) const {
    const std::map<std::string, std::string> replacements = {
        {"CLSID", kMeasureBaseClsid}, {"MODULE", com::ModulePathOf(kMessages)}, {"ClassName", kClassName}};
    if (!registering) {
      RegistrarUnregister(kRegistryScript, replacements);
      return S_OK;
    }
    return SUCCEEDED(RegistrarRegister(kRegistryScript, replacements)) ? S_OK : E_FAIL;
  }

 private:
  HMODULE module_;
};

const MeasureBaseModule measureBase;

}  // namespace

extern "C" HRESULT DllRegisterServer() { return measureBase.UpdateRegistry(true); }
extern "C" HRESULT DllUnregisterServer() { return measureBase.UpdateRegistry(false); }
