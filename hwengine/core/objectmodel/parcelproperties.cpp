// parcelproperties.cpp - parcel-valued properties
#include "hwengine/objectmodel/parcelproperties.h"

#include "basetypes/conditionreport.h"

ExState ParcelProperty::SetNewValue(const DataParcel& value, ConditionList&) {
  value_ = value;
  SetValueState(kStateChanged);
  return 0;
}

ExState ParcelProperty::GetCurrentValue(DataParcel& value, ConditionList&) {
  value = value_;
  return 0;
}

void ParcelProperty::Reset() {
  value_.remove();
  SetValueState(kStateReset);
}

ParcelProperty_RollbackProof::ParcelProperty_RollbackProof(const char* name, int, const void*,
                                                           const char* attribute,
                                                           int semanticType,
                                                           unsigned short categoryFlags)
    : Property(name, DInullT, nullptr, attribute, semanticType, categoryFlags) {}

ExState ParcelProperty_RollbackProof::SetNewValue(const DataParcel& value, ConditionList&) {
  value_ = value;
  SetValueState(kStateChanged);
  return 0;
}

ExState ParcelProperty_RollbackProof::GetCurrentValue(DataParcel& value, ConditionList&) {
  value = value_;
  return 0;
}

void ParcelProperty_RollbackProof::OverWrite(const DataParcel& value) {
  value_ = value;
  SetValueState(kStateChanged);
  MarkChanged();
}

void ParcelProperty_RollbackProof::AdoptResetParcel(const DataParcel& parcel) {
  reset_ = parcel;
  value_.append(parcel);
  committed_.append(parcel);
}

void ParcelProperty_RollbackProof::Commit() {
  if (StoredValueState() == kStateUnchanged) return;
  committed_ = value_;
  SetValueState(kStateUnchanged);
}

void ParcelProperty_RollbackProof::Rollback() {
  const int state = StoredValueState();
  if (state == kStateReset || state == kStateUnchanged) return;
  value_ = committed_;
  SetValueState(kStateUnchanged);
}

void ParcelProperty_RollbackProof::Reset() {
  value_ = reset_;
  committed_ = reset_;
  SetValueState(kStateReset);
}

ExState ReadOnlyParcelProperty::SetNewValue(const DataParcel&, ConditionList& conditions) {
  return Report(conditions, 2, "FWFW_READ_ONLY_PARCEL_PROPERTY", ConditionPinName(), GetName());
}
