// qzWindowlessMeasControl.h - a measurement component's control without a window: the control
// template over the component's dual interface, the control model it creates and links, its
// class and events as type information, its storage in the control's full storage form (the
// control stream in "Contents" beside "Server" and "Server Port"), and the member protocol
#pragma once

#include <memory>
#include <span>
#include <string>

#include "atllite/ccomobject.h"
#include "qzframework/persist/qzControlPersist.h"
#include "com/typetable.h"
#include "qzframework/qzMeasControlProtocol.h"
#include "qzframework/qzTavMeasurementBaseImpl.h"

// T is the component's control class; it names its coclass (kCoClassName) and its event
// interface (kEventsName). Model is its control model (a CqzMeasRunModelImpl over the
// component's model, with GetControlSlot(), SetControl(IqzPropertyAccess*), Initalize() and
// Finalize()), made at construction and initialised last. Worker is the run worker's class.
template <class T, class Interface, const com::InterfaceDecl& (*Declaration)(), const IID& (*EventIid)(),
          const CLSID* Clsid, class Model, class Worker = CqzMeasControlThreadBase>
class CqzWindowlessMeasControl : public CqzTavMeasurementBaseImpl<T, Interface, Declaration, EventIid, Worker>,
                                 public CComCoClass<T, Clsid>,
                                 public IqzPersistedControl,
                                 public IqzTavMeasPersistStorageImpl<T>,
                                 public CqzMeasControlProtocol<T> {
 public:
  using ComMap = ComInterfaceMap<ComMapEntry<Interface>, ComMapEntry<IDispatch, Interface>,
                                 ComMapEntry<ITavMeasureBase, Interface>, ComMapEntry<ITavMeasureBaseCustom>,
                                 ComMapEntry<ISupportErrorInfo>, ComMapEntry<IConnectionPointContainer>,
                                 ComMapEntry<IProvideClassInfo>, ComMapEntry<IPersistStorage>,
                                 ComMapEntry<IPersist, IPersistStorage>, ComMapEntry<IPerPropertyBrowsing>>;

  using Base = CqzTavMeasurementBaseImpl<T, Interface, Declaration, EventIid, Worker>;

  CqzWindowlessMeasControl() : model_(std::make_unique<Model>()) {
    model_->SetEventProxy(&this->GetEventProxy());
    *model_->GetControlSlot() = static_cast<IPersistStorage*>(this);
    model_->SetControl(this);
    this->GetMiscSupport().SetMeasModel(model_.get());
    this->GetExportSupport().SetMeasModel(model_.get());
    model_->Initalize();
  }
  ~CqzWindowlessMeasControl() override {
    this->RunWorker().StopThread(true);
    model_->Finalize();
    *model_->GetControlSlot() = nullptr;
    model_->SetControl(nullptr);
  }

  // What the control template asks of the control.
  IqzMeasRunModel& ControlModel() { return *model_; }
  CqzExportMgr* ControlExportMgr() { return &model_->GetExportMgr(); }
  void SetModelFlag(bool lock) override { model_->CqzMeasModelBase::LockUpdates(lock); }
  HRESULT ReportLastError() override { return QzReportLastError(static_cast<IqzMeasRunModel&>(*model_)); }
  void SetViewValue(DISPID dispid) override {
    if (!model_->AreEventsFrozen()) this->GetEventSupport()->FireOnChanged(dispid);
  }
  // The results page: the graph's picture and the grid's table while the control has its
  // windows, the title alone without them.
  HRESULT SaveWebPage(const std::string& path) override { return NqzControlPersist::SaveWebPage(*this, path); }
  // Without a window there is no view to redraw and no advise sink of data.
  void FireViewChange() {}
  void SendOnDataChange(DWORD) {}
  // The control's interface as it answers IDispatch.
  static const com::InterfaceDecl& InterfaceDeclaration() { return Declaration(); }
  // The control's class with its interface and its event interface, as its type library holds it.
  static const com::CoClassDecl& ClassDeclaration() {
    static const com::InterfaceDecl events{EventIid(), T::kEventsName, TavMeasureEventMembers()};
    static const com::CoClassDecl declaration{*Clsid,
                                              T::kCoClassName,
                                              TYPEFLAG_FCANCREATE | TYPEFLAG_FCONTROL,
                                              {{&Declaration(), IMPLTYPEFLAG_FDEFAULT},
                                               {&events, IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE}}};
    return declaration;
  }

  // The enumerated properties the setup persists by DISPID as 32-bit numbers: the table T's
  // definition gives (T's names' NumberPropertiesOf<T>()), where it lists any.
  static std::span<const typename CqzMeasControlProtocol<T>::NumberProperty> NumberProperties() {
    if constexpr (requires { T::template NumberPropertiesOf<T>(); })
      return T::template NumberPropertiesOf<T>();
    else
      return {};
  }

  // The settings the setup persists by DISPID beyond the dispatch table's: the common ones, then
  // the enumerated properties; any other through the table.
  HRESULT GetProperty(std::int32_t dispid, VARIANT* value) override {
    if (value == nullptr) return E_POINTER;
    HRESULT result = S_OK;
    if (GetCommonSetting(dispid, value, model_->GetExportMgr(), *model_, result)) return result;
    if (const auto* property = FindNumberProperty(dispid)) return property->get(static_cast<T&>(*this), value);
    return Base::GetProperty(dispid, value);
  }
  HRESULT PutProperty(std::int32_t dispid, const VARIANT& value) override {
    HRESULT result = S_OK;
    if (PutCommonSetting(dispid, value, model_->GetExportMgr(), *model_, result)) return result;
    if (const auto* property = FindNumberProperty(dispid)) return property->put(static_cast<T&>(*this), value);
    return Base::PutProperty(dispid, value);
  }

  // The container's freeze of the events (OnRequestEdit and OnChanged), counted.
  void FreezeEvents(bool freeze) override { model_->FreezeEvents(freeze); }

  // What the control persistence asks of the control: no windows, no pages.
  CqzMeasModelBase& GetPersistModel() override { return *model_; }
  bool& GetOfflineFlag() override { return *model_->GetSetup().GetOfflineFlag(); }
  winlite::HWND GetControlWindow() override { return nullptr; }
  CqzGLDrawWindow* GetGraphWnd() override { return nullptr; }
  CqzGridWndBase* GetGridWnd() override { return nullptr; }
  double GetSplitFraction() override { return 0.6; }
  void SetSplit(double) override {}
  void SetRequiresSave(bool dirty) override { Base::SetRequiresSave(dirty); }
  bool GetRequiresSave() override { return Base::GetRequiresSave(); }
  std::string GetPropertiesTitle() override { return this->GetMiscSupport().GetPropertiesTitle(); }
  std::string GetUserTypeName() override { return std::string(); }
  bool IsGraphDrawing() override { return false; }

 protected:
  std::unique_ptr<Model> model_;

 private:
  static const typename CqzMeasControlProtocol<T>::NumberProperty* FindNumberProperty(std::int32_t dispid) {
    for (const auto& property : NumberProperties())
      if (property.dispid == dispid) return &property;
    return nullptr;
  }
};
