// qzWindowlessMeasControl.h - a measurement component's control without a window: the control
// template over the component's dual interface, the control model it creates and links, its
// class and events as type information, the model's state as its storage, and the member protocol
#pragma once

#include <memory>
#include <string>

#include "atllite/ccomobject.h"
#include "com/persiststorage.h"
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
                                 public IPersistStorage,
                                 public CqzMeasControlProtocol<T> {
 public:
  using ComMap = ComInterfaceMap<ComMapEntry<Interface>, ComMapEntry<IDispatch, Interface>,
                                 ComMapEntry<ITavMeasureBase, Interface>, ComMapEntry<ITavMeasureBaseCustom>,
                                 ComMapEntry<ISupportErrorInfo>, ComMapEntry<IConnectionPointContainer>,
                                 ComMapEntry<IProvideClassInfo>, ComMapEntry<IPersistStorage>,
                                 ComMapEntry<IPersist, IPersistStorage>>;

  CqzWindowlessMeasControl() : model_(std::make_unique<Model>()) {
    model_->SetEventProxy(&this->GetEventProxy());
    *model_->GetControlSlot() = static_cast<IPersistStorage*>(this);
    model_->SetControl(this);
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
  // Without a window there is no view to redraw, no web page and no advise sink of data.
  HRESULT SaveWebPage(const std::string&) override { return E_NOTIMPL; }
  void FireViewChange() {}
  void SendOnDataChange(DWORD) {}
  const com::CoClassDecl& ClassDeclaration() const {
    static const com::InterfaceDecl events{EventIid(), T::kEventsName, TavMeasureEventMembers()};
    static const com::CoClassDecl declaration{*Clsid,
                                              T::kCoClassName,
                                              TYPEFLAG_FCANCREATE | TYPEFLAG_FCONTROL,
                                              {{&Declaration(), IMPLTYPEFLAG_FDEFAULT},
                                               {&events, IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE}}};
    return declaration;
  }

  // The container's freeze of the events (OnRequestEdit and OnChanged), counted.
  void FreezeEvents(bool freeze) { model_->FreezeEvents(freeze); }

  // IPersistStorage: the model's state, after its version, in the stream "Contents".
  HRESULT GetClassID(CLSID* clsid) override {
    if (clsid == nullptr) return E_POINTER;
    *clsid = *Clsid;
    return S_OK;
  }
  HRESULT IsDirty() override { return this->GetRequiresSave() ? S_OK : S_FALSE; }
  HRESULT InitNew(IStorage*) override { return S_OK; }
  HRESULT Load(IStorage* storage) override {
    const HRESULT result = LoadControlContents(storage, *model_);
    if (SUCCEEDED(result)) this->SetRequiresSave(false);
    return result;
  }
  HRESULT Save(IStorage* storage, BOOL) override {
    const HRESULT result = SaveControlContents(storage, *model_);
    if (SUCCEEDED(result)) this->SetRequiresSave(false);
    return result;
  }
  HRESULT SaveCompleted(IStorage*) override { return S_OK; }
  HRESULT HandsOffStorage() override { return S_OK; }

 protected:
  std::unique_ptr<Model> model_;
};
