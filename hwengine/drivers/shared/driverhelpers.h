// driverhelpers.h - small numeric helpers that the module drivers share
#pragma once

#include <initializer_list>

#include "basetypes/exstate.h"

class AnchoredItem;
class ConditionList;
class DataItem;
class Dstring;
class ParcelProperty;
class Property;
struct EnumValueRow;

// The serial tester's delay sweeps (generator clock output and receiver) reach at most one
// period of 620 MHz either way, in seconds.
inline constexpr double kLongestSerialSweep = 1.6129032258064515e-9;

// True when the two values are not mostly equal (tolerant comparison by the first one's kind).
bool DataItemsDiffer(const DataItem& a, const DataItem& b);
// Whether the property's new value is mostly equal to its committed one; true without one.
bool HeldUnchanged(const Property* property);
// Power and square root computed in double precision and rounded to single precision.
float PowF(float base, float exponent);
float SqrtF(float x);
// The big-endian double whose eight bytes lie in memory as the two words do (first word =
// bytes 0 to 3):
//   unsigned words[2];  std::memcpy(words, reply + 8, 8);
//   double value = BigEndianToDouble(words[0], words[1]);
double BigEndianToDouble(unsigned firstWord, unsigned secondWord);
// The value of a numeric item, whatever its kind; NaN for a text.
double ClockNumber(const DataItem& item);
// The unsigned value of a numeric item (an int as its bit pattern, a negative or non-finite
// number 0); a text counts 0.
unsigned long WholeNumber(const DataItem& item);
// Writes the value's `size` bytes big-endian from `at` (the value as it lies in memory):
//   const float x = 1.5f;  PutBigEndian(block.data() + 36, &x, sizeof x);
void PutBigEndian(unsigned char* at, const void* value, unsigned long size);
// ClockNumber of the property's new value; 0 without a property.
double NewNumber(const Property* property);
// ClockNumber of the property's committed value; 0 without a property.
double CurrentNumber(const Property* property);
// RoundedMuxMult of the multiplexer factor's new value; 1 without the property or where the
// rounding gives 0, so that a period divided by it stays a number.
float MuxFactor(const Property* gamux);
// WholeNumber of the property's new value; 0 without a property.
unsigned long NewWhole(const Property* property);
// WholeNumber of the property's committed value; 0 without a property.
unsigned long CurrentWhole(const Property* property);
// Whether the property's value state is Changed; false without a property.
bool StateChanged(const Property* property);
// The code of an enumerated value: an unsigned value as it is, a name by the table; none (-1)
// for anything else.
long EnumCode(const DataItem& value, const EnumValueRow* table);
// The property of the item's first anchor when it is a parcel property; null otherwise.
ParcelProperty* FirstAnchoredParcel(const AnchoredItem& item);
// The text of a string item; "" for other kinds.
Dstring TextOf(const DataItem& item);
// The float new value of the property; 0 for other kinds and without a property.
float NewFloat(const Property* property);
// Overwrites the property's new value with the item, as handlers derive values.
void OverWriteItem(Property* property, const DataItem& item);
// Whether the system of the item's pin is recalling stored settings (false without a pin).
bool IsRecalling(const AnchoredItem& item);
// Whether low <= value <= high.
inline bool InRange(double value, double low, double high) { return value >= low && value <= high; }
// Whether `first` was set in this transaction before `second`, or `second` was not set.
bool SetBefore(const Property* first, const Property* second);

// One property a handler links by name, and where the lookup puts it.
struct PropertySlot {
  const char* name;
  Property** property;
};
// Looks the properties up in order among the item's own anchors (GetOwnProperties) or at its
// pins (GetPropertiesAtPin); the first one missing ends the lookup with its start-up error.
ExState GetOwnProperties(const AnchoredItem& item, std::initializer_list<PropertySlot> slots,
                         ConditionList& conditions);
ExState GetPropertiesAtPin(const AnchoredItem& item, std::initializer_list<PropertySlot> slots,
                           ConditionList& conditions);
// Looks the properties up among the item's own anchors (FindOwnProperties) or at its pins
// (FindPropertiesAtPin); a missing one stays null.
void FindOwnProperties(const AnchoredItem& item, std::initializer_list<PropertySlot> slots);
void FindPropertiesAtPin(const AnchoredItem& item, std::initializer_list<PropertySlot> slots);
