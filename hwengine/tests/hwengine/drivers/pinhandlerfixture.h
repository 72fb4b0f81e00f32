// pinhandlerfixture.h - test fixture: one pin of the network fixture with handler properties on it
#pragma once

#include "../networkfixture.h"
#include "hwengine/property.h"
#include "hwengine/propertyhandler.h"
#include "hwengine/system.h"
#include "hwengine/transactionengine.h"

// Properties at one pin with error checking on; sets stamp their order like a transaction.
class PinHandlerFixture : public NetworkFixture {
protected:
  PinHandlerFixture() { system.SetErrorCheckFlag(1); }

  template <class T>
  Property* Make(const char* name, int dataType, T reset, PropertyHandler* handler = nullptr) {
    return Anchor(new Property(name, dataType, &reset, "", 0, 0), {pin}, handler);
  }
  Property* Text(const char* name, const char* reset, PropertyHandler* handler = nullptr) {
    return Anchor(new Property(name, DIstringT, reset, "", 0, 0), {pin}, handler);
  }
  // A new value in the open transaction, later than every earlier set.
  void Set(Property* property, const DataItem& value) {
    ConditionList ignored;
    ASSERT_EQ(system.GetTransactions().Set(*property, One(value), TransactionEngine::kSetNewValue,
                                           true, ignored),
              0)
        << property->GetName().c_str();
  }
  // The value as the module holds it, outside any transaction.
  void Hold(Property* property, const DataItem& value) {
    Set(property, value);
    property->Commit();
  }
  ExState Validate(PropertyHandler& handler) {
    conditions.remove();
    return handler.Validate(conditions);
  }
  // Opens a transaction: only properties set or marked from now on count as changed in it.
  void Begin() { ASSERT_EQ(system.GetTransactions().Begin(1), 0); }
  bool MarkedChanged(Property* property) {
    return system.GetTransactions().IsChangedInTransaction(*property);
  }

  Pin* pin = AddPin("IN", 1);
};
