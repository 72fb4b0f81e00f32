// lumistatus.h - the serial tester's status blocks, measured bit rate, value sets and ready flag
#pragma once

#include <cstdint>
#include <vector>

#include "drivers/clock/clockreadonly.h"
#include "hwengine/objectmodel/parcelproperties.h"

class Pin;
class RdPropLumiExtBer;
struct LumiSimulationStep;

// One item of a module status block: where it lies (big-endian) and how it is read. A 64-bit
// counter has its high word at `offset` and its low word at `lowOffset`.
struct LumiStatusItem {
  enum Kind { kUnsigned, kSigned, kDouble, kFloat, kCounter } kind;
  std::size_t offset;
  std::size_t lowOffset = 0;
};

// A read-only parcel of a serial tester module that is bound to its pin at link time.
class LumiPinParcel : public ReadOnlyParcelProperty {
public:
  using ReadOnlyParcelProperty::ReadOnlyParcelProperty;

  ExState Link(ConditionList& conditions) override;
};

// One status block of the module: its code, its items and their offline values for the query
// (as the bits the block holds: a double's or a float's bits, a signed value's two's complement).
struct LumiStatusBlock {
  unsigned long code;
  std::vector<LumiStatusItem> layout;
  std::vector<std::uint64_t> (*offlineItems)(const AnchoredItem& query);
};

// The generator's 11 status items; offline item 8 is the bit rate 1 / "PERIOD".
extern const LumiStatusBlock kLumiGeneratorStatus;
// The analyzer's 31 status items; offline they come from one simulation step.
extern const LumiStatusBlock kLumiAnalyzerStatus;

// "S234x_LUMI_QUERY": the module's whole status block as a list of items. Online the pin is
// selected and register 402 read with the block's code; offline, after a failed read or for a
// block shorter than its layout, the items take the offline values (the failure's state and
// condition stay).
class LumiStatusQuery : public LumiPinParcel {
public:
  LumiStatusQuery(const char* name, int dataType, const void* resetValue, const char* attribute,
                  int semanticType, unsigned short categoryFlags, const LumiStatusBlock& block)
      : LumiPinParcel(name, dataType, resetValue, attribute, semanticType, categoryFlags),
        block_(block) {}

  ExState GetCurrentValue(DataParcel& value, ConditionList& conditions) override;

private:
  const LumiStatusBlock& block_;
};

// The query of one block, made from the row values alone.
template <const LumiStatusBlock& Block>
class LumiStatusQueryOf : public LumiStatusQuery {
public:
  LumiStatusQueryOf(const char* name, int dataType, const void* resetValue, const char* attribute,
                    int semanticType, unsigned short categoryFlags)
      : LumiStatusQuery(name, dataType, resetValue, attribute, semanticType, categoryFlags,
                        Block) {}
};

using RdPropLumiGeneratorStatus = LumiStatusQueryOf<kLumiGeneratorStatus>;
using RdPropLumiAnalyzerStatus = LumiStatusQueryOf<kLumiAnalyzerStatus>;

// The analyzer's measured bit rate: from its status block online, from the simulation offline.
class RdPropLumiAnalyzerFrequency : public ReadOnlyParcelProperty {
public:
  using ReadOnlyParcelProperty::ReadOnlyParcelProperty;

  ExState Link(ConditionList& conditions) override;
  ExState GetCurrentValue(DataParcel& value, ConditionList& conditions) override;
};

// "THRESHOLD_VALUES_SET": the input window and measured DC level, then the threshold
// settings, the module's state word, input type, mode and range, period and polarity.
class RdPropLumiAnalyzerThrValueSet : public ReadOnlyParcelProperty {
public:
  using ReadOnlyParcelProperty::ReadOnlyParcelProperty;

  ExState Link(ConditionList& conditions) override;
  ExState GetCurrentValue(DataParcel& value, ConditionList& conditions) override;

private:
  // The measured DC level and the module's state word; offline the generator levels' middle.
  ExState ReadLevel(float& level, unsigned long& word, ConditionList& conditions);

  Property* inputType_ = nullptr;
  Property* inputRange_ = nullptr;
  Property* inputMode_ = nullptr;
  Property* autoThreshold_ = nullptr;
  Property* threshold_ = nullptr;
  Property* period_ = nullptr;
  Property* polarity_ = nullptr;
};

// "DELAY_VALUES_SET": the period, the sweep delay in seconds and the sweep's limits, one
// period either way but no more than one period of 620 MHz.
class RdPropLumiAnalyzerDelValueSet : public ReadOnlyParcelProperty {
public:
  using ReadOnlyParcelProperty::ReadOnlyParcelProperty;

  ExState Link(ConditionList& conditions) override;
  ExState GetCurrentValue(DataParcel& value, ConditionList& conditions) override;

private:
  Property* sweepDelay_ = nullptr;
  Property* period_ = nullptr;
};

// "MOD_READY": 1 while the module's status word is 0; offline always 1.
class RdCheckReadyState : public RdPropR2350PLLState {
public:
  using RdPropR2350PLLState::RdPropR2350PLLState;

  ExState GetCurrentValue(DataParcel& value, ConditionList& conditions) override;
};

// The analyzer simulation at the item's pin ("EXTENDED_ERROR_RATE"); null without one.
RdPropLumiExtBer* FindLumiSimulation(const AnchoredItem& item);
