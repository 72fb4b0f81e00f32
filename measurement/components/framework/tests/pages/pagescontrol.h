// pagescontrol.h - a measurement control for the property pages' tests: the base interface with
// export settings of its own, recording the drawing switches and the puts between them, and
// refusing or throwing on the puts a test asks it to
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "../control/measurecontrol.h"
#include "../control/runmodel.h"
#include "com/bstr.h"
#include "qzframework/qzExportMgr.h"
#include "qzframework/control/qzTavMeasSetupBaseImpl.h"
#include "winlite/pointer.h"

struct ITestPagesControl : ITavMeasureBase {
  static constexpr IID Iid() {
    return {0x7A3F2E10, 0x51C4, 0x4D8B, {0x9E, 0x02, 0x3B, 0x6C, 0x1D, 0x44, 0x90, 0x21}};
  }
};

static const com::InterfaceDecl& TestPagesDeclaration() {
  static const com::InterfaceDecl declaration{ITestPagesControl::Iid(), u"ITestPagesControl", TavMeasureBaseMembers()};
  return declaration;
}

inline constexpr CLSID kTestPagesControlClsid = {0x7A3F2E11, 0x51C4, 0x4D8B, {0x9E, 0x02, 0x3B, 0x6C, 0x1D, 0x44, 0x90, 0x22}};

// Over Model (an IqzMeasRunModel); a model with a proxy member fires the worker's events through
// the control's event proxy.
template <class Model>
class PagesControlOver
    : public CqzTavMeasurementWindowImpl<PagesControlOver<Model>, ITestPagesControl, &TestPagesDeclaration,
                                         &TestMeasureEventsIid>,
      public CComCoClass<PagesControlOver<Model>, &kTestPagesControlClsid> {
  using Base = CqzTavMeasurementWindowImpl<PagesControlOver<Model>, ITestPagesControl, &TestPagesDeclaration,
                                           &TestMeasureEventsIid>;

 public:
  PagesControlOver() {
    if constexpr (requires { model.proxy; }) model.proxy = &this->GetEventProxy();
  }
  IqzMeasRunModel& ControlModel() { return model; }
  CqzExportMgr* ControlExportMgr() { return &exportSettings; }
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

  // The template's drawing switch, recorded.
  HRESULT put_RedrawingEnabled(VARIANT_BOOL enabled) override {
    calls.push_back(enabled == VARIANT_TRUE ? "redraw on" : "redraw off");
    return Base::put_RedrawingEnabled(enabled);
  }
  bool Redrawing() {
    VARIANT_BOOL enabled = VARIANT_FALSE;
    return SUCCEEDED(Base::get_RedrawingEnabled(&enabled)) && enabled == VARIANT_TRUE;
  }
  HRESULT put_StartDelay(double delay) override {
    calls.push_back("StartDelay " + std::to_string(delay));
    if (refuseDelay) return E_INVALIDARG;
    return Base::put_StartDelay(delay);
  }
  HRESULT put_MaxError(double errors) override {
    calls.push_back("MaxError " + std::to_string(errors));
    cursorAtMaxError = winlite::CursorShape(winlite::GetCursor());
    if constexpr (requires { model.updateLocks; }) locksAtMaxError = model.updateLocks;
    if (throwOnMaxError) throw std::runtime_error("refused");
    return Base::put_MaxError(errors);
  }
  HRESULT put_UseAnalyzerSettings(VARIANT_BOOL use) override {
    calls.push_back(std::string("UseAnalyzerSettings ") + (use ? "true" : "false"));
    return Base::put_UseAnalyzerSettings(use);
  }
  HRESULT CreateMeasurement(BSTR server, BSTR port, BSTR analyzer, BSTR generator, BSTR delaySystem,
                            double delay) override {
    calls.push_back("CreateMeasurement " + com::Utf8FromBstr(server) + " " + com::Utf8FromBstr(port) + " " +
                    com::Utf8FromBstr(analyzer) + " " + com::Utf8FromBstr(generator));
    if (refuseCreate) return E_FAIL;
    return Base::CreateMeasurement(server, port, analyzer, generator, delaySystem, delay);
  }
  // The export settings through the control template's export support object.
  HRESULT put_ExportFileName(BSTR name) override {
    calls.push_back("ExportFileName " + com::Utf8FromBstr(name));
    return Base::put_ExportFileName(name);
  }
  HRESULT SetTermInvolved(SHORT port, SHORT terminal, VARIANT_BOOL involved) override {
    calls.push_back("SetTermInvolved " + std::to_string(port) + " " + std::to_string(terminal) +
                    (involved ? " true" : " false"));
    if (refuseTermInvolved) return E_FAIL;
    return Base::SetTermInvolved(port, terminal, involved);
  }
  HRESULT GetTermInvolved(SHORT port, SHORT terminal, VARIANT_BOOL* involved) override {
    if (unreadableTerminal) return E_FAIL;
    return Base::GetTermInvolved(port, terminal, involved);
  }
  // Recorded; a refusal leaves the model's last error as the thread's error information.
  HRESULT MeasureWinHelp(LONG, BSTR helpPath, LONG command, LONG data) override {
    calls.push_back("MeasureWinHelp '" + com::Utf8FromBstr(helpPath) + "' " + std::to_string(command) + " " +
                    std::to_string(data));
    if (!refuseHelp) return S_OK;
    model.SetLastError(E_FAIL, "Unable to invoke HTML help");
    return QzReportLastError(model);
  }
  HRESULT GetLastMeasError(LONG* code, BSTR* description) override {
    *code = 0;
    *description = com::BstrFromUtf8(refusalText);
    return S_OK;
  }

  Model model;
  CqzExportMgr exportSettings;
  std::vector<CLSID> propertyPages;
  std::vector<std::string> calls;
  bool refuseDelay = false;
  bool throwOnMaxError = false;
  bool refuseCreate = false;
  bool unreadableTerminal = false;
  bool refuseTermInvolved = false;
  bool refuseHelp = false;
  // The cursor's shape while MaxError was last put.
  int cursorAtMaxError = -1;
  // The levels of the model's update lock while MaxError was last put.
  int locksAtMaxError = -1;
  std::string refusalText = "The start delay must lie between 0 and 100 seconds.";
  const com::CoClassDecl classDeclaration_{
      kTestPagesControlClsid,
      u"TestPages",
      TYPEFLAG_FCANCREATE | TYPEFLAG_FCONTROL,
      {{&TestPagesDeclaration(), IMPLTYPEFLAG_FDEFAULT},
       {&TestMeasureEventsDeclaration(), IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE}}};
};

using PagesControl = PagesControlOver<RunModel>;
