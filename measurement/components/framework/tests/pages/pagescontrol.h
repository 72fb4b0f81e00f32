// pagescontrol.h - a measurement control for the property pages' tests: the base interface with
// RedrawingEnabled, recording the drawing switches and the puts between them, and refusing or
// throwing on the puts a test asks it to
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "../control/measurecontrol.h"
#include "../control/runmodel.h"
#include "com/bstr.h"
#include "qzframework/qzDispatchProperties.h"
#include "qzframework/qzTavMeasSetupBaseImpl.h"

struct ITestPagesControl : ITavMeasureBase {
  static constexpr IID Iid() {
    return {0x7A3F2E10, 0x51C4, 0x4D8B, {0x9E, 0x02, 0x3B, 0x6C, 0x1D, 0x44, 0x90, 0x21}};
  }
  virtual HRESULT get_RedrawingEnabled(VARIANT_BOOL* enabled) = 0;
  virtual HRESULT put_RedrawingEnabled(VARIANT_BOOL enabled) = 0;
};

static const com::InterfaceDecl& TestPagesDeclaration() {
  static const com::InterfaceDecl declaration = [] {
    com::InterfaceDecl made{ITestPagesControl::Iid(), u"ITestPagesControl", TavMeasureBaseMembers()};
    qzdispatch::FlagProperty<&ITestPagesControl::get_RedrawingEnabled, &ITestPagesControl::put_RedrawingEnabled>(
        made.members, 15600, u"RedrawingEnabled");
    return made;
  }();
  return declaration;
}

inline constexpr CLSID kTestPagesControlClsid = {0x7A3F2E11, 0x51C4, 0x4D8B, {0x9E, 0x02, 0x3B, 0x6C, 0x1D, 0x44, 0x90, 0x22}};

class PagesControl
    : public CqzTavMeasurementWindowImpl<PagesControl, ITestPagesControl, &TestPagesDeclaration, &TestMeasureEventsIid>,
      public CComCoClass<PagesControl, &kTestPagesControlClsid> {
 public:
  IqzMeasRunModel& ControlModel() { return model; }
  CqzExportMgr* ControlExportMgr() { return nullptr; }
  static constexpr int kGraphItem = NqzTools::controltest::kGraphItem;
  static constexpr int kGridItem = NqzTools::controltest::kGridItem;
  winlite::DialogTemplate ControlTemplate() { return NqzTools::controltest::TestControlTemplate(); }
  std::u16string UserTypeName(DWORD) { return u"TestPages"; }
  CqzMeasModelBase* GraphModel() { return nullptr; }
  std::vector<CLSID> PropertyPages() { return propertyPages; }
  HRESULT SaveWebPage(const std::string&) override { return E_NOTIMPL; }
  const com::CoClassDecl& ClassDeclaration() const { return classDeclaration_; }
  void FireViewChange() {}
  void SendOnDataChange(DWORD) {}

  HRESULT get_RedrawingEnabled(VARIANT_BOOL* enabled) override {
    *enabled = redrawing ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
  }
  HRESULT put_RedrawingEnabled(VARIANT_BOOL enabled) override {
    redrawing = enabled != VARIANT_FALSE;
    calls.push_back(redrawing ? "redraw on" : "redraw off");
    return S_OK;
  }
  HRESULT put_StartDelay(double delay) override {
    calls.push_back("StartDelay " + std::to_string(delay));
    if (refuseDelay) return E_INVALIDARG;
    return CqzTavMeasurementWindowImpl::put_StartDelay(delay);
  }
  HRESULT put_MaxError(double errors) override {
    calls.push_back("MaxError " + std::to_string(errors));
    if (throwOnMaxError) throw std::runtime_error("refused");
    return CqzTavMeasurementWindowImpl::put_MaxError(errors);
  }
  HRESULT put_UseAnalyzerSettings(VARIANT_BOOL use) override {
    calls.push_back(std::string("UseAnalyzerSettings ") + (use ? "true" : "false"));
    return CqzTavMeasurementWindowImpl::put_UseAnalyzerSettings(use);
  }
  HRESULT GetLastMeasError(LONG* code, BSTR* description) override {
    *code = 0;
    *description = com::BstrFromUtf8(refusalText);
    return S_OK;
  }

  RunModel model;
  std::vector<CLSID> propertyPages;
  std::vector<std::string> calls;
  bool redrawing = true;
  bool refuseDelay = false;
  bool throwOnMaxError = false;
  std::string refusalText = "The start delay must lie between 0 and 100 seconds.";
  const com::CoClassDecl classDeclaration_{
      kTestPagesControlClsid,
      u"TestPages",
      TYPEFLAG_FCANCREATE | TYPEFLAG_FCONTROL,
      {{&TestPagesDeclaration(), IMPLTYPEFLAG_FDEFAULT},
       {&TestMeasureEventsDeclaration(), IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE}}};
};
