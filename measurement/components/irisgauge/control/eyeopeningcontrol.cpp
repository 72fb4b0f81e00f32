// eyeopeningcontrol.cpp - the eye-opening control's construction, what the control template asks
// of it, its storage and the protocol every setter of its own follows
#include "com/typetable.h"
#include "irisgauge/qzMeasureEyeOpeningControl.h"

const IID& EyeOpeningEventsIid() { return kMeasureEyeOpeningEventsIid; }

namespace {

const com::InterfaceDecl& EyeOpeningEventsDeclaration() {
  static const com::InterfaceDecl declaration{kMeasureEyeOpeningEventsIid, u"_IqzMeasureEyeOpeningEvents",
                                              TavMeasureEventMembers()};
  return declaration;
}

}  // namespace

CqzMeasureEyeOpening::CqzMeasureEyeOpening() : model_(std::make_unique<CqzEYEControlModel>()) {
  model_->SetEventProxy(&GetEventProxy());
  *model_->GetControlSlot() = static_cast<IPersistStorage*>(this);
  model_->SetControl(this);
  model_->Initalize();
}

CqzMeasureEyeOpening::~CqzMeasureEyeOpening() {
  RunWorker().StopThread(true);
  model_->Finalize();
  *model_->GetControlSlot() = nullptr;
  model_->SetControl(nullptr);
}

void CqzMeasureEyeOpening::SetModelFlag(bool lock) { model_->CqzEYEMeasModel::LockUpdates(lock); }

HRESULT CqzMeasureEyeOpening::ReportLastError() { return QzReportLastError(static_cast<IqzMeasRunModel&>(*model_)); }

void CqzMeasureEyeOpening::SetViewValue(DISPID dispid) {
  if (model_->AreEventsFrozen()) return;
  GetEventSupport()->FireOnChanged(dispid);
}

HRESULT CqzMeasureEyeOpening::SaveWebPage(const std::string&) { return E_NOTIMPL; }

const com::CoClassDecl& CqzMeasureEyeOpening::ClassDeclaration() const {
  static const com::CoClassDecl declaration{
      kMeasureEyeOpeningClsid,
      u"MeasureEyeOpening",
      TYPEFLAG_FCANCREATE | TYPEFLAG_FCONTROL,
      {{&EyeOpeningDeclaration(), IMPLTYPEFLAG_FDEFAULT},
       {&EyeOpeningEventsDeclaration(), IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE}}};
  return declaration;
}

HRESULT CqzMeasureEyeOpening::GetClassID(CLSID* clsid) {
  if (clsid == nullptr) return E_POINTER;
  *clsid = kMeasureEyeOpeningClsid;
  return S_OK;
}

HRESULT CqzMeasureEyeOpening::Save(IStorage* storage, BOOL) {
  const HRESULT result = SaveControlContents(storage, *model_);
  if (SUCCEEDED(result)) SetRequiresSave(false);
  return result;
}

HRESULT CqzMeasureEyeOpening::Load(IStorage* storage) {
  const HRESULT result = LoadControlContents(storage, *model_);
  if (SUCCEEDED(result)) SetRequiresSave(false);
  return result;
}
