// startdelaysweep.h - the receive delay sweep that keeps the start delay from going negative
#pragma once

#include "hwengine/drivers/recsweepdelayhandler.h"

// The receive sweep of the R2319B, R2310B and FE_R2388A front ends: as the common sweep, at a
// channel period of the period over the rounded multiplexer factor (a factor of 0 counts as
// 1); at channel periods above 3 ns the sweep may not pull the start delay below 0. A change of
// delay value, cycles or time brings it in too.
class PropHdlrR2319bRecSweepDel : public PropHdlrR2319aRecSweepDel {
public:
  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

private:
  Property* delayValue_ = nullptr;  // REC_DEL_VALUE
};
