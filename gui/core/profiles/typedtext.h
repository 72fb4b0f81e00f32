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

// The text read as a list expression into items; the parser's result (0 or -1).
int ParseItems(const Dstring& text, DataParcel& items, ConditionList& conditions);
int ParseList(const Dstring& text, LispList& list, ConditionList& conditions);
