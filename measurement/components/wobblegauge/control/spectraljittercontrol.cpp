// spectraljittercontrol.cpp - the spectral-jitter control's construction, what the control
// template asks of it, its stream and storage and its creates with the component's defaults
#include <cstdint>
#include <string>

#include "com/typetable.h"
#include "qzframework/qzControlPersist.h"
#include "wobblegauge/qzMeasureSpectralJitterControl.h"
#include "wobblegauge/qzSPECJITErrors.h"

namespace {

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
  const HRESULT result = NqzControlPersist::SaveModel(stream, *model_, clearDirty);
  if (SUCCEEDED(result) && clearDirty) SetRequiresSave(false);
  return result;
}

HRESULT CqzMeasureSpectralJitter::Load(IStream* stream) {
  const HRESULT result = NqzControlPersist::LoadModel(stream, *model_);
  if (SUCCEEDED(result)) SetRequiresSave(false);
  return result;
}

HRESULT CqzMeasureSpectralJitter::Save(IStorage* storage, BOOL) {
  return NqzControlPersist::SaveContents(storage, [&](IStream* stream) { return Save(stream, TRUE); });
}

HRESULT CqzMeasureSpectralJitter::Load(IStorage* storage) {
  return NqzControlPersist::LoadContents(storage, [&](IStream* stream) { return Load(stream); });
}

void CqzMeasureSpectralJitter::Check(std::int32_t value, std::int32_t last, HRESULT code) {
  if (value < 0 || value > last) throw code;
}

HRESULT CqzMeasureSpectralJitter::SetFlag(DISPID dispid, NqzTools::CqzSimpleSubject<bool>& subject, bool value) {
  return Guarded([&] {
    if (subject.Value() == value) return S_OK;
    return Change(dispid, ChangeKind::kView, [&] { subject.SetValue(value); });
  });
}
