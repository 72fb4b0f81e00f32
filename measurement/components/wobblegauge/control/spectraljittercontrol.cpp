// spectraljittercontrol.cpp - the spectral-jitter control's construction, what the control
// template asks of it, its stream and storage, its creates with the component's defaults and the
// protocol every setter of its own follows
#include <cstdint>
#include <string>

#include "cfb/storage.h"
#include "com/errorinfo.h"
#include "com/typetable.h"
#include "qzframework/qzStreamFields.h"
#include "wobblegauge/qzMeasureSpectralJitterControl.h"
#include "wobblegauge/qzSPECJITErrors.h"

namespace {

constexpr const char16_t* kContentsStream = u"Contents";

const com::InterfaceDecl& SpectralJitterEventsDeclaration() {
  static const com::InterfaceDecl declaration{kMeasureSpectralJitterEventsIid, u"_IqzMeasureSpectralJitterEvents",
                                              TavMeasureEventMembers()};
  return declaration;
}

}  // namespace

const IID& SpectralJitterEventsIid() { return kMeasureSpectralJitterEventsIid; }

CqzMeasureSpectralJitter::CqzMeasureSpectralJitter()
    : model_(std::make_unique<CqzSPECJITControlModel>()), clipboard_(*model_) {
  GetEditSupport().AddClipboardHandler(&clipboard_);
  model_->SetEventProxy(&GetEventProxy());
  *model_->GetControlSlot() = static_cast<IPersistStorage*>(this);
  model_->SetControl(this);
  model_->Initalize();
}

CqzMeasureSpectralJitter::~CqzMeasureSpectralJitter() {
  RunWorker().StopThread(true);
  GetEditSupport().RemoveClipboardHandler(&clipboard_);
  model_->Finalize();
  *model_->GetControlSlot() = nullptr;
  model_->SetControl(nullptr);
}

void CqzMeasureSpectralJitter::SetModelFlag(bool lock) { model_->CqzSPECJITMeasModel::LockUpdates(lock); }

HRESULT CqzMeasureSpectralJitter::ReportLastError() {
  return QzReportLastError(static_cast<IqzMeasRunModel&>(*model_));
}

void CqzMeasureSpectralJitter::SetViewValue(DISPID dispid) {
  if (model_->AreEventsFrozen()) return;
  GetEventSupport()->FireOnChanged(dispid);
}

HRESULT CqzMeasureSpectralJitter::SaveWebPage(const std::string&) { return E_NOTIMPL; }

const com::CoClassDecl& CqzMeasureSpectralJitter::ClassDeclaration() const {
  static const com::CoClassDecl declaration{
      kMeasureSpectralJitterClsid,
      u"MeasureSpectralJitter",
      TYPEFLAG_FCANCREATE | TYPEFLAG_FCONTROL,
      {{&SpectralJitterDeclaration(), IMPLTYPEFLAG_FDEFAULT},
       {&SpectralJitterEventsDeclaration(), IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE}}};
  return declaration;
}

HRESULT CqzMeasureSpectralJitter::InterfaceSupportsErrorInfo(REFIID iid) {
  return iid == IqzMeasureSpectralJitter::Iid() ? S_OK : CqzTavMeasurementBaseImpl::InterfaceSupportsErrorInfo(iid);
}

HRESULT CqzMeasureSpectralJitter::CreateMeasurement(BSTR server, BSTR port, BSTR analyzerSystem, BSTR generatorSystem,
                                                    BSTR delaySystem, double delay) {
  const HRESULT created =
      CqzTavMeasurementBaseImpl::CreateMeasurement(server, port, analyzerSystem, generatorSystem, delaySystem, delay);
  if (FAILED(created)) return created;
  return Guarded([&] {
    model_->GetSetup().ResetDefaults();
    return S_OK;
  });
}

HRESULT CqzMeasureSpectralJitter::CreateMeasEx() {
  const HRESULT created = CqzTavMeasurementBaseImpl::CreateMeasEx();
  if (FAILED(created)) return created;
  return Guarded([&] {
    model_->GetSetup().ResetDefaults();
    return S_OK;
  });
}

HRESULT CqzMeasureSpectralJitter::CreateMeasurementEx(BSTR server, BSTR port, BSTR analyzerSystem,
                                                      BSTR generatorSystem, BSTR delaySystem, double delay,
                                                      MeasTypeEnums type) {
  const HRESULT created = CreateMeasurement(server, port, analyzerSystem, generatorSystem, delaySystem, delay);
  return FAILED(created) ? created : put_MeasurementType(LONG(type));
}

HRESULT CqzMeasureSpectralJitter::GetClassID(CLSID* clsid) {
  if (clsid == nullptr) return E_POINTER;
  *clsid = kMeasureSpectralJitterClsid;
  return S_OK;
}

HRESULT CqzMeasureSpectralJitter::Save(IStream* stream, BOOL clearDirty) {
  if (stream == nullptr) return E_POINTER;
  const std::int32_t version = model_->GetCurrentVersion();
  HRESULT result = NqzPersist::Write(stream, version);
  if (SUCCEEDED(result)) result = model_->PersistSave(stream, clearDirty, version);
  if (SUCCEEDED(result) && clearDirty) SetRequiresSave(false);
  return result;
}

HRESULT CqzMeasureSpectralJitter::Load(IStream* stream) {
  if (stream == nullptr) return E_POINTER;
  std::int32_t version = 0;
  HRESULT result = NqzPersist::Read(stream, version);
  if (SUCCEEDED(result) && (version < 0 || version > model_->GetCurrentVersion())) result = STG_E_DOCFILECORRUPT;
  if (SUCCEEDED(result)) result = model_->PersistLoad(stream, version);
  if (SUCCEEDED(result)) SetRequiresSave(false);
  return result;
}

HRESULT CqzMeasureSpectralJitter::Save(IStorage* storage, BOOL) {
  if (storage == nullptr) return E_POINTER;
  com::ComPtr<IStream> stream;
  const HRESULT result = storage->CreateStream(kContentsStream, STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE,
                                               0, 0, stream.Receive());
  return FAILED(result) ? result : Save(stream.Get(), TRUE);
}

HRESULT CqzMeasureSpectralJitter::Load(IStorage* storage) {
  if (storage == nullptr) return E_POINTER;
  com::ComPtr<IStream> stream;
  const HRESULT result =
      storage->OpenStream(kContentsStream, nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0, stream.Receive());
  return FAILED(result) ? result : Load(stream.Get());
}

HRESULT CqzMeasureSpectralJitter::Guarded(const std::function<HRESULT()>& body) {
  HRESULT result = E_FAIL;
  try {
    result = body();
  } catch (HRESULT code) {
    result = code;
  } catch (...) {
    result = E_FAIL;
  }
  if (FAILED(result)) {
    std::string text;
    if (model_->CqzSPECJITMeasModel::GetLastError(text) != result) model_->SetLastError(result, std::string());
    ReportLastError();
  }
  return result;
}

HRESULT CqzMeasureSpectralJitter::Change(DISPID dispid, Kind kind, const std::function<void()>& store) {
  if (!model_->AreEventsFrozen() && GetEventSupport()->FireOnRequestEdit(dispid) == S_FALSE) return S_FALSE;
  store();
  SetRequiresSave(true);
  if (kind == Kind::kSetup) model_->SetSyncState(false);
  if (!model_->AreEventsFrozen()) GetEventSupport()->FireOnChanged(dispid);
  FireViewChange();
  if (kind != Kind::kView) SendOnDataChange(0);
  return S_OK;
}

void CqzMeasureSpectralJitter::Check(std::int32_t value, std::int32_t last, HRESULT code) {
  if (value < 0 || value > last) throw code;
}

HRESULT CqzMeasureSpectralJitter::Read(const void* out, const std::function<void()>& read) {
  if (out == nullptr) return E_POINTER;
  return Guarded([&] {
    read();
    return S_OK;
  });
}

HRESULT CqzMeasureSpectralJitter::GetFlag(VARIANT_BOOL* out, const std::function<bool()>& read) {
  return Read(out, [&] { *out = read() ? VARIANT_TRUE : VARIANT_FALSE; });
}

HRESULT CqzMeasureSpectralJitter::SetFlag(DISPID dispid, NqzTools::CqzSimpleSubject<bool>& subject, bool value) {
  return Guarded([&] {
    if (subject.Value() == value) return S_OK;
    return Change(dispid, Kind::kView, [&] { subject.SetValue(value); });
  });
}
