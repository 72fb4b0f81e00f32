// readonlyproperty.h - a property whose value clients can read but not change
#pragma once

#include "hwengine/objectmodel/property.h"

// A read-only value: a set is accepted only when it repeats the current value; commit,
// rollback and link do nothing and the state is always ReadOnly.
class ReadOnlyProperty : public Property {
public:
  using Property::Property;

  int GetKind() const override { return kKindReadOnly; }
  ExState SetNewValue(const DataParcel& value, ConditionList& conditions) override;
  void Commit() override {}
  void Rollback() override {}
  int GetValueState() const override { return kStateReadOnly; }
  void Reset() override { SetValueState(kStateReadOnly); }
  ExState Link(ConditionList&) override { return 0; }
};
