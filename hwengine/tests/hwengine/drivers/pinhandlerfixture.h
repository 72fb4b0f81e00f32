// pinhandlerfixture.h - test fixture: one pin of the network fixture with handler properties on it
#pragma once

#include "../networkfixture.h"
#include "hwengine/objectmodel/property.h"
#include "hwengine/objectmodel/propertyhandler.h"
#include "hwengine/systems/system.h"
#include "hwengine/transactions/transactionengine.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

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
  // New values for several properties, set in the order given.
  void SetEach(std::initializer_list<std::pair<Property*, DataItem>> values) {
    for (const auto& [property, value] : values) Set(property, value);
  }
  // Validates: without a token the handler accepts with no condition, with one it refuses with
  // that condition alone.
  void ExpectValidation(PropertyHandler& handler, const char* token) {
    EXPECT_EQ(Validate(handler), token != nullptr ? 2 : 0);
    using Tokens = std::vector<std::string>;
    EXPECT_EQ(ConditionTokens(), token != nullptr ? Tokens{token} : Tokens{});
  }
  // Opens a transaction: only properties set or marked from now on count as changed in it.
  void Begin() { ASSERT_EQ(system.GetTransactions().Begin(1), 0); }
  // The same after dropping the transaction a test opened before.
  void NewTransaction() {
    TransactionEngine& engine = system.GetTransactions();
    ConditionList ignored;
    if (engine.GetOwner() != TransactionEngine::kNoOwner) engine.Abort(engine.GetOwner(), ignored);
    Begin();
  }
  bool MarkedChanged(Property* property) {
    return system.GetTransactions().IsChangedInTransaction(*property);
  }

  Pin* pin = AddPin("IN", 1);
};

// The level and termination rows of a generator output at the pin.
class OutputLevelFixture : public PinHandlerFixture {
protected:
  // "HIL" starts at `highReset`, the others at 0, 50 Ohm, 100 Ohm and configuration 0.
  void AddOutputLevelRows(PropertyHandler* handler, float highReset) {
    high = Make("HIL", DIfloatT, highReset, handler);
    low = Make("LOL", DIfloatT, 0.0f, handler);
    voltage = Make("TERM_VOLT", DIfloatT, 0.0f, handler);
    single = Make("TERM_RESIST", DIfloatT, 50.0f, handler);
    differential = Make("DIFF_RESIST", DIfloatT, 100.0f, handler);
    config = Make("TERM_CONFIG", DIuintT, 0u, handler);
  }

  Property *high = nullptr, *low = nullptr, *voltage = nullptr, *single = nullptr,
           *differential = nullptr, *config = nullptr;
};

// The delay sweep rows of a receiver at the pin: the sweep with its handler, the clock rows
// it follows and the delays it derives.
class ReceiveSweepFixture : public PinHandlerFixture {
protected:
  void AddSweepRows(PropertyHandler* handler, double periodReset, double frequencyReset,
                    float multiplexerReset) {
    sweep = Make("REC_DEL_SWEEP", DIfloatT, 0.0f, handler);
    period = Make("PERIOD", DIdoubleT, periodReset);
    Make("FREQUENCY", DIdoubleT, frequencyReset);
    multiplexer = Make("GAMUX", DIfloatT, multiplexerReset);
    derived = Make("REC_DEL_SWEEP_DER", DIfloatT, 0.0f);
    actual = Make("REC_DEL_ACT", DIfloatT, 0.0f);
  }

  Property *sweep = nullptr, *period = nullptr, *multiplexer = nullptr, *derived = nullptr,
           *actual = nullptr;
};

// The termination, serial resistor, threshold and input rows of a receiver input at the pin.
class ReceiverFixture : public PinHandlerFixture {
protected:
  void AddReceiverRows(PropertyHandler* handler, float range) {
    voltage = Make("KESS_TERM_VOLT", DIfloatT, 0.0f, handler);
    termination = Make("KESS_TERM_RESIST", DIfloatT, 50.0f, handler);
    differential = Make("DIFF_RESIST", DIfloatT, 100.0f, handler);
    config = Make("TERM_CONFIG", DIuintT, 0u, handler);
    serial = Make("KESS_SERIAL_RESIST", DIfloatT, 0.0f, handler);
    threshold = Make("KESS_THRESHOLD", DIfloatT, 0.0f, handler);
    type = Make("KESS_INP_TYPE", DIuintT, 0u, handler);
    mode = Make("KESS_INP_MODE", DIuintT, 0u, handler);
    this->range = Make("KESS_INP_RANGE", DIfloatT, range, handler);
  }
  // Every row as the module holds its reset value, with `extra` rows.
  void HoldReceiverDefaults(std::initializer_list<Property*> extra) {
    std::vector<Property*> rows = {voltage, termination, differential, config, serial,
                                   threshold, type,    mode,         range};
    rows.insert(rows.end(), extra);
    for (Property* p : rows) Hold(p, p->ResetValue());
  }

  // With error checks off the handler only derives the low threshold: a 50 Ohm divider halves
  // 0.4 V, and the range stays as set.
  void ExpectOnlyThresholdDerived(PropertyHandler& handler, Property* lowThreshold) {
    system.SetErrorCheckFlag(0);
    SetEach({{range, DataItem(2.5f)}, {serial, DataItem(50.0f)}, {threshold, DataItem(0.4f)}});
    ConditionList collected;
    EXPECT_EQ(handler.Check(collected), 0);
    EXPECT_TRUE(Tokens(collected).empty());
    EXPECT_FLOAT_EQ(lowThreshold->NewValue().f(), 0.2f);
    EXPECT_FLOAT_EQ(range->NewValue().f(), 2.5f);
  }

  Property *voltage = nullptr, *termination = nullptr, *differential = nullptr, *config = nullptr,
           *serial = nullptr, *threshold = nullptr, *type = nullptr, *mode = nullptr,
           *range = nullptr;
};
