// triggerwordproperties.cpp - the serial tester's trigger bit positions, PRBS trigger word and its prediction
#include "drivers/serialfrontend/triggerwordproperties.h"

#include "basetypes/dstring.h"
#include "drivers/common/conditionreport.h"
#include "drivers/serialfrontend/patternfamily.h"
#include "drivers/serialfrontend/triggerwords.h"
#include "drivers/shared/driverhelpers.h"
#include "prbs/prbsshiftregister.h"

namespace {

constexpr std::uint32_t kLinkExponent = 23;


}  // namespace

ExState CheckLumiPrbsWord(const DataParcel& word, unsigned long firstBit,
                          ConditionList& conditions) {
  const unsigned long n = LumiParcelWhole(word, 2);
  if (!IsLumiPrbsExponent(n))
    return Report(conditions, 2, "LUMI_PPN__TRIG_OUT__POLYNOM_EXPONENT_INVALID", n,
                  Dstring("7, 10, 11, 15, 23, 31"));
  if (word.length() != n + firstBit)
    return Report(conditions, 2, "LUMI_PPN__TRIG_OUT__PRBS_NBIT_PATTERN_INVALID", n,
                  word.length() > firstBit ? word.length() - firstBit : 0);
  if (AllOnes(static_cast<std::uint32_t>(n), TriggerWordToNumber(word, firstBit)))
    return Report(conditions, 2, "LUMI_PPN__TRIG_OUT__PRBS_NBIT_PATTERN_PURE_ONES");
  return 0;
}

ExState PropertyLumiTriggerBitposition::Link(ConditionList& conditions) {
  const ExState linked = Property::Link(conditions);
  if (linked >= 2) return linked;
  DataParcel reset;
  reset.append(DataItem(Dstring("LUMI")));
  reset.append(DataItem(kLumiWordParcel));
  reset.append(DataItem(static_cast<unsigned long>(kLinkExponent)));
  reset.append(DataItem(0ul));
  AdoptResetParcel(reset);
  return linked;
}

ExState PropertyLumiTriggerPrbsNbit::Link(ConditionList& conditions) {
  const ExState linked = Property::Link(conditions);
  if (linked >= 2) return linked;
  AdoptResetParcel(BuildTriggerWordParcel(kLinkExponent, 0, kLumiWordParcel));
  return linked;
}

ExState PropertyLumiTriggerPrbsNbitPrediction::GetCurrentValue(DataParcel& value,
                                                               ConditionList& conditions) {
  constexpr unsigned long kFirstBit = 4;
  if (CheckLumiPrbsWord(value, kFirstBit, conditions) >= 2) {
    value.remove();
    return 2;
  }
  const auto n = static_cast<std::uint32_t>(LumiParcelWhole(value, 2));
  const Dstring direction = TextOf(value[3]);
  // Stepping needs no checkpoint table, so the plain register serves for every exponent.
  const std::uint32_t window = ReverseWordBits(n, TriggerWordToNumber(value, kFirstBit));
  PrbsShiftRegister generator(n, window);
  std::uint32_t result = 0;
  if (direction == "FORWARD") {
    generator.Advance(n + 1, result);
  } else if (direction == "BACKWARD") {
    // The bit before the word is shifted in below the word's own bits, which gives the word one
    // bit earlier (from nothing, it would give that bit alone).
    result = window;
    generator.StepBack(1, result);
  }
  value = BuildTriggerWordParcel(n, ReverseWordBits(n, result), kLumiPredictionParcel);
  return 0;
}
