// parcelproperties.h - properties whose value is a whole DataParcel (tables, command replies)
#pragma once

#include "basetypes/dataparcel.h"
#include "hwengine/objectmodel/property.h"

// The value is the whole parcel given to SetNewValue, taken without checks. Rollback keeps it.
class ParcelProperty : public Property {
public:
  using Property::Property;

  int GetKind() const override { return kKindParcel; }
  ExState SetNewValue(const DataParcel& value, ConditionList& conditions) override;
  // The value parcel replaces the out parcel.
  ExState GetCurrentValue(DataParcel& value, ConditionList& conditions) override;
  void Rollback() override {}
  void Reset() override;

  const DataParcel& GetValueParcel() const { return value_; }

protected:
  // The value parcel itself, for subclasses that fill it in place.
  DataParcel& ValueParcel() { return value_; }

private:
  DataParcel value_;
};

// A parcel value with a committed copy, so that rollback restores the committed parcel.
// Data type and reset value of the constructor are not used: the data type is 0 and the reset
// parcel is empty.
class ParcelProperty_RollbackProof : public Property {
public:
  ParcelProperty_RollbackProof(const char* name, int dataType, const void* resetValue,
                               const char* attribute, int semanticType,
                               unsigned short categoryFlags);

  int GetKind() const override { return kKindParcel; }
  ExState SetNewValue(const DataParcel& value, ConditionList& conditions) override;
  ExState GetCurrentValue(DataParcel& value, ConditionList& conditions) override;
  void Commit() override;
  void Rollback() override;
  void Reset() override;

  const DataParcel& GetValueParcel() const { return value_; }
  const DataParcel& GetCommittedParcel() const { return committed_; }
  // Handlers: the parcel becomes the new value, state Changed, and the system marks it
  // changed, so that commit and rollback take it with the transaction.
  void OverWrite(const DataParcel& value) override;

protected:
  // The parcel becomes the reset parcel and is appended to the new and committed parcels, as a
  // subclass's Link gives the property its value.
  void AdoptResetParcel(const DataParcel& parcel);

private:
  DataParcel value_;
  DataParcel committed_;
  DataParcel reset_;
};

// A parcel that clients can only read: every set is refused, commit, rollback and reset do
// nothing. Subclasses compute the value in GetCurrentValue.
class ReadOnlyParcelProperty : public ParcelProperty {
public:
  using ParcelProperty::ParcelProperty;

  int GetKind() const override { return kKindReadOnlyParcel; }
  ExState SetNewValue(const DataParcel& value, ConditionList& conditions) override;
  ExState GetCurrentValue(DataParcel& value, ConditionList& conditions) override = 0;
  void Commit() override {}
  void Rollback() override {}
  void Reset() override {}
  int GetValueState() const override { return kStateReadOnly; }
};
