// qzTavMeasurementBaseImpl.h - the windowless part of a measurement control: its dual interface
// answered through its support objects (the export members included), the custom companion, error
// information, the connection points of its events and property notices, its properties by DISPID,
// and the run worker it owns
#pragma once

#include <cstdint>
#include <string>

#include "atllite/ccomobject.h"
#include "atllite/idispatchimpl.h"
#include "com/bstr.h"
#include "com/connection.h"
#include "com/errorinfo.h"
#include "com/typetable.h"
#include "qzframework/control/qzTavMeasExportBaseImpl.h"
#include "qzframework/control/qzTavMeasMiscBaseImpl.h"
#include "qzframework/qzMeasControl.h"
#include "qzframework/qzMeasRunModel.h"
#include "qzframework/qzMeasSetupBase.h"
#include "qzframework/control/qzTavMeasControlBaseImpl.h"
#include "qzframework/control/qzTavMeasDataBaseImpl.h"
#include "qzframework/control/qzTavMeasEditBaseImpl.h"
#include "qzframework/qzTavMeasEventBaseSupport.h"
#include "qzframework/control/qzTavMeasPropertyBrowsingBaseImpl.h"
#include "qzframework/control/qzTavMeasSetupBaseImpl.h"
#include "qzframework/qzTavMeasureBase.h"

// The model's last error as COM error information of ITavMeasureBase; its code.
HRESULT QzReportLastError(IqzErrorSupport& errors);

// The support classes behind a control's setup and export members. A component whose control
// answers some of those members otherwise specialises it for its control class, before the class.
template <class T>
struct QzControlSupports {
  using Setup = CqzTavMeasSetupBaseImpl;
  using Export = CqzTavMeasExportBaseImpl;
};

// T is the control class (also a CComCoClass); Interface its dual interface, ITavMeasureBase or
// one built on it, described by Declaration; EventIid the id of its event interface. T gives
// ControlModel() → IqzMeasRunModel& and ControlExportMgr() → CqzExportMgr*, and answers what needs the
// control's window: SetModelFlag, ReportLastError, SetViewValue, SaveWebPage, FireViewChange and
// SendOnDataChange; it may declare its class for IProvideClassInfo. Worker is the run worker's
// class.
//
//   class CqzMeasureEyeOpening
//       : public CqzTavMeasurementBaseImpl<CqzMeasureEyeOpening, IqzMeasureEyeOpening, &EyeDeclaration, &EyeEventsIid>,
//         public CComCoClass<CqzMeasureEyeOpening, &CLSID_QzMeasureEyeOpening> { ... };
template <class T, class Interface, const com::InterfaceDecl& (*Declaration)(), const IID& (*EventIid)(),
          class Worker = CqzMeasControlThreadBase>
class CqzTavMeasurementBaseImpl : public CComObjectRootEx<CComSingleThreadModel>,
                                  public IDispatchImpl<Interface, Declaration>,
                                  public ITavMeasureBaseCustom,
                                  public ISupportErrorInfo,
                                  public IConnectionPointContainer,
                                  public IProvideClassInfo,
                                  public IqzPropertyAccess,
                                  public IPerPropertyBrowsing,
                                  public CqzTavMeasEventBaseSupportImpl<T, IqzTavMeasurementBaseSupport> {
 public:
  using ComMap = ComInterfaceMap<ComMapEntry<Interface>, ComMapEntry<IDispatch, Interface>,
                                 ComMapEntry<ITavMeasureBase, Interface>, ComMapEntry<ITavMeasureBaseCustom>,
                                 ComMapEntry<ISupportErrorInfo>, ComMapEntry<IConnectionPointContainer>,
                                 ComMapEntry<IProvideClassInfo>, ComMapEntry<IPerPropertyBrowsing>>;

  CqzTavMeasurementBaseImpl() {
    IqzTavMeasurementBaseSupport* self = this;
    controlSupport_.SetModel(self);
    dataSupport_.SetModel(self);
    editSupport_.SetModel(self);
    setupSupport_.SetModel(self);
    browsingSupport_.SetModel(self);
    miscSupport_.SetModel(self);
    exportSupport_.SetModel(self);
    events_.Attach(new com::ConnectionPoint(*this, EventIid()));
    propertyNotify_.Attach(new com::ConnectionPoint(*this, IPropertyNotifySink::Iid()));
    proxy_.SetConnectionPoint(events_.Get());
  }
  ~CqzTavMeasurementBaseImpl() override { worker_.StopThread(true); }
  // The worker stops before the control's model goes; a control's own FinalRelease calls this.
  void FinalRelease() { worker_.StopThread(true); }
  CqzTavMeasurementBaseImpl(const CqzTavMeasurementBaseImpl&) = delete;
  CqzTavMeasurementBaseImpl& operator=(const CqzTavMeasurementBaseImpl&) = delete;

  // The support objects, for the component's own members.
  CqzTavMeasControlBaseImpl& GetControlSupport() { return controlSupport_; }
  CqzTavMeasDataBaseImpl& GetDataSupport() { return dataSupport_; }
  CqzTavMeasEditBaseImpl& GetEditSupport() { return editSupport_; }
  CqzTavMeasSetupBaseImpl& GetSetupSupport() { return setupSupport_; }
  // A control with a component model hands it in (its silent flag, colours, logger and help id).
  CqzTavMeasMiscBaseImpl& GetMiscSupport() { return miscSupport_; }
  // A control with a component model hands it in (the export text is its data manager's).
  CqzTavMeasExportBaseImpl& GetExportSupport() { return exportSupport_; }

  // What the event support needs of the control.
  const com::ConnectionPoint* FindPoint(const IID& iid) const {
    if (iid == events_->Interface()) return events_.Get();
    if (iid == propertyNotify_->Interface()) return propertyNotify_.Get();
    return nullptr;
  }
  CqzMeasEventProxy& GetEventProxy() { return proxy_; }
  bool GetRequiresSave() { return dirty_; }
  void SetRequiresSave(bool dirty) { dirty_ = dirty; }

  // Support services.
  CLSID GetClsid() override { return T::GetObjectCLSID(); }
  IDispatch* GetDispatch() override { return static_cast<Interface*>(this); }
  CqzExportMgr* GetExportMgr() override { return Derived().ControlExportMgr(); }
  IqzMeasRunModel* GetLinkedModel() override { return &Derived().ControlModel(); }
  IqzMeasRunModel* GetModel() override { return &Derived().ControlModel(); }
  CqzMeasControlThreadBase* GetRunWorker() override {
    worker_.SetModel(GetModel());
    return &worker_;
  }
  Worker& RunWorker() {
    GetRunWorker();
    return worker_;
  }

  // ISupportErrorInfo: the base interface's calls leave error information.
  HRESULT InterfaceSupportsErrorInfo(REFIID iid) override { return iid == ITavMeasureBase::Iid() ? S_OK : S_FALSE; }

  // IConnectionPointContainer: the event interface and the property notices.
  HRESULT EnumConnectionPoints(IEnumConnectionPoints**) override { return E_NOTIMPL; }
  HRESULT FindConnectionPoint(REFIID iid, IConnectionPoint** point) override {
    if (point == nullptr) return E_POINTER;
    const com::ConnectionPoint* found = FindPoint(iid);
    *point = const_cast<com::ConnectionPoint*>(found);
    if (found == nullptr) return CONNECT_E_NOCONNECTION;
    (*point)->AddRef();
    return S_OK;
  }

  // IProvideClassInfo: the class's type information when T declares its class
  // (ClassDeclaration() → com::CoClassDecl), else TYPE_E_ELEMENTNOTFOUND.
  HRESULT GetClassInfo(ITypeInfo** info) override {
    if (info == nullptr) return E_POINTER;
    *info = nullptr;
    if constexpr (requires(T& control) { control.ClassDeclaration(); })
      return com::CreateCoClassTypeInfo(Derived().ClassDeclaration(), info);
    else
      return TYPE_E_ELEMENTNOTFOUND;
  }

  // IPerPropertyBrowsing through the browsing support object; no property maps to a page.
  HRESULT GetDisplayString(DISPID dispid, BSTR* text) override {
    return browsingSupport_.GetDisplayString(dispid, text);
  }
  HRESULT MapPropertyToPage(DISPID, CLSID*) override { return E_NOTIMPL; }
  HRESULT GetPredefinedStrings(DISPID dispid, CALPOLESTR* strings, CADWORD* cookies) override {
    return browsingSupport_.GetPredefinedStrings(dispid, strings, cookies);
  }
  HRESULT GetPredefinedValue(DISPID dispid, DWORD cookie, VARIANT* value) override {
    return browsingSupport_.GetPredefinedValue(dispid, cookie, value);
  }

  // IqzPropertyAccess: a property by DISPID through the control's own dispatch interface; a
  // failure that left no error of its own becomes the model's last error.
  HRESULT GetProperty(std::int32_t dispid, VARIANT* value) override {
    DISPPARAMS none{nullptr, nullptr, 0, 0};
    return Recorded(this->Invoke(dispid, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, value, nullptr, nullptr), dispid);
  }
  HRESULT PutProperty(std::int32_t dispid, const VARIANT& value) override {
    VARIANT argument = value;
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS params{&argument, &named, 1, 1};
    return Recorded(this->Invoke(dispid, IID_NULL, 0, DISPATCH_PROPERTYPUT, &params, nullptr, nullptr, nullptr),
                    dispid);
  }

  // ITavMeasureBase: each member is the support object's operation of the same name.
  HRESULT Run() override { return controlSupport_.Run(); }
  HRESULT SynchronousRun() override { return controlSupport_.SynchronousRun(); }
  HRESULT Download() override { return controlSupport_.Download(); }
  HRESULT Stop() override { return controlSupport_.Stop(); }
  HRESULT get_MeasState(BSTR* state) override { return controlSupport_.get_MeasState(state); }
  HRESULT CreateMeasurement(BSTR server, BSTR port, BSTR analyzerSystem, BSTR generatorSystem, BSTR delaySystem,
                            double delay) override {
    return setupSupport_.CreateMeasurement(server, port, analyzerSystem, generatorSystem, delaySystem, delay);
  }
  HRESULT CreateMeasEx() override { return setupSupport_.CreateMeasEx(); }
  // The members the components' own interfaces share (where an interface has them, these answer
  // them): a measurement made with its type, and the setup's precisions in the interface's units.
  HRESULT CreateMeasurementEx(BSTR server, BSTR port, BSTR analyzerSystem, BSTR generatorSystem, BSTR delaySystem,
                              double delay, MeasTypeEnums type) {
    const HRESULT created = CreateMeasurement(server, port, analyzerSystem, generatorSystem, delaySystem, delay);
    return FAILED(created) ? created : put_MeasurementType(LONG(type));
  }
  HRESULT GetMeasThresholdPrecision(ThresholdUnitEnums units, double* precision) {
    return setupSupport_.GetMeasThresholdPrecision(units, precision);
  }
  HRESULT GetMeasTimingPrecision(TimingUnitEnums units, double* precision) {
    return setupSupport_.GetMeasTimingPrecision(units, precision);
  }
  HRESULT get_Server(BSTR* server) override { return setupSupport_.get_Server(server); }
  HRESULT put_Server(BSTR server) override { return setupSupport_.put_Server(server); }
  HRESULT get_ServerPort(BSTR* port) override { return setupSupport_.get_ServerPort(port); }
  HRESULT put_ServerPort(BSTR port) override { return setupSupport_.put_ServerPort(port); }
  HRESULT get_AnalyzerSystem(BSTR* system) override { return setupSupport_.get_AnalyzerSystem(system); }
  HRESULT put_AnalyzerSystem(BSTR system) override { return setupSupport_.put_AnalyzerSystem(system); }
  HRESULT get_GeneratorSystem(BSTR* system) override { return setupSupport_.get_GeneratorSystem(system); }
  HRESULT put_GeneratorSystem(BSTR system) override { return setupSupport_.put_GeneratorSystem(system); }
  HRESULT get_DelayStartSystem(BSTR* system) override { return setupSupport_.get_DelayStartSystem(system); }
  HRESULT put_DelayStartSystem(BSTR system) override { return setupSupport_.put_DelayStartSystem(system); }
  HRESULT get_StartDelay(double* delay) override { return setupSupport_.get_StartDelay(delay); }
  HRESULT put_StartDelay(double delay) override { return setupSupport_.put_StartDelay(delay); }
  HRESULT get_UseAnalyzerSettings(VARIANT_BOOL* use) override { return setupSupport_.get_UseAnalyzerSettings(use); }
  HRESULT put_UseAnalyzerSettings(VARIANT_BOOL use) override { return setupSupport_.put_UseAnalyzerSettings(use); }
  HRESULT get_AnalyzerSystemSetting(BSTR* name) override { return setupSupport_.get_AnalyzerSystemSetting(name); }
  HRESULT put_AnalyzerSystemSetting(BSTR name) override { return setupSupport_.put_AnalyzerSystemSetting(name); }
  HRESULT get_UseGeneratorSettings(VARIANT_BOOL* use) override { return setupSupport_.get_UseGeneratorSettings(use); }
  HRESULT put_UseGeneratorSettings(VARIANT_BOOL use) override { return setupSupport_.put_UseGeneratorSettings(use); }
  HRESULT get_GeneratorSystemSetting(BSTR* name) override { return setupSupport_.get_GeneratorSystemSetting(name); }
  HRESULT put_GeneratorSystemSetting(BSTR name) override { return setupSupport_.put_GeneratorSystemSetting(name); }
  HRESULT GetAnalyzerSettingsCount(SHORT* count) override { return setupSupport_.GetAnalyzerSettingsCount(count); }
  HRESULT GetAnalyzerSettingsName(SHORT index, BSTR* name) override {
    return setupSupport_.GetAnalyzerSettingsName(index, name);
  }
  HRESULT GetGeneratorSettingsCount(SHORT* count) override { return setupSupport_.GetGeneratorSettingsCount(count); }
  HRESULT GetGeneratorSettingsName(SHORT index, BSTR* name) override {
    return setupSupport_.GetGeneratorSettingsName(index, name);
  }
  HRESULT IsFWSConnected(VARIANT_BOOL* connected) override { return setupSupport_.IsFWSConnected(connected); }
  HRESULT get_MaxComparedBits(double* bits) override { return setupSupport_.get_MaxComparedBits(bits); }
  HRESULT put_MaxComparedBits(double bits) override { return setupSupport_.put_MaxComparedBits(bits); }
  HRESULT get_MaxError(double* errors) override { return setupSupport_.get_MaxError(errors); }
  HRESULT put_MaxError(double errors) override { return setupSupport_.put_MaxError(errors); }
  HRESULT get_UseMaxError(VARIANT_BOOL* use) override { return setupSupport_.get_UseMaxError(use); }
  HRESULT put_UseMaxError(VARIANT_BOOL use) override { return setupSupport_.put_UseMaxError(use); }
  HRESULT get_MeasPeriod(double* period) override { return setupSupport_.get_MeasPeriod(period); }
  HRESULT get_GridPrecision(PrecisionEnums* precision) override { return setupSupport_.get_GridPrecision(precision); }
  HRESULT put_GridPrecision(PrecisionEnums precision) override { return setupSupport_.put_GridPrecision(precision); }
  HRESULT GetLastMeasError(LONG* code, BSTR* description) override {
    return miscSupport_.GetLastMeasError(code, description);
  }
  HRESULT GetAnalyzerPortCount(SHORT* count) override { return setupSupport_.GetAnalyzerPortCount(count); }
  HRESULT GetAnalyzerTermCount(SHORT portId, SHORT* count) override {
    return setupSupport_.GetAnalyzerTermCount(portId, count);
  }
  HRESULT GetPortId(SHORT index, SHORT* portId) override { return setupSupport_.GetPortId(index, portId); }
  HRESULT GetTerminalId(SHORT index, SHORT portId, SHORT* termId) override {
    return setupSupport_.GetTerminalId(index, portId, termId);
  }
  HRESULT GetAnalyzerPortName(SHORT portId, BSTR* name) override {
    return setupSupport_.GetAnalyzerPortName(portId, name);
  }
  HRESULT GetAnalyzerTermName(SHORT portId, SHORT termId, BSTR* name) override {
    return setupSupport_.GetAnalyzerTermName(portId, termId, name);
  }
  HRESULT SetTermInvolved(SHORT portId, SHORT termId, VARIANT_BOOL involved) override {
    return setupSupport_.SetTermInvolved(portId, termId, involved);
  }
  HRESULT GetTermInvolved(SHORT portId, SHORT termId, VARIANT_BOOL* involved) override {
    return setupSupport_.GetTermInvolved(portId, termId, involved);
  }
  HRESULT SetPortInvolved(SHORT portId, VARIANT_BOOL involved) override {
    return setupSupport_.SetPortInvolved(portId, involved);
  }
  HRESULT GetPortInvolved(SHORT portId, VARIANT_BOOL* involved) override {
    return setupSupport_.GetPortInvolved(portId, involved);
  }
  HRESULT GetMeasData(SHORT portId, SHORT termId, LONG first, LONG count, LONG* returned, VARIANT* data) override {
    return dataSupport_.GetMeasData(portId, termId, first, count, returned, data);
  }
  HRESULT DataAvailable(SHORT portId, SHORT termId, LONG* count) override {
    return dataSupport_.DataAvailable(portId, termId, count);
  }
  HRESULT LoadMeasurement(BSTR file) override { return dataSupport_.LoadMeasurement(file); }
  HRESULT SaveMeasurement(BSTR file) override { return dataSupport_.SaveMeasurement(file); }
  HRESULT ExecuteExport() override { return exportSupport_.ExecuteExport(); }
  HRESULT ExecuteExportSample() override { return exportSupport_.ExecuteExportSample(); }
  HRESULT get_ExportFileName(BSTR* name) override { return exportSupport_.get_ExportFileName(name); }
  HRESULT put_ExportFileName(BSTR name) override { return exportSupport_.put_ExportFileName(name); }
  HRESULT get_ExportToClipboard(VARIANT_BOOL* flag) override { return exportSupport_.get_ExportToClipboard(flag); }
  HRESULT put_ExportToClipboard(VARIANT_BOOL flag) override { return exportSupport_.put_ExportToClipboard(flag); }
  HRESULT get_ExportLocale(BSTR* locale) override { return exportSupport_.get_ExportLocale(locale); }
  HRESULT put_ExportLocale(BSTR locale) override { return exportSupport_.put_ExportLocale(locale); }
  HRESULT get_ExportDelimiter(BSTR* delimiter) override { return exportSupport_.get_ExportDelimiter(delimiter); }
  HRESULT put_ExportDelimiter(BSTR delimiter) override { return exportSupport_.put_ExportDelimiter(delimiter); }
  HRESULT get_ExportDataType(LONG* type) override { return exportSupport_.get_ExportDataType(type); }
  HRESULT put_ExportDataType(LONG type) override { return exportSupport_.put_ExportDataType(type); }
  HRESULT get_ExportUseAll1s0s(VARIANT_BOOL* flag) override { return exportSupport_.get_ExportUseAll1s0s(flag); }
  HRESULT put_ExportUseAll1s0s(VARIANT_BOOL flag) override { return exportSupport_.put_ExportUseAll1s0s(flag); }
  HRESULT get_ExportUse1s(VARIANT_BOOL* flag) override { return exportSupport_.get_ExportUse1s(flag); }
  HRESULT put_ExportUse1s(VARIANT_BOOL flag) override { return exportSupport_.put_ExportUse1s(flag); }
  HRESULT get_ExportUse0s(VARIANT_BOOL* flag) override { return exportSupport_.get_ExportUse0s(flag); }
  HRESULT put_ExportUse0s(VARIANT_BOOL flag) override { return exportSupport_.put_ExportUse0s(flag); }
  HRESULT get_ExportUseExtrapolatedFlag(VARIANT_BOOL* flag) override {
    return exportSupport_.get_ExportUseExtrapolatedFlag(flag);
  }
  HRESULT put_ExportUseExtrapolatedFlag(VARIANT_BOOL flag) override {
    return exportSupport_.put_ExportUseExtrapolatedFlag(flag);
  }
  HRESULT CutToClipboard(VARIANT_BOOL emptyFirst) override { return editSupport_.CutToClipboard(emptyFirst); }
  HRESULT IsCutAvailable(VARIANT_BOOL* available) override { return editSupport_.IsCutAvailable(available); }
  HRESULT CopyToClipboard(VARIANT_BOOL emptyFirst) override { return editSupport_.CopyToClipboard(emptyFirst); }
  HRESULT IsCopyAvailable(VARIANT_BOOL* available) override { return editSupport_.IsCopyAvailable(available); }
  HRESULT PasteFromClipboard(VARIANT_BOOL emptyFirst) override { return editSupport_.PasteFromClipboard(emptyFirst); }
  HRESULT IsPasteAvailable(VARIANT_BOOL* available) override { return editSupport_.IsPasteAvailable(available); }
  HRESULT EditDelete(VARIANT_BOOL selection) override { return editSupport_.EditDelete(selection); }
  HRESULT IsEditDeleteAvailable(VARIANT_BOOL* available) override {
    return editSupport_.IsEditDeleteAvailable(available);
  }
  HRESULT get_RedrawingEnabled(VARIANT_BOOL* enabled) override { return miscSupport_.get_RedrawingEnabled(enabled); }
  HRESULT put_RedrawingEnabled(VARIANT_BOOL enabled) override { return miscSupport_.put_RedrawingEnabled(enabled); }
  HRESULT get_BackColor(OLE_COLOR* colour) override { return miscSupport_.get_BackColor(colour); }
  HRESULT put_BackColor(OLE_COLOR colour) override { return miscSupport_.put_BackColor(colour); }
  HRESULT get_ForeColor(OLE_COLOR* colour) override { return miscSupport_.get_ForeColor(colour); }
  HRESULT put_ForeColor(OLE_COLOR colour) override { return miscSupport_.put_ForeColor(colour); }
  HRESULT ShowProperties() override { return miscSupport_.ShowProperties(); }
  HRESULT get_PropertiesTitle(BSTR* title) override { return miscSupport_.get_PropertiesTitle(title); }
  HRESULT put_PropertiesTitle(BSTR title) override { return miscSupport_.put_PropertiesTitle(title); }
  HRESULT get_SilentMode(VARIANT_BOOL* silent) override { return miscSupport_.get_SilentMode(silent); }
  HRESULT put_SilentMode(VARIANT_BOOL silent) override { return miscSupport_.put_SilentMode(silent); }
  HRESULT MeasureWinHelp(LONG window, BSTR helpPath, LONG command, LONG data) override {
    return miscSupport_.MeasureWinHelp(window, helpPath, command, data);
  }
  HRESULT get_DefaultHelpId(LONG* id) override { return miscSupport_.get_DefaultHelpId(id); }
  HRESULT get_MeasHelpPath(BSTR* path) override { return miscSupport_.get_MeasHelpPath(path); }
  HRESULT put_MeasHelpPath(BSTR path) override { return miscSupport_.put_MeasHelpPath(path); }

  // ITavMeasureBaseCustom. The module is the library whose class factory made the control
  // (E_UNEXPECTED for a control made outside one); its resources are its own.
  HRESULT GetModuleInstance(HINSTANCE* instance) override {
    if (instance == nullptr) return E_POINTER;
    *instance = nullptr;
    if (this->LockedModule() == nullptr) return E_UNEXPECTED;
    *instance = com::ModuleHandleOf(this->LockedModule());
    return *instance != nullptr ? S_OK : E_FAIL;
  }
  HRESULT GetResourceInstance(HINSTANCE* instance) override { return GetModuleInstance(instance); }
  HRESULT put_Offline(VARIANT_BOOL offline) override { return setupSupport_.put_Offline(offline); }
  HRESULT get_Offline(VARIANT_BOOL* offline) override { return setupSupport_.get_Offline(offline); }
  HRESULT put_MeasurementType(LONG type) override { return setupSupport_.put_MeasurementType(type); }
  HRESULT get_MeasurementType(LONG* type) override { return setupSupport_.get_MeasurementType(type); }
  HRESULT put_DisplayThresholdUnits(LONG units) override { return setupSupport_.put_DisplayThresholdUnits(units); }
  HRESULT get_DisplayThresholdUnits(LONG* units) override { return setupSupport_.get_DisplayThresholdUnits(units); }
  HRESULT GetMeasRatioPrecision(LONG units, double* precision) override {
    return setupSupport_.GetMeasRatioPrecision(units, precision);
  }
  HRESULT GetMeasPowerPrecision(LONG units, double* precision) override {
    return setupSupport_.GetMeasPowerPrecision(units, precision);
  }
  HRESULT GetMeasFreqPrecision(double* precision) override { return setupSupport_.GetMeasFreqPrecision(precision); }
  HRESULT GetMeasThresholdPrecision(LONG units, double* precision) override {
    return setupSupport_.GetMeasThresholdPrecision(units, precision);
  }
  HRESULT GetMeasTimingPrecision(LONG units, double* precision) override {
    return setupSupport_.GetMeasTimingPrecision(units, precision);
  }
  HRESULT ShowExportDialog() override { return QzShowExportDialog(GetDispatch(), exportSupport_, miscSupport_); }

 private:
  T& Derived() { return static_cast<T&>(*this); }
  HRESULT Recorded(HRESULT result, std::int32_t dispid) {
    std::string text;
    if (FAILED(result) && GetModel()->GetLastError(text) != result)
      GetModel()->SetLastError(result, "Property not available: DISPID = " + std::to_string(dispid));
    return result;
  }

  CqzTavMeasControlBaseImpl controlSupport_;
  CqzTavMeasDataBaseImpl dataSupport_;
  CqzTavMeasEditBaseImpl editSupport_;
  typename QzControlSupports<T>::Setup setupSupport_;
  CqzTavMeasPropertyBrowsingBaseImpl browsingSupport_;
  CqzTavMeasMiscBaseImpl miscSupport_;
  typename QzControlSupports<T>::Export exportSupport_;
  Worker worker_;
  com::ComPtr<com::ConnectionPoint> events_;
  com::ComPtr<com::ConnectionPoint> propertyNotify_;
  CqzMeasEventProxy proxy_;
  bool dirty_ = false;
};
