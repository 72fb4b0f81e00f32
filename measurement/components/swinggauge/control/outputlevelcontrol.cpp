// outputlevelcontrol.cpp - the output level control's construction, what the control template
// asks of it, its storage and its enumerated properties by DISPID
#include "com/typetable.h"
#include "com/variant.h"
#include "qzframework/qzCommonSettings.h"
#include "swinggauge/qzMeasureOutputLevelControl.h"

const IID& OutputLevelEventsIid() { return kMeasureOutputLevelEventsIid; }

namespace {

const com::InterfaceDecl& OutputLevelEventsDeclaration() {
  static const com::InterfaceDecl declaration{kMeasureOutputLevelEventsIid, u"_IqzMeasureOutputLevelEvents",
                                              TavMeasureEventMembers()};
  return declaration;
}

}  // namespace

CqzMeasureOutputLevel::CqzMeasureOutputLevel() : model_(std::make_unique<CqzOLEVControlModel>()) {
  model_->SetEventProxy(&GetEventProxy());
  *model_->GetControlSlot() = static_cast<IPersistStorage*>(this);
  model_->SetControl(this);
  model_->Initalize();
}

CqzMeasureOutputLevel::~CqzMeasureOutputLevel() {
  RunWorker().StopThread(true);
  model_->Finalize();
  *model_->GetControlSlot() = nullptr;
  model_->SetControl(nullptr);
}

void CqzMeasureOutputLevel::SetModelFlag(bool lock) { model_->CqzOLEVMeasModel::LockUpdates(lock); }

HRESULT CqzMeasureOutputLevel::ReportLastError() { return QzReportLastError(static_cast<IqzMeasRunModel&>(*model_)); }

void CqzMeasureOutputLevel::SetViewValue(DISPID dispid) {
  if (model_->AreEventsFrozen()) return;
  GetEventSupport()->FireOnChanged(dispid);
}

HRESULT CqzMeasureOutputLevel::SaveWebPage(const std::string&) { return E_NOTIMPL; }

HRESULT CqzMeasureOutputLevel::get_MeasPeriod(double*) { return E_NOTIMPL; }

const com::CoClassDecl& CqzMeasureOutputLevel::ClassDeclaration() const {
  static const com::CoClassDecl declaration{
      kMeasureOutputLevelClsid,
      u"MeasureOutputLevel",
      TYPEFLAG_FCANCREATE | TYPEFLAG_FCONTROL,
      {{&OutputLevelDeclaration(), IMPLTYPEFLAG_FDEFAULT},
       {&OutputLevelEventsDeclaration(), IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE}}};
  return declaration;
}

HRESULT CqzMeasureOutputLevel::GetClassID(CLSID* clsid) {
  if (clsid == nullptr) return E_POINTER;
  *clsid = kMeasureOutputLevelClsid;
  return S_OK;
}

HRESULT CqzMeasureOutputLevel::Save(IStorage* storage, BOOL) {
  const HRESULT result = SaveControlContents(storage, *model_);
  if (SUCCEEDED(result)) SetRequiresSave(false);
  return result;
}

HRESULT CqzMeasureOutputLevel::Load(IStorage* storage) {
  const HRESULT result = LoadControlContents(storage, *model_);
  if (SUCCEEDED(result)) SetRequiresSave(false);
  return result;
}

HRESULT CqzMeasureOutputLevel::GetProperty(std::int32_t dispid, VARIANT* value) {
  if (value == nullptr) return E_POINTER;
  HRESULT result = S_OK;
  if (GetCommonSetting(dispid, value, model_->GetExportMgr(), *model_, result)) return result;
  switch (dispid) {
    case olevdispid::kViewType:
      return GetNumber(value, &CqzMeasureOutputLevel::get_ViewType);
    case olevdispid::kScale:
      return GetNumber(value, &CqzMeasureOutputLevel::get_Scale);
    case olevdispid::kDisplayRatioUnits:
      return GetNumber(value, &CqzMeasureOutputLevel::get_DisplayRatioUnits);
    default:
      return CqzTavMeasurementBaseImpl::GetProperty(dispid, value);
  }
}

HRESULT CqzMeasureOutputLevel::PutProperty(std::int32_t dispid, const VARIANT& value) {
  HRESULT result = S_OK;
  if (PutCommonSetting(dispid, value, model_->GetExportMgr(), *model_, result)) return result;
  switch (dispid) {
    case olevdispid::kViewType:
      return PutNumber(value, &CqzMeasureOutputLevel::put_ViewType);
    case olevdispid::kScale:
      return PutNumber(value, &CqzMeasureOutputLevel::put_Scale);
    case olevdispid::kDisplayRatioUnits:
      return PutNumber(value, &CqzMeasureOutputLevel::put_DisplayRatioUnits);
    default:
      return CqzTavMeasurementBaseImpl::PutProperty(dispid, value);
  }
}
