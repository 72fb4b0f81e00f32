// driverhelpers.cpp - small numeric helpers that the module drivers share
#include "drivers/shared/driverhelpers.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "basetypes/dataitem.h"
#include "basetypes/dataparcel.h"
#include "hwengine/moduleio/byteorder.h"
#include "hwengine/objectmodel/enumtables.h"
#include "hwengine/objectmodel/parcelproperties.h"
#include "hwengine/objectmodel/powerrounding.h"
#include "hwengine/objectmodel/property.h"
#include "hwengine/objectmodel/propertyanchor.h"
#include "hwengine/systems/system.h"
#include "hwengine/transactions/transactionengine.h"

bool DataItemsDiffer(const DataItem& a, const DataItem& b) { return !mostly_equal(a, b); }

bool HeldUnchanged(const Property* property) {
  return property == nullptr || !DataItemsDiffer(property->NewValue(), property->CurrentValue());
}

float PowF(float base, float exponent) {
  return static_cast<float>(std::pow(static_cast<double>(base), static_cast<double>(exponent)));
}

float SqrtF(float x) { return static_cast<float>(std::sqrt(static_cast<double>(x))); }

double BigEndianToDouble(unsigned firstWord, unsigned secondWord) {
  const std::uint64_t bits =
      (static_cast<std::uint64_t>(SwapBytes32(firstWord)) << 32) | SwapBytes32(secondWord);
  double value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

double ClockNumber(const DataItem& item) {
  switch (item.ValueType()) {
    case DIintT: return static_cast<double>(item.i());
    case DIuintT: return static_cast<double>(item.u());
    case DIfloatT: return item.f();
    case DIdoubleT: return item.d();
    default: return std::nan("");
  }
}

unsigned long WholeNumber(const DataItem& item) {
  if (item.ValueType() == DIuintT) return item.u();
  if (item.ValueType() == DIintT) return static_cast<unsigned long>(item.i());
  const double value = ClockNumber(item);
  return std::isfinite(value) && value >= 0 ? static_cast<unsigned long>(value) : 0;
}

void PutBigEndian(unsigned char* at, const void* value, unsigned long size) {
  const auto* bytes = static_cast<const unsigned char*>(value);
  for (unsigned long k = 0; k < size; ++k) at[k] = bytes[size - 1 - k];
}

long EnumCode(const DataItem& value, const EnumValueRow* table) {
  if (value.ValueType() == DIuintT) return static_cast<long>(value.u());
  if (value.ValueType() != DIstringT) return -1;
  for (const EnumValueRow* row = table; row->name != nullptr; ++row)
    if (value.s() == row->name) return static_cast<long>(row->value);
  return -1;
}

ParcelProperty* FirstAnchoredParcel(const AnchoredItem& item) {
  const PropertyAnchor* anchor = item.GetAnchor(0);
  Property* property = anchor != nullptr ? anchor->GetProperty() : nullptr;
  return property != nullptr && property->GetKind() == kKindParcel
             ? dynamic_cast<ParcelProperty*>(property)
             : nullptr;
}
double NewNumber(const Property* property) {
  return property != nullptr ? ClockNumber(property->NewValue()) : 0.0;
}

double CurrentNumber(const Property* property) {
  return property != nullptr ? ClockNumber(property->CurrentValue()) : 0.0;
}

float MuxFactor(const Property* gamux) {
  if (gamux == nullptr) return 1.0f;
  const float factor = RoundedMuxMult(static_cast<float>(ClockNumber(gamux->NewValue())));
  return factor > 0.0f ? factor : 1.0f;
}

unsigned long NewWhole(const Property* property) {
  return property != nullptr ? WholeNumber(property->NewValue()) : 0;
}

unsigned long CurrentWhole(const Property* property) {
  return property != nullptr ? WholeNumber(property->CurrentValue()) : 0;
}

bool StateChanged(const Property* property) {
  return property != nullptr && property->GetValueState() == kStateChanged;
}

float NewFloat(const Property* property) {
  if (property == nullptr) return 0.0f;
  const DataItem& value = property->NewValue();
  return value.ValueType() == DIfloatT ? value.f() : 0.0f;
}

void OverWriteItem(Property* property, const DataItem& item) {
  DataParcel parcel;
  parcel.append(item);
  property->OverWrite(parcel);
}

bool IsRecalling(const AnchoredItem& item) {
  System* system = item.GetSystem();
  return system != nullptr && system->GetTransactions().GetRecallMark() != 0;
}

bool SetBefore(const Property* first, const Property* second) {
  return StateChanged(first) &&
         (!StateChanged(second) || second->GetChangeStamp() > first->GetChangeStamp());
}

ExState GetOwnProperties(const AnchoredItem& item, std::initializer_list<PropertySlot> slots,
                         ConditionList& conditions) {
  for (const PropertySlot& slot : slots)
    if (const ExState found = item.GetProperty(slot.name, *slot.property, conditions); found >= 2)
      return found;
  return 0;
}

ExState GetPropertiesAtPin(const AnchoredItem& item, std::initializer_list<PropertySlot> slots,
                           ConditionList& conditions) {
  for (const PropertySlot& slot : slots)
    if (const ExState found = item.GetPropertyAtPin(slot.name, *slot.property, conditions);
        found >= 2)
      return found;
  return 0;
}

void FindOwnProperties(const AnchoredItem& item, std::initializer_list<PropertySlot> slots) {
  for (const PropertySlot& slot : slots) *slot.property = item.FindProperty(slot.name);
}

void FindPropertiesAtPin(const AnchoredItem& item, std::initializer_list<PropertySlot> slots) {
  for (const PropertySlot& slot : slots) *slot.property = item.FindPropertyAtPin(slot.name);
}

Dstring TextOf(const DataItem& item) {
  return item.ValueType() == DIstringT ? item.s() : Dstring("");
}
