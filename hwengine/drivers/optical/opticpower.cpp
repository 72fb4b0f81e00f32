// opticpower.cpp - the power window of the optical receivers
#include "hwengine/drivers/opticpower.h"

#include "basetypes/conditionlistloader.h"
#include "basetypes/cpower.h"
#include "basetypes/dstring.h"

namespace {

constexpr double kLowestDbm = -15.0;
constexpr double kHighestDbm = 3.0;
constexpr double kSlackWatts = 1e-12;
constexpr double kMilliwattsPerWatt = 1000.0;

double Watts(double dBm) {
  CPower power;
  power.dBm(dBm);
  return power.Watt();
}

}  // namespace

double LowestReceiverPower() { return Watts(kLowestDbm); }
double HighestReceiverPower() { return Watts(kHighestDbm); }

ExState CheckOpticPower(float power, const Dstring& text, ConditionList& conditions) {
  const double low = LowestReceiverPower();
  const double high = HighestReceiverPower();
  const double watts = power;
  // Written as "inside" so that a power that is no number falls outside.
  if (watts >= low - kSlackWatts && watts <= high + kSlackWatts) return 0;
  ConditionListLoader loader(conditions);
  loader.ConditionToken("FW_ERR_REC_OPT_THRES_OUT_OF_RANGE");
  loader.ConditionArgument(watts * kMilliwattsPerWatt);
  loader.ConditionArgument(low * kMilliwattsPerWatt);
  loader.ConditionArgument(high * kMilliwattsPerWatt);
  loader.ConditionArgument(text);
  loader.ConditionDone();
  return 2;
}
