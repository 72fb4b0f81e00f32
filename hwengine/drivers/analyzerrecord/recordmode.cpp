// recordmode.cpp - the analyzer's hardware record mode and count, and its error counter reset
#include "drivers/analyzerrecord/recordmode.h"

#include "basetypes/dataparcel.h"
#include "hwengine/objectmodel/enumtables.h"
#include "hwengine/objectmodel/property.h"

namespace {

const TransactionParameterRow kRecordModeRows[] = {
    {263, "REC_MODE", kRowPerPin}, {264, "REC_COUNT", kRowPerPin}, {0, nullptr, 0}};

const EnumValueRow kHardwareRecordModes[] = {{"STOP_X_BEGIN", 0},
                                             {"STOP_X_CENTRAL", 1},
                                             {"STOP_X_DETECT", 2},
                                             {"STOP_X_ERROR", 3},
                                             {"START_IMM_STOP_X_TRIGGER", 9},
                                             {"STOP_X_TRIGGER_WHEN_ERROR", 4},
                                             {"START_TRIGGER_STOP_X_LATER", 5},
                                             {"ERROR_AND_WHEN", 8},
                                             {"WAVE_FORM", 6},
                                             {"ROUND_TIME", 7},
                                             {"ERROR_RATE", 256},
                                             {nullptr, 0}};

}  // namespace

HwDrvR2322aRecModeCnt::HwDrvR2322aRecModeCnt() : TransactionHardwareDriver(kRecordModeRows) {}

ExState HwDrvR2322aRecModeCnt::MapEnum(Property& property, DataItem& out,
                                       ConditionList& conditions) {
  return LookupEnumValue(out, property.NewValue().s(), kHardwareRecordModes, conditions);
}

ExState PropHdlrR2322aResetErrCnt::Validate(ConditionList&) {
  if (property_ == nullptr) return 0;
  DataParcel command;
  command.append(DataItem(Dstring("RESET_ERROR_COUNT")));
  property_->OverWrite(command);
  return 0;
}
