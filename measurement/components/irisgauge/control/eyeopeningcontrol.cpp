// eyeopeningcontrol.cpp - the eye-opening control's construction, what the control template asks
// of it, its storage and the protocol every setter of its own follows
#include <cstdint>
#include <string>

#include "com/typetable.h"
#include "irisgauge/qzMeasureEyeOpeningControl.h"
#include "qzframework/qzControlPersist.h"

// Connects the eye-opening control to the model it owns: it wires the two together, declares the
// COM class with its event interface, stores the model in a structured storage and carries out
// property changes. Save and Load hand the model to NqzControlPersist within a stream callback.
// The setters run inside Guarded and make their change through Change, which gets the property's
// dispid and the assignment to run.
const IID& EyeOpeningEventsIid() { return kMeasureEyeOpeningEventsIid; }

namespace {

const com::InterfaceDecl& EyeOpeningEventsDeclaration() {
  // ClassDeclaration keeps this object's address, so it has to be static.
  static const com::InterfaceDecl declaration{kMeasureEyeOpeningEventsIid, u"_IqzMeasureEyeOpeningEvents",
                                              TavMeasureEventMembers()};
  return declaration;
}

}  // namespace

CqzMeasureEyeOpening::CqzMeasureEyeOpening() : model_(std::make_unique<CqzEYEControlModel>()) {
  // The proxy, the slot and the control are set before Initalize, so they are already in place
  // while the model initialises.
  model_->SetEventProxy(&GetEventProxy());
  *model_->GetControlSlot() = static_cast<IPersistStorage*>(this);
  model_->SetControl(this);
  model_->Initalize();
}

CqzMeasureEyeOpening::~CqzMeasureEyeOpening() {
  // The worker is stopped before anything is taken down, so the model is not finalized under a
  // running worker. The back pointers go last, because Finalize may still use them.
  RunWorker().StopThread(true);
  model_->Finalize();
  *model_->GetControlSlot() = nullptr;
  model_->SetControl(nullptr);
}

void CqzMeasureEyeOpening::SetModelFlag(bool lock) { model_->CqzEYEMeasModel::LockUpdates(lock); }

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
  const HRESULT result = NqzControlPersist::SaveContents(
      storage, [&](IStream* stream) { return NqzControlPersist::SaveModel(stream, *model_, TRUE); });
  // A failed save leaves the mark in place, so the control still counts as unsaved.
  if (SUCCEEDED(result)) SetRequiresSave(false);
  return result;
}

HRESULT CqzMeasureEyeOpening::Load(IStorage* storage) {
  const HRESULT result = NqzControlPersist::LoadContents(
      storage, [&](IStream* stream) { return NqzControlPersist::LoadModel(stream, *model_); });
  // After a successful load the model matches its storage, so there is nothing to save.
  if (SUCCEEDED(result)) SetRequiresSave(false);
  return result;
}

// Accepts 0 to last inclusive: with last = 2, a value of 3 records the error on the model and
// throws. Callers therefore need to be inside Guarded, as SetEnumSubject is.
void CqzMeasureEyeOpening::CheckRange(std::int32_t value, std::int32_t last, const char* name) {
  if (value >= 0 && value <= last) return;
  model_->SetLastError(E_INVALIDARG, std::string("Invalid argument: ") + name + " = " + std::to_string(value));
  throw HRESULT(E_INVALIDARG);
}

HRESULT CqzMeasureEyeOpening::SetFlagSubject(DISPID dispid, CqzMeasModelAttributesBase::FlagSubject& subject,
                                             VARIANT_BOOL value) {
  // Any value other than VARIANT_FALSE counts as true, not just VARIANT_TRUE.
  return Guarded([&] { return Change(dispid, ChangeKind::kData, [&] { subject.SetValue(value != VARIANT_FALSE); }); });
}

HRESULT CqzMeasureEyeOpening::SetEnumSubject(DISPID dispid, CqzMeasModelAttributesBase::UnitsSubject& subject,
                                             std::int32_t value, std::int32_t last, const char* name) {
  return Guarded([&] {
    // The range is checked before the comparison, so a bad value is refused even if the subject
    // already holds it.
    CheckRange(value, last, name);
    // Setting the present value again succeeds without going through Change.
    if (subject.Value() == value) return S_OK;
    return Change(dispid, ChangeKind::kData, [&] { subject.SetValue(value); });
  });
}
