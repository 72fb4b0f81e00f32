// simpleparameterproperties.h - read-only properties that read their value from one module register
#pragma once

#include "basetypes/dataitem.h"
#include "hwengine/objectmodel/readonlyproperty.h"

// A read-only value read from a module register each time it is asked for (command 400 with
// the register number); an offline instrument answers the offline value without any access.
// The offline value is read through its pointer as int (data type 1), uint (2) or float (4);
// without a pointer it is the reset value.
class NoPinReadOnlySimpleParameterProperty : public ReadOnlyProperty {
public:
  NoPinReadOnlySimpleParameterProperty(const char* name, int dataType, const void* resetValue,
                                       const char* attribute, int semanticType,
                                       unsigned short categoryFlags, unsigned long reg,
                                       const void* offlineValue = nullptr);

  // Appends a copy of the reset value (its kind is the answer's) and reads the register into it.
  ExState GetCurrentValue(DataParcel& value, ConditionList& conditions) override;
  // FW_SYSTEM_STARTUP_ERR and 2 without an anchor.
  ExState Link(ConditionList& conditions) override;

  unsigned long GetRegister() const { return register_; }
  const DataItem& GetOfflineValue() const { return offlineValue_; }

private:
  DataItem offlineValue_;
  unsigned long register_;
};

// The same for a per-pin register: the pin is selected through register 127 before the read.
class PinReadOnlySimpleParameterProperty : public ReadOnlyProperty {
public:
  PinReadOnlySimpleParameterProperty(const char* name, int dataType, const void* resetValue,
                                     const char* attribute, int semanticType,
                                     unsigned short categoryFlags, unsigned long reg,
                                     const void* offlineValue = nullptr);

  ExState GetCurrentValue(DataParcel& value, ConditionList& conditions) override;
  ExState Link(ConditionList& conditions) override;

  unsigned long GetRegister() const { return register_; }
  const DataItem& GetOfflineValue() const { return offlineValue_; }

protected:
  // Subclasses that learn the offline value only at link time.
  void SetOfflineValue(const DataItem& value) { offlineValue_ = value; }

private:
  DataItem offlineValue_;
  unsigned long register_;
};
