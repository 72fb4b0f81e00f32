// pagescontrol.h - a measurement control for the property pages' tests: the base interface with
// the export settings, recording the drawing switches and the puts between them, and refusing or
// throwing on the puts a test asks it to
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "../control/measurecontrol.h"
#include "../control/runmodel.h"
#include "com/bstr.h"
#include "qzframework/control/qzTavMeasExportBaseImpl.h"
#include "qzframework/qzDispatchProperties.h"
#include "qzframework/qzExportMgr.h"
#include "qzframework/qzTavMeasSetupBaseImpl.h"
#include "winlite/pointer.h"

struct ITestPagesControl : ITavMeasureBase {
  static constexpr IID Iid() {
    return {0x7A3F2E10, 0x51C4, 0x4D8B, {0x9E, 0x02, 0x3B, 0x6C, 0x1D, 0x44, 0x90, 0x21}};
  }
  virtual HRESULT get_ExportFileName(BSTR* name) = 0;
  virtual HRESULT put_ExportFileName(BSTR name) = 0;
  virtual HRESULT get_ExportToClipboard(VARIANT_BOOL* flag) = 0;
  virtual HRESULT put_ExportToClipboard(VARIANT_BOOL flag) = 0;
  virtual HRESULT get_ExportLocale(BSTR* locale) = 0;
  virtual HRESULT put_ExportLocale(BSTR locale) = 0;
  virtual HRESULT get_ExportDelimiter(BSTR* delimiter) = 0;
  virtual HRESULT put_ExportDelimiter(BSTR delimiter) = 0;
  virtual HRESULT get_ExportDataType(LONG* type) = 0;
  virtual HRESULT put_ExportDataType(LONG type) = 0;
  virtual HRESULT get_ExportUseAll1s0s(VARIANT_BOOL* flag) = 0;
  virtual HRESULT put_ExportUseAll1s0s(VARIANT_BOOL flag) = 0;
  virtual HRESULT get_ExportUse1s(VARIANT_BOOL* flag) = 0;
  virtual HRESULT put_ExportUse1s(VARIANT_BOOL flag) = 0;
  virtual HRESULT get_ExportUse0s(VARIANT_BOOL* flag) = 0;
  virtual HRESULT put_ExportUse0s(VARIANT_BOOL flag) = 0;
  virtual HRESULT get_ExportUseExtrapolatedFlag(VARIANT_BOOL* flag) = 0;
  virtual HRESULT put_ExportUseExtrapolatedFlag(VARIANT_BOOL flag) = 0;
};

static const com::InterfaceDecl& TestPagesDeclaration() {
  static const com::InterfaceDecl declaration = [] {
    com::InterfaceDecl made{ITestPagesControl::Iid(), u"ITestPagesControl", TavMeasureBaseMembers()};
    using I = ITestPagesControl;
    qzdispatch::Property<&I::get_ExportFileName, &I::put_ExportFileName>(made.members, 15500, u"ExportFileName");
    qzdispatch::FlagProperty<&I::get_ExportToClipboard, &I::put_ExportToClipboard>(made.members, 15501,
                                                                                  u"ExportToClipboard");
    qzdispatch::Property<&I::get_ExportLocale, &I::put_ExportLocale>(made.members, 15502, u"ExportLocale");
    qzdispatch::Property<&I::get_ExportDelimiter, &I::put_ExportDelimiter>(made.members, 15503, u"ExportDelimiter");
    qzdispatch::Property<&I::get_ExportDataType, &I::put_ExportDataType>(made.members, 15504, u"ExportDataType");
    qzdispatch::FlagProperty<&I::get_ExportUseAll1s0s, &I::put_ExportUseAll1s0s>(made.members, 15505,
                                                                                u"ExportUseAll1s0s");
    qzdispatch::FlagProperty<&I::get_ExportUse1s, &I::put_ExportUse1s>(made.members, 15506, u"ExportUse1s");
    qzdispatch::FlagProperty<&I::get_ExportUse0s, &I::put_ExportUse0s>(made.members, 15507, u"ExportUse0s");
    qzdispatch::FlagProperty<&I::get_ExportUseExtrapolatedFlag, &I::put_ExportUseExtrapolatedFlag>(
        made.members, 15508, u"ExportUseExtrapolatedFlag");
    return made;
  }();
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
    exportSupport.SetModel(this);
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
  // The export settings through the framework's export support object.
  HRESULT get_ExportFileName(BSTR* name) override { return exportSupport.get_ExportFileName(name); }
  HRESULT put_ExportFileName(BSTR name) override {
    calls.push_back("ExportFileName " + com::Utf8FromBstr(name));
    return exportSupport.put_ExportFileName(name);
  }
  HRESULT get_ExportToClipboard(VARIANT_BOOL* flag) override { return exportSupport.get_ExportToClipboard(flag); }
  HRESULT put_ExportToClipboard(VARIANT_BOOL flag) override { return exportSupport.put_ExportToClipboard(flag); }
  HRESULT get_ExportLocale(BSTR* locale) override { return exportSupport.get_ExportLocale(locale); }
  HRESULT put_ExportLocale(BSTR locale) override { return exportSupport.put_ExportLocale(locale); }
  HRESULT get_ExportDelimiter(BSTR* delimiter) override { return exportSupport.get_ExportDelimiter(delimiter); }
  HRESULT put_ExportDelimiter(BSTR delimiter) override { return exportSupport.put_ExportDelimiter(delimiter); }
  HRESULT get_ExportDataType(LONG* type) override { return exportSupport.get_ExportDataType(type); }
  HRESULT put_ExportDataType(LONG type) override { return exportSupport.put_ExportDataType(type); }
  HRESULT get_ExportUseAll1s0s(VARIANT_BOOL* flag) override { return exportSupport.get_ExportUseAll1s0s(flag); }
  HRESULT put_ExportUseAll1s0s(VARIANT_BOOL flag) override { return exportSupport.put_ExportUseAll1s0s(flag); }
  HRESULT get_ExportUse1s(VARIANT_BOOL* flag) override { return exportSupport.get_ExportUse1s(flag); }
  HRESULT put_ExportUse1s(VARIANT_BOOL flag) override { return exportSupport.put_ExportUse1s(flag); }
  HRESULT get_ExportUse0s(VARIANT_BOOL* flag) override { return exportSupport.get_ExportUse0s(flag); }
  HRESULT put_ExportUse0s(VARIANT_BOOL flag) override { return exportSupport.put_ExportUse0s(flag); }
  HRESULT get_ExportUseExtrapolatedFlag(VARIANT_BOOL* flag) override {
    return exportSupport.get_ExportUseExtrapolatedFlag(flag);
  }
  HRESULT put_ExportUseExtrapolatedFlag(VARIANT_BOOL flag) override {
    return exportSupport.put_ExportUseExtrapolatedFlag(flag);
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
  CqzTavMeasExportBaseImpl exportSupport;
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
