// propertyvalues.h - values of firmware reads and conditions of the transaction framework
#pragma once

#include "basetypes/exstate.h"

class ConditionList;
class DataParcel;
class Dstring;

// The number in item 0 of a read's parcel; false when the parcel is empty or item 0 holds no
// number.
bool FirstNumber(const DataParcel& value, double& number);
// The number in item `index`, whatever its numeric kind; false when there is none.
bool NumberAt(const DataParcel& value, unsigned long index, double& number);
// The text in item 0; false when there is none.
bool FirstText(const DataParcel& value, Dstring& text);
// The text in item `index`; empty when there is none.
Dstring TextAt(const DataParcel& parcel, unsigned long index);
// Item `index` as an unsigned number: a non-negative integer item, or a text of decimal digits
// (bare or in double quotes, as a quoted answer brings a number); false for anything else.
bool UnsignedAt(const DataParcel& value, unsigned long index, unsigned long& number);
// Item `index` as an unsigned number; 0 past the end or for another kind.
unsigned long SuffixAt(const DataParcel& parcel, unsigned long index);
// A suffix-range request asks at this level: the suffix holds a text instead of a number.
bool AsksSuffixRange(const DataParcel& suffixes, unsigned long index);
// A parcel of one unsigned item.
DataParcel UnsignedParcel(unsigned long value);

// Reads the pin's or signal's property into number, keeping the worse state in result; false
// when the read failed or gave no number.
bool ReadNumber(const char* property, const Dstring& pin, double& number, ExState& result,
                ConditionList& conditions);

// Appends the condition of the token (and its one argument) and gives 2.
ExState Refuse(ConditionList& conditions, const char* token);
ExState Refuse(ConditionList& conditions, const char* token, const Dstring& argument);
ExState Refuse(ConditionList& conditions, const char* token, double argument);

// Keeps the worse of two states in worst and gives it.
inline ExState Raise(ExState& worst, ExState state) {
  if (state > worst) worst = state;
  return worst;
}
