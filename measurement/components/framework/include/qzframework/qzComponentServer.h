// qzComponentServer.h - what every measurement component's server library registers beside its
// classes: the control's further keys, its type library and its mark in the measurement
// components' category, the library made from the names the control's definition gives, and the
// library's four entry points over them
#pragma once

#include <string>

#include "atllite/ccommodule.h"
#include "com/bstr.h"
#include "com/typelib.h"

class IqzGLDrawGraphSupportFactory;

namespace NqzComponentServer {

// The registrar script of a control's keys beyond its class, server and ProgID: the
// version-independent ProgID (progId without its version) with CurVer, the control marks, toolbox
// bitmap 102, the status bits of an inside-out control, the type library's id (as given) and
// version 1.0.
std::string ControlScript(const std::string& progId, const std::string& description, const std::string& typeLibId);

// The registrar script of a property page's keys beyond its class and server: both ProgIDs (the
// version-independent one with CurVer) and the Programmable mark; the class key names no ProgID.
std::string PageScript(const std::string& progId, const std::string& description);

// A page's ProgID ("<prefix>.<coclass>.1") with its text ("<coclass> Class") and its script.
struct PageNames {
  PageNames(const std::string& prefix, const std::string& coclass)
      : progId(prefix + "." + coclass + ".1"), text(coclass + " Class"), script(PageScript(progId, text)) {}
  std::string progId, text, script;
};

// The object map's entry of a page under its names (which must outlive the module); its ProgIDs
// come from its script alone.
template <class Page>
ComObjectMapEntry PageEntry(const PageNames& names) {
  return ObjectEntry<Page>("", names.text.c_str(), "Apartment", names.script.c_str());
}

// The names of a component's control and of its six pages, whose classes are named
// "<pageStem>PropPage<page>": the System page under "Rodizer", the others under "qzMeasure".
struct ComponentNames {
  ComponentNames(const std::string& progId, const std::string& description, const std::string& typeLibId,
                 const std::string& pageStem);
  std::string progId, description, script;
  PageNames system, outputs, parameters, passFail, view, connect;
};

// The object map of a control and its pages, in the order System, Outputs, Parameters,
// Pass/Fail, View, Connect, under names that must outlive the module.
template <class Control, class System, class Outputs, class Parameters, class PassFail, class View, class Connect>
CComModule ComponentModule(const ComponentNames& names) {
  return CComModule{
      ObjectEntry<Control>(names.progId.c_str(), names.description.c_str(), "Apartment", names.script.c_str()),
      PageEntry<System>(names.system),     PageEntry<Outputs>(names.outputs),   PageEntry<Parameters>(names.parameters),
      PageEntry<PassFail>(names.passFail), PageEntry<View>(names.view),         PageEntry<Connect>(names.connect)};
}

// A component's server library: the control and its pages (as for ComponentModule) under the
// names the control's definition gives it (kProgId, kFullTypeName, kTypeLibraryText and
// kPageStem), and the type library that declares the control's interface (kTypeLibrary,
// kTypeLibraryName) or the one given, which must outlive the library. Made when the library is
// loaded, it gives the component's model the factory its controls draw their graphs with.
//   ComponentLibrary<CqzMeasureBer, CqzBerPropPageSystem, ...> library(
//       &CqzBERMeasModel::SetGraphFactory, &CqzBERDrawGraphFactory::Instance());
//   QZ_COMPONENT_SERVER_EXPORTS(library)
template <class Control, class System, class Outputs, class Parameters, class PassFail, class View, class Connect>
class ComponentLibrary {
 public:
  using SetGraphFactory = void (*)(IqzGLDrawGraphSupportFactory*);

  ComponentLibrary(SetGraphFactory setGraphFactory, IqzGLDrawGraphSupportFactory* graphFactory,
                   const com::TypeLibDecl& typeLib = InterfaceTypeLibrary())
      : names_(Control::kProgId, com::Utf8FromUtf16(Control::kFullTypeName), Control::kTypeLibraryText,
               Control::kPageStem),
        module_(ComponentModule<Control, System, Outputs, Parameters, PassFail, View, Connect>(names_)),
        typeLib_(typeLib) {
    setGraphFactory(graphFactory);
  }

  CComModule& Module() { return module_; }
  const com::TypeLibDecl& TypeLibrary() const { return typeLib_; }
  static const CLSID& ControlClass() { return Control::GetObjectCLSID(); }

 private:
  static const com::TypeLibDecl& InterfaceTypeLibrary() {
    static const com::TypeLibDecl declaration{
        Control::kTypeLibrary, 1, 0, Control::kTypeLibraryName, {&Control::InterfaceDeclaration()}};
    return declaration;
  }

  const ComponentNames names_;
  CComModule module_;
  const com::TypeLibDecl& typeLib_;
};

// The module's classes, the type library under the library's path, the category
// "Tav Measurement Components" and the control in it; the first failure is returned (the classes
// and the type library stay then). COM is initialised on a thread without it.
HRESULT Register(CComModule& module, const void* addressInLibrary, const com::TypeLibDecl& typeLib,
                 const CLSID& control);
// The classes, the type library and the control's category entry go; the category stays, the
// other components share it. Always S_OK.
HRESULT Unregister(CComModule& module, const com::TypeLibDecl& typeLib, const CLSID& control);

}  // namespace NqzComponentServer

// The library's version texts, each "@(#)<key> <value>", kept in the module file for whoever
// reads it (the export's header names its product version); the last marks a server that
// registers itself. moreTexts: further texts of the same form, each ended by "\0".
#define QZ_COMPONENT_VERSION_TEXTS_WITH(internalName, moreTexts)                              \
  [[gnu::used]] const char kVersionTexts[] = "@(#)FileVersion 5.2\0"                          \
                                             "@(#)ProductVersion 5.2\0"                       \
                                             "@(#)InternalName " internalName "\0" moreTexts  \
                                             "@(#)OLESelfRegister"
#define QZ_COMPONENT_VERSION_TEXTS(internalName) QZ_COMPONENT_VERSION_TEXTS_WITH(internalName, "")

// Defines DllGetClassObject, DllCanUnloadNow, DllRegisterServer and DllUnregisterServer of a
// component library over its ComponentLibrary.
#define QZ_COMPONENT_SERVER_EXPORTS(library)                                                             \
  extern "C" HRESULT DllGetClassObject(REFCLSID clsid, REFIID iid, void** object) {                      \
    return (library).Module().GetClassObject(clsid, iid, object);                                        \
  }                                                                                                      \
  extern "C" HRESULT DllCanUnloadNow() { return (library).Module().CanUnloadNow(); }                     \
  extern "C" HRESULT DllRegisterServer() {                                                               \
    return NqzComponentServer::Register((library).Module(), reinterpret_cast<void*>(&DllGetClassObject), \
                                        (library).TypeLibrary(), (library).ControlClass());              \
  }                                                                                                      \
  extern "C" HRESULT DllUnregisterServer() {                                                             \
    return NqzComponentServer::Unregister((library).Module(), (library).TypeLibrary(),                   \
                                          (library).ControlClass());                                     \
  }
