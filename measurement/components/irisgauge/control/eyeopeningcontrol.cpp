// eyeopeningcontrol.cpp - the eye-opening control's construction, what the control template asks
// of it, its storage and the protocol every setter of its own follows
#include <cstdint>
#include <string>

#include "cfb/storage.h"
#include "com/typetable.h"
#include "irisgauge/qzMeasureEyeOpeningControl.h"
#include "qzframework/qzStreamFields.h"

namespace {

constexpr const char16_t* kContentsStream = u"Contents";

}  // namespace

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
  if (storage == nullptr) return E_POINTER;
  com::ComPtr<IStream> stream;
  HRESULT result = storage->CreateStream(kContentsStream, STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0, 0,
                                         stream.Receive());
  const std::int32_t version = model_->GetCurrentVersion();
  if (SUCCEEDED(result)) result = NqzPersist::Write(stream.Get(), version);
  if (SUCCEEDED(result)) result = model_->PersistSave(stream.Get(), TRUE, version);
  if (SUCCEEDED(result)) SetRequiresSave(false);
  return result;
}

HRESULT CqzMeasureEyeOpening::Load(IStorage* storage) {
  if (storage == nullptr) return E_POINTER;
  com::ComPtr<IStream> stream;
  HRESULT result = storage->OpenStream(kContentsStream, nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0, stream.Receive());
  std::int32_t version = 0;
  if (SUCCEEDED(result)) result = NqzPersist::Read(stream.Get(), version);
  if (SUCCEEDED(result) && (version < 0 || version > model_->GetCurrentVersion())) result = STG_E_DOCFILECORRUPT;
  if (SUCCEEDED(result)) result = model_->PersistLoad(stream.Get(), version);
  if (SUCCEEDED(result)) SetRequiresSave(false);
  return result;
}

HRESULT CqzMeasureEyeOpening::Guarded(const std::function<HRESULT()>& body) {
  HRESULT result = E_FAIL;
  try {
    result = body();
  } catch (HRESULT code) {
    result = code;
  } catch (...) {
    result = E_FAIL;
  }
  if (FAILED(result)) ReportLastError();
  return result;
}

HRESULT CqzMeasureEyeOpening::Change(DISPID dispid, Kind kind, const std::function<void()>& store) {
  if (!model_->AreEventsFrozen() && GetEventSupport()->FireOnRequestEdit(dispid) == S_FALSE) return S_FALSE;
  store();
  SetRequiresSave(true);
  if (kind == Kind::kSetup) model_->SetSyncState(false);
  if (!model_->AreEventsFrozen()) GetEventSupport()->FireOnChanged(dispid);
  FireViewChange();
  SendOnDataChange(0);
  return S_OK;
}

void CqzMeasureEyeOpening::CheckRange(std::int32_t value, std::int32_t last, const char* name) {
  if (value >= 0 && value <= last) return;
  model_->SetLastError(E_INVALIDARG, std::string("Invalid argument: ") + name + " = " + std::to_string(value));
  throw HRESULT(E_INVALIDARG);
}

HRESULT CqzMeasureEyeOpening::Read(const void* out, const std::function<void()>& read) {
  if (out == nullptr) return E_POINTER;
  return Guarded([&] {
    read();
    return S_OK;
  });
}

HRESULT CqzMeasureEyeOpening::GetFlag(VARIANT_BOOL* out, const std::function<bool()>& read) {
  return Read(out, [&] { *out = read() ? VARIANT_TRUE : VARIANT_FALSE; });
}

HRESULT CqzMeasureEyeOpening::SetFlagSubject(DISPID dispid, CqzMeasModelAttributesBase::FlagSubject& subject,
                                             VARIANT_BOOL value) {
  return Guarded([&] { return Change(dispid, Kind::kPlain, [&] { subject.SetValue(value != VARIANT_FALSE); }); });
}

HRESULT CqzMeasureEyeOpening::SetEnumSubject(DISPID dispid, CqzMeasModelAttributesBase::UnitsSubject& subject,
                                             std::int32_t value, std::int32_t last, const char* name) {
  return Guarded([&] {
    CheckRange(value, last, name);
    if (subject.Value() == value) return S_OK;
    return Change(dispid, Kind::kPlain, [&] { subject.SetValue(value); });
  });
}
