// property.cpp - the base property: values, limits, states and their checks
#include "hwengine/objectmodel/property.h"

#include "basetypes/conditionlistloader.h"
#include "basetypes/conditionreport.h"
#include "basetypes/dataparcel.h"
#include "containers/rwset.h"
#include "containers/rwsetiterator.h"
#include "core/objectmodel/typedvalue.h"
#include "hwengine/objectmodel/pin.h"
#include "hwengine/systems/system.h"

namespace {

// Whether a property of the data type takes an item of the kind. Enumerated properties are
// uint properties that take the enumeration word too, and string properties take the number.
bool Accepts(int dataType, DataItemType kind, bool exactKind) {
  if (kind == dataType) return true;
  if (exactKind) return false;
  return (dataType == DIuintT && kind == DIstringT) || (dataType == DIstringT && kind == DIuintT);
}

}  // namespace

Property::Property(const char* name, int dataType, const void* resetValue, const char* attribute,
                   int semanticType, unsigned short categoryFlags)
    : resetValue_(ReadTypedValue(dataType, resetValue)),
      name_(name != nullptr ? name : ""),
      dataType_(dataType),
      semanticType_(semanticType),
      categoryFlags_(categoryFlags),
      attribute_(attribute != nullptr ? attribute : "") {
  newValue_ = resetValue_;
  currentValue_ = resetValue_;
  highLimit_ = ReadTypedValue(dataType, nullptr);
  lowLimit_ = highLimit_;
}

Property::~Property() = default;

int Property::GetKind() const { return kKindPlain; }

ExState Property::CheckItem(const DataParcel& value, bool exactKind,
                            ConditionList& conditions) const {
  ConditionListLoader loader(conditions);
  if (value.length() != 1) {
    loader.ConditionToken("FWFW_WRONG_NUMBER_OF_ITEMS");
    loader.ConditionArgument(ConditionPinName());
    loader.ConditionArgument(name_);
    loader.ConditionArgument(value.length());
    loader.ConditionArgument(1ul);
    loader.ConditionDone();
    return 2;
  }
  const DataItemType kind = value[0].ValueType();
  if (Accepts(dataType_, kind, exactKind)) return 0;
  loader.ConditionToken("FWFW_WRONG_TYPE_OF_ITEM");
  loader.ConditionArgument(ConditionPinName());
  loader.ConditionArgument(name_);
  loader.ConditionArgument(dit2str(kind));
  loader.ConditionArgument(dit2str(static_cast<DataItemType>(dataType_)));
  loader.ConditionDone();
  return 2;
}

ExState Property::SetNewValue(const DataParcel& value, ConditionList& conditions) {
  if (CheckItem(value, false, conditions) >= 2) return 2;
  newValue_ = value[0];
  valueState_ = kStateChanged;
  return 0;
}

ExState Property::GetCurrentValue(DataParcel& value, ConditionList&) {
  value.append(currentValue_);
  return 0;
}

ExState Property::GetCurrentValueForced(DataParcel&, ConditionList& conditions) {
  return Report(conditions, 2, "FW_FORCE_OPTION_NOT_SUPPORTED", name_);
}

ExState Property::GetNewValue(DataParcel& value, ConditionList&) {
  value.append(newValue_);
  return 0;
}

void Property::OverWrite(const DataParcel& value) {
  if (value.length() == 0) return;
  newValue_ = value[0];
  valueState_ = kStateChanged;
  MarkChanged();
}

void Property::MarkChanged() {
  if (System* system = GetSystem()) system->MarkChanged(this);
}

void Property::Commit() {
  if (valueState_ == kStateUnchanged) return;
  currentValue_ = newValue_;
  valueState_ = kStateUnchanged;
}

void Property::Rollback() {
  if (valueState_ == kStateReset || valueState_ == kStateUnchanged) return;
  newValue_ = currentValue_;
  valueState_ = kStateUnchanged;
}

int Property::GetValueState() const { return valueState_; }

void Property::Reset() {
  newValue_ = resetValue_;
  if (valueState_ == kStateUndefined) currentValue_ = resetValue_;
  valueState_ = kStateReset;
}

ExState Property::Link(ConditionList&) { return 0; }

ExState Property::SetHLim(const DataParcel& value, ConditionList& conditions) {
  if (CheckItem(value, true, conditions) >= 2) return 2;
  highLimit_ = value[0];
  return 0;
}

ExState Property::SetLLim(const DataParcel& value, ConditionList& conditions) {
  if (CheckItem(value, true, conditions) >= 2) return 2;
  lowLimit_ = value[0];
  return 0;
}

ExState Property::GetHLim(DataParcel& value, ConditionList&) {
  value.append(highLimit_);
  return 0;
}

ExState Property::GetLLim(DataParcel& value, ConditionList&) {
  value.append(lowLimit_);
  return 0;
}

ExState Property::GetHMax(DataParcel& value, ConditionList& conditions) {
  return GetHLim(value, conditions);
}

ExState Property::GetLMax(DataParcel& value, ConditionList& conditions) {
  return GetLLim(value, conditions);
}

ExState Property::SetResetValue(const DataItem& item, ConditionList& conditions) {
  if (item.ValueType() != dataType_) {
    return Report(conditions, 2, "FWFW_WRONG_DYN_RST_VALUE", name_);
  }
  resetValue_ = item;
  currentValue_ = item;
  newValue_ = item;
  valueState_ = kStateUndefined;
  return 0;
}

void Property::AppendScpiText(const Dstring& text) {
  if (scpiText_.length() != 0) scpiText_ += ";";
  scpiText_ += text;
}

void Property::CopyFrom(const Property& other) {
  resetValue_ = other.resetValue_;
  currentValue_ = other.currentValue_;
  attribute_ = other.attribute_;
  DataParcel value;
  value.append(other.newValue_);
  OverWrite(value);
}

unsigned long Property::FindSystemItems(const Dstring& name, RWSet& found) const {
  System* system = GetSystem();
  if (system != nullptr) return system->FindProperties(name, found);
  found.clear();
  return 0;
}

Property* Property::FindNamesake() const {
  RWSet found;
  FindSystemItems(GetName(), found);
  const Instrument* own = GetInstrument();
  RWSetIterator next(found);
  while (auto* other = static_cast<Property*>(next()))
    if (other != this && other->GetInstrument() != own) return other;
  return nullptr;
}

Dstring Property::ConditionPinName() const {
  const Pin* pin = FirstPin();
  return pin != nullptr ? pin->GetName() : Dstring();
}
