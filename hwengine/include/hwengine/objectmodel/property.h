// property.h - one settable or readable value of a module, reached by its name at its pins
#pragma once

#include "basetypes/dataitem.h"
#include "basetypes/dstring.h"
#include "basetypes/exstate.h"
#include "hwengine/objectmodel/anchoreditem.h"

class ConditionList;
class DataParcel;
class RWSet;

// Value states of a property.
enum PropertyValueState : int {
  kStateUndefined = 0,
  kStateReset = 1,
  kStateChanged = 2,
  kStateUnchanged = 3,
  kStateReadOnly = 4
};

// Category flags: what store and recall and the configuration views make of a property.
enum PropertyCategory : unsigned short {
  kCatSignalConfig = 0x0001,
  kCatGroupConfig = 0x0002,
  kCatSystemEnv = 0x0004,
  kCatTiming = 0x0010,
  kCatLevels = 0x0020,
  kCatPattern = 0x0040,
  kCatMode = 0x0080,
  kCatMisc = 0x0100,
  kCatNoStoreRecall = 0x1000,
  kCatResetOnRecall = 0x2000,
  kCatAllSignals = 0x4000
};

// Semantic types; only the status dump shows them.
enum PropertySemanticType : int {
  kSemIntegral = 0,
  kSemRational = 1,
  kSemEnumeratedString = 2,
  kSemEnumeratedInt = 3,
  kSemFilename = 4,
  kSemDataBaseRef = 5
};

// Kinds as GetKind answers them.
enum PropertyKind : int {
  kKindPlain = 0,
  kKindReadOnly = 1,
  kKindParcel = 2,
  kKindReadOnlyParcel = 4,
  kKindLimit = 5
};

// A module setting, read-back value, table or command of the firmware core. It keeps the value
// the open transaction wants (new), the value the module holds (current), a reset value and two
// limits; handlers check and derive new values, drivers write them, and the transaction moves
// the state from Changed to Unchanged by commit or rollback.
//   float zero = 0.0f;
//   Property* volt = new Property("TERM_VOLT", DIfloatT, &zero, "(\"V\",-3,0,0,0.1d)", 0, 0x20);
//   volt->SetNewValue(parcel, conditions);   // exactly one float item
// The reset value is read through the pointer by data type: int, uint and float as 4 bytes,
// double as 8, a string as a zero-terminated text; a null pointer stands for zero (or "").
// Every refused value leaves values, limits and state alone and adds one condition.
class Property : public AnchoredItem {
public:
  Property(const char* name, int dataType, const void* resetValue, const char* attribute,
           int semanticType, unsigned short categoryFlags);
  ~Property() override;

  virtual int GetKind() const;
  // Exactly one item of the data type (a string also for a uint property and a uint also for
  // a string property) becomes the new value; state Changed. The caller marks it changed.
  virtual ExState SetNewValue(const DataParcel& value, ConditionList& conditions);
  // Append a copy of the value.
  virtual ExState GetCurrentValue(DataParcel& value, ConditionList& conditions);
  virtual ExState GetCurrentValueForced(DataParcel& value, ConditionList& conditions);
  virtual ExState GetNewValue(DataParcel& value, ConditionList& conditions);
  // Handlers: item 0 becomes the new value, state Changed, and the system marks it changed.
  virtual void OverWrite(const DataParcel& value);
  virtual void MarkChanged();
  // A handler's correction of the new value in place (a rounding): state and change set stay.
  void CorrectNewValue(const DataItem& item) { newValue_ = item; }
  // A handler's record of what the module holds, kept beside a value it derived: the current
  // value alone changes.
  void CorrectCurrentValue(const DataItem& item) { currentValue_ = item; }
  virtual void Commit();
  virtual void Rollback();
  virtual int GetValueState() const;
  virtual void Reset();
  virtual ExState Link(ConditionList& conditions);
  // Limits take exactly one item of exactly the data type.
  virtual ExState SetHLim(const DataParcel& value, ConditionList& conditions);
  virtual ExState SetLLim(const DataParcel& value, ConditionList& conditions);
  virtual ExState GetHLim(DataParcel& value, ConditionList& conditions);
  virtual ExState GetLLim(DataParcel& value, ConditionList& conditions);
  virtual ExState GetHMax(DataParcel& value, ConditionList& conditions);
  virtual ExState GetLMax(DataParcel& value, ConditionList& conditions);
  // An item of the data type becomes reset, current and new value; state Undefined.
  virtual ExState SetResetValue(const DataItem& item, ConditionList& conditions);

  const Dstring& GetName() const { return name_; }
  int GetDataType() const { return dataType_; }
  int GetSemanticType() const { return semanticType_; }
  unsigned short GetCategoryFlags() const { return categoryFlags_; }
  void SetScpiText(const Dstring& text) { scpiText_ = text; }
  // Appends, with ";" in front when there is text already.
  void AppendScpiText(const Dstring& text);
  const Dstring& GetScpiText() const { return scpiText_; }
  void SetAttribute(const Dstring& text) { attribute_ = text; }
  const Dstring& GetAttribute() const { return attribute_; }
  // Takes the other's reset value, current value and attribute text, then overwrites the new
  // value with the other's new value.
  void CopyFrom(const Property& other);
  // Every property of that name in the system of the first pin; 0 without anchors.
  unsigned long FindSystemItems(const Dstring& name, RWSet& found) const;
  // A property of the same name on another module of the system; null without one.
  Property* FindNamesake() const;
  unsigned long GetChangeStamp() const { return changeStamp_; }
  void SetChangeStamp(unsigned long stamp) { changeStamp_ = stamp; }

  const DataItem& NewValue() const { return newValue_; }
  const DataItem& CurrentValue() const { return currentValue_; }
  const DataItem& ResetValue() const { return resetValue_; }
  const DataItem& HighLimit() const { return highLimit_; }
  const DataItem& LowLimit() const { return lowLimit_; }

protected:
  // The first pin's signal name or full name, as conditions name it; "" without anchors.
  Dstring ConditionPinName() const;
  void SetValueState(int state) { valueState_ = state; }
  int StoredValueState() const { return valueState_; }
  void SetNewItem(const DataItem& item) { newValue_ = item; }

private:
  // Adds the condition and returns 2 unless the parcel holds one item the property takes.
  ExState CheckItem(const DataParcel& value, bool exactKind, ConditionList& conditions) const;

  DataItem newValue_;
  DataItem currentValue_;
  DataItem resetValue_;
  DataItem highLimit_;
  DataItem lowLimit_;
  Dstring name_;
  int dataType_;
  int semanticType_;
  unsigned short categoryFlags_;
  int valueState_ = kStateUndefined;
  Dstring scpiText_;
  Dstring attribute_;
  unsigned long changeStamp_ = 0;
};
