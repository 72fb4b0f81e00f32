// recordmode.h - the analyzer's hardware record mode and count, and its error counter reset
#pragma once

#include "drivers/shared/onepropertyhandler.h"
#include "hwengine/objectmodel/propertyhandler.h"
#include "hwengine/objectmodel/transactionhardwaredriver.h"

class Property;

// Writes "REC_MODE" (register 263, its name mapped to the hardware mode) and "REC_COUNT"
// (register 264) of each analyzer pin in one frame.
class HwDrvR2322aRecModeCnt : public TransactionHardwareDriver {
public:
  HwDrvR2322aRecModeCnt();

  // "STOP_X_BEGIN" 0 ... "ERROR_RATE" 256.
  ExState MapEnum(Property& property, DataItem& out, ConditionList& conditions) override;
};

// Resetting the error rate ("ERROR_RATE_RESET") sends the pin's user command
// "RESET_ERROR_COUNT" with the same transaction, where the front end has one.
class PropHdlrR2322aResetErrCnt : public OnePropertyHandler {
public:
  PropHdlrR2322aResetErrCnt() : OnePropertyHandler("USR_CMD", 1, Binding::kOptionalAtPin) {}

  ExState Validate(ConditionList& conditions) override;
};
