// opticpower.h - the power window of the optical receivers
#pragma once

#include "basetypes/exstate.h"

class ConditionList;
class Dstring;

// 0 when the optical power (watts) lies in the receivers' window of -15 dBm to 3 dBm, 1 pW of
// slack on either side; else FW_ERR_REC_OPT_THRES_OUT_OF_RANGE with the power and the window
// in milliwatts and `text` (the pin's short name), and 2. A power that is no number is refused.
ExState CheckOpticPower(float power, const Dstring& text, ConditionList& conditions);

// The receivers' window, -15 dBm to 3 dBm, in watts.
double LowestReceiverPower();
double HighestReceiverPower();
