// typedtext.h - the typed item texts of the profiles, written and read back
#pragma once

#include "basetypes/dataitem.h"
#include "basetypes/dataparcel.h"
#include "basetypes/dstring.h"

class ConditionList;
class LispList;

// The item text without the parentheses: "12i", "12u", "\"text\"", "1.500000f", "1.500000d".
Dstring TypedItem(long value);
Dstring TypedItem(unsigned long value);
Dstring TypedItem(const Dstring& value);
Dstring TypedItem(float value);
Dstring TypedItem(double value);
// The expression of a list holding the parcel's items, or of the list.
Dstring ListText(const DataParcel& value);
Dstring ListText(const LispList& value);

void ReportWithKey(const char* token, const Dstring& key, ConditionList& conditions);

// The text read as a list expression into items; the parser's result (0 or -1).
int ParseItems(const Dstring& text, DataParcel& items, ConditionList& conditions);
// The one item of items as a T: 0; 1 with the token's condition, the key as its argument, when
// there is not exactly one item; 1 without a condition when the item is of another kind.
template <class T>
int ReadOneItem(const DataParcel& items, T& value, const char* token, const Dstring& key,
                ConditionList& conditions) {
  if (items.length() != 1) {
    ReportWithKey(token, key, conditions);
    return 1;
  }
  return items[0].GetValue(value) == 0 ? 0 : 1;
}
int ParseList(const Dstring& text, LispList& list, ConditionList& conditions);
