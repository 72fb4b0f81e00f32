// simpleparameterproperties.h - read-only properties that read their value from one module register
#pragma once

#include "basetypes/dataitem.h"
#include "hwengine/objectmodel/readonlyproperty.h"

// A read-only value read from a module register each time it is asked for (command 400 with
// the register number); an offline instrument answers the offline value without any access.
// The offline value is read through its pointer as int (data type 1), uint (2) or float (4);
// without a pointer it is the reset value. A per-pin register has the pin selected through
// register 127 before the read.
class RegisterReadProperty : public ReadOnlyProperty {
public:
  // Appends a copy of the reset value (its kind is the answer's) and reads the register into it.
  ExState GetCurrentValue(DataParcel& value, ConditionList& conditions) override;
  // FW_SYSTEM_STARTUP_ERR and 2 without an anchor.
  ExState Link(ConditionList& conditions) override;

  unsigned long GetRegister() const { return register_; }
  const DataItem& GetOfflineValue() const { return offlineValue_; }

protected:
  RegisterReadProperty(const char* name, int dataType, const void* resetValue,
                       const char* attribute, int semanticType, unsigned short categoryFlags,
                       unsigned long reg, const void* offlineValue, bool selectsPin);
  // Subclasses that learn the offline value only at link time.
  void SetOfflineValue(const DataItem& value) { offlineValue_ = value; }

private:
  DataItem offlineValue_;
  unsigned long register_;
  bool selectsPin_;
};

// The property of a module-wide register (false) or a per-pin register (true), made from the
// row values, the register and the offline value.
template <bool SelectsPin>
class RegisterReadPropertyAt : public RegisterReadProperty {
public:
  RegisterReadPropertyAt(const char* name, int dataType, const void* resetValue,
                         const char* attribute, int semanticType, unsigned short categoryFlags,
                         unsigned long reg, const void* offlineValue = nullptr)
      : RegisterReadProperty(name, dataType, resetValue, attribute, semanticType, categoryFlags,
                             reg, offlineValue, SelectsPin) {}
};

using NoPinReadOnlySimpleParameterProperty = RegisterReadPropertyAt<false>;
using PinReadOnlySimpleParameterProperty = RegisterReadPropertyAt<true>;
