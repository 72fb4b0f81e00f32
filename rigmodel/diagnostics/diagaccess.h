// diagaccess.h - helpers of the diagnosis handler's commands and queries
#pragma once

#include "basetypes/dataparcel.h"
#include "basetypes/exstate.h"

class ConditionList;
class Dstring;

// Item `index` as an unsigned number; 0 past the end or for a text.
unsigned long DiagNumber(const DataParcel& parcel, unsigned long index);
// The input of a direct-access request: the node's suffixes (logical address, register)
// without the handle, then the command's arguments.
DataParcel DirectInput(const DataParcel& node, const DataParcel& data);
// Signal k of the node's clock group; empty, with a condition, when the group has none.
Dstring ClockGroupSignal(const DataParcel& node, unsigned long k, ConditionList& conditions);
// "DAC_ACCESS" word: the DAC number (item 0) in the upper 16 bits, the value's (item 1) lower
// 16 bits below.
DataParcel DacAccessWord(const DataParcel& data);
// The connector entry's property for a sub code and delay suffix; null where there is none.
const char* ConnectorEntryProperty(int subCode, unsigned long delay);
// CTABle identifier, expression: a text identifier names the property, a listed number its
// own table, any other number goes to "CAL_TABLE" as the last item. Connector level refuses
// the listed numbers. Nothing is written when the expression does not parse.
ExState WriteCalibrationTable(const Dstring& pin, const DataParcel& data, bool connectorLevel,
                              ConditionList& conditions);
// The read of a CTABle query as expression text into output.
ExState ReadCalibrationTable(const Dstring& pin, const DataParcel& data, bool connectorLevel,
                             DataParcel& output, ConditionList& conditions);
