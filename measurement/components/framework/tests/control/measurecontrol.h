// measurecontrol.h - a measurement control over the control template for the framework's tests:
// the base interface alone over a model of the test's choice, and what the control's window side
// will answer (error reports, change notices, the redraw lock) answered here without a window
#pragma once

#include <string>

#include "com/typetable.h"
#include "qzframework/qzTavMeasurementBaseImpl.h"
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
    : public CqzTavMeasurementBaseImpl<MeasureControlOver<Model, Clsid>, ITavMeasureBase, &TestMeasureDeclaration,
                                       &TestMeasureEventsIid>,
      public CComCoClass<MeasureControlOver<Model, Clsid>, Clsid> {
 public:
  MeasureControlOver() {
    if constexpr (requires { model.proxy; }) model.proxy = &this->GetEventProxy();
  }
  IqzMeasRunModel& ControlModel() { return model; }
  CqzExportMgr* ControlExportMgr() { return nullptr; }
  void SetModelFlag(bool lock) override { redrawLocks += lock ? 1 : -1; }
  HRESULT ReportLastError() override { return QzReportLastError(model); }
  void SetViewValue(DISPID dispid) override {
    if (model.AreEventsFrozen()) return;
    this->GetEventSupport()->FireOnChanged(dispid);
    FireViewChange();
    SendOnDataChange(0);
  }
  HRESULT SaveWebPage(const std::string&) override { return E_NOTIMPL; }
  const com::CoClassDecl& ClassDeclaration() const { return classDeclaration_; }
  void FireViewChange() { ++viewChanges; }
  void SendOnDataChange(DWORD) { ++dataChanges; }

  Model model;
  int redrawLocks = 0;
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
