// qzComponentServer.h - what every measurement component's server library registers beside its
// classes: the control's further keys, its type library and its mark in the measurement
// components' category, and the library's four entry points over them
#pragma once

#include <string>

#include "atllite/ccommodule.h"

namespace com {
struct TypeLibDecl;
}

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
// registers itself.
#define QZ_COMPONENT_VERSION_TEXTS(internalName)                                              \
  [[gnu::used]] const char kVersionTexts[] = "@(#)FileVersion 5.2\0"                          \
                                             "@(#)ProductVersion 5.2\0"                       \
                                             "@(#)InternalName " internalName "\0"            \
                                             "@(#)OLESelfRegister"

// Defines DllGetClassObject, DllCanUnloadNow, DllRegisterServer and DllUnregisterServer of a
// component library over its CComModule, its type library declaration and its control's class.
#define QZ_COMPONENT_SERVER_EXPORTS(module, typeLib, control)                                      \
  extern "C" HRESULT DllGetClassObject(REFCLSID clsid, REFIID iid, void** object) {                \
    return (module).GetClassObject(clsid, iid, object);                                            \
  }                                                                                                \
  extern "C" HRESULT DllCanUnloadNow() { return (module).CanUnloadNow(); }                         \
  extern "C" HRESULT DllRegisterServer() {                                                         \
    return NqzComponentServer::Register(module, reinterpret_cast<void*>(&DllGetClassObject), typeLib, \
                                        control);                                                  \
  }                                                                                                \
  extern "C" HRESULT DllUnregisterServer() { return NqzComponentServer::Unregister(module, typeLib, control); }
