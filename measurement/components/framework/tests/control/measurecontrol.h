// measurecontrol.h - a measurement control over the control template for the framework's tests:
// the base interface alone over a model of the test's choice, with the template's window side
// (the test dialog of graph and grid when a container puts it in place)
#pragma once

#include <string>
#include <vector>

#include "com/typetable.h"
#include "controlwindow.h"
#include "qzframework/qzTavMeasurementWindowImpl.h"
#include "sinks.h"

// Internal linkage: a process-wide unique symbol would keep the test server library loaded.
static const com::InterfaceDecl& TestMeasureDeclaration() {
  static const com::InterfaceDecl declaration{ITavMeasureBase::Iid(), u"ITavMeasureBase", TavMeasureBaseMembers()};
  return declaration;
}
static const IID& TestMeasureEventsIid() { return kEventsIid; }
static const com::InterfaceDecl& TestMeasureEventsDeclaration() {
  static const com::InterfaceDecl declaration{kEventsIid, u"_ITestMeasureEvents", TavMeasureEventMembers()};
  return declaration;
}

// A control over Model (an IqzMeasRunModel) with the class id Clsid; a model with a proxy member
// fires the worker's events through the control's event proxy.
template <class Model, const CLSID* Clsid>
class MeasureControlOver
    : public CqzTavMeasurementWindowImpl<MeasureControlOver<Model, Clsid>, ITavMeasureBase, &TestMeasureDeclaration,
                                         &TestMeasureEventsIid>,
      public CComCoClass<MeasureControlOver<Model, Clsid>, Clsid> {
 public:
  MeasureControlOver() {
    if constexpr (requires { model.proxy; }) model.proxy = &this->GetEventProxy();
  }
  IqzMeasRunModel& ControlModel() { return model; }
  CqzExportMgr* ControlExportMgr() { return nullptr; }
  static constexpr int kGraphItem = NqzTools::controltest::kGraphItem;
  static constexpr int kGridItem = NqzTools::controltest::kGridItem;
  winlite::DialogTemplate ControlTemplate() { return NqzTools::controltest::TestControlTemplate(); }
  std::u16string UserTypeName(DWORD form) { return form == USERCLASSTYPE_SHORT ? u"TestMeasure" : u"Test Measure Control"; }
  // The model whose graph factory makes the graph window's graph (none: an empty graph window).
  CqzMeasModelBase* GraphModel() { return graphModel; }
  std::vector<CLSID> PropertyPages() { return propertyPages; }
  HRESULT SaveWebPage(const std::string&) override { return E_NOTIMPL; }
  const com::CoClassDecl& ClassDeclaration() const { return classDeclaration_; }
  void FireViewChange() { ++viewChanges; }
  void SendOnDataChange(DWORD) { ++dataChanges; }

  Model model;
  CqzMeasModelBase* graphModel = nullptr;
  std::vector<CLSID> propertyPages;
  int viewChanges = 0;
  int dataChanges = 0;

 private:
  const com::CoClassDecl classDeclaration_{
      *Clsid,
      u"TestMeasure",
      TYPEFLAG_FCANCREATE | TYPEFLAG_FCONTROL,
      {{&TestMeasureDeclaration(), IMPLTYPEFLAG_FDEFAULT},
       {&TestMeasureEventsDeclaration(), IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE}}};
};
