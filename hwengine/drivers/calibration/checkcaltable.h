// checkcaltable.h - the check of a calibration table parcel before it goes to a module
#pragma once

#include "basetypes/exstate.h"

class ConditionList;
class DataParcel;

// A calibration table parcel: item 0 the table name (a text of at most 16 characters), item 1
// the table kind and item 2 its size (unsigned), then the items that the kind's layout asks
// for. An empty parcel passes (0); any other parcel that breaks the layout of its kind (0 to
// 11) adds FWFW_INVALID_CAL_TABLE and answers 2.
ExState CheckCalTable(const DataParcel& table, ConditionList& conditions);

// Whether a module block can hold a table of the kind: kinds 9 and 11 pass CheckCalTable but
// pack into no bytes.
bool CalTableKindHasLayout(unsigned long kind);
