// errorinsertionhandlers.cpp - the serial tester generator's error insertion: mode, source, single errors and rate
#include "drivers/serialfrontend/errorinsertionhandlers.h"

#include "basetypes/dataitem.h"
#include "basetypes/dstring.h"
#include "drivers/common/conditionreport.h"
#include "drivers/shared/driverhelpers.h"
#include "hwengine/drivers/lumiextber.h"
#include "hwengine/objectmodel/property.h"

#include <iterator>

namespace {

constexpr unsigned long kInsertionOff = 0;
constexpr unsigned long kSingleError = 2;
constexpr unsigned long kHighestSource = 1;
constexpr unsigned long kModeRestart = 1;
constexpr unsigned long kRateRestart = 2;

// Hardware words: off, continuous from source 0, continuous from source 1.
constexpr unsigned long kWordOff = 2;
constexpr unsigned long kWordSource0 = 1;
constexpr unsigned long kWordSource1 = 3;

// Lower bounds of the decades 0.1 down to 1e-11; anything at or below 5e-12 is 1e-12.
constexpr double kDecadeBounds[] = {0.05, 0.005, 0.0005, 5e-05, 5e-06, 5e-07,
                                    5e-08, 5e-09, 5e-10, 5e-11, 5e-12};
constexpr float kDecadeRates[] = {0.1f,  0.01f, 0.001f, 1e-04f, 1e-05f, 1e-06f,
                                  1e-07f, 1e-08f, 1e-09f, 1e-10f, 1e-11f, 1e-12f};

}  // namespace

ExState PropHdlrLumiErrorInsertionMode::Link(ConditionList& conditions) {
  if (const ExState own = GetOwnProperties(*this,
                                           {{"S2346_LUMI_ERROR_INSERTION_MODE", &mode_},
                                            {"S2346_LUMI_ERROR_INSERTION_SOURCE", &source_}},
                                           conditions);
      own >= 2)
    return own;
  if (const ExState atPin = GetPropertiesAtPin(*this,
                                               {{"S2346_LUMI_ERROR_INSERTION_MODE_HW", &modeOut_},
                                                {"LUMI_RUN_STOP_REQUEST", &runStop_},
                                                {"USR_CMD", &userCommand_}},
                                               conditions);
      atPin >= 2)
    return atPin;
  extendedErrors_ = FindSystemItem("EXTENDED_ERROR_RATE");
  return 0;
}

ExState PropHdlrLumiErrorInsertionMode::Validate(ConditionList& conditions) {
  const unsigned long mode = NewWhole(mode_);
  if (mode > kSingleError)
    return Report(conditions, 2, "LUMI_PPN__ERROR_INSERTION_MODE_OUT_OF_RANGE", mode);
  const unsigned long source = NewWhole(source_);
  if (source > kHighestSource)
    return Report(conditions, 2, "LUMI_PPN__ERROR_INSERTION_SOURCE_OUT_OF_RANGE", source);
  if (mode == kSingleError) {
    OverWriteItem(userCommand_, DataItem(Dstring("INSERT_ERROR_ONCE")));
    // A single error is a command, not a setting: the mode stays as it was.
    mode_->CorrectNewValue(mode_->CurrentValue());
    if (auto* counters = dynamic_cast<RdPropLumiExtBer*>(extendedErrors_);
        counters != nullptr && mode_->GetValueState() != kStateReset)
      counters->CountInsertedError();
    return 0;
  }
  const unsigned long word =
      mode == kInsertionOff ? kWordOff : source == 0 ? kWordSource0 : kWordSource1;
  if (word != CurrentWhole(modeOut_)) {
    OverWriteItem(runStop_, DataItem(kModeRestart));
    OverWriteItem(modeOut_, DataItem(word));
  }
  return 0;
}

PropHdlrLumiErrorInsertionRate::Decade PropHdlrLumiErrorInsertionRate::DecadeOf(float rate) {
  unsigned long i = 0;
  while (i < std::size(kDecadeBounds) && !(rate > kDecadeBounds[i])) ++i;
  return {i + 1, kDecadeRates[i]};
}

ExState PropHdlrLumiErrorInsertionRate::Link(ConditionList&) {
  FindPropertiesAtPin(*this, {{"S2346_LUMI_ERROR_INSERTION_RATE", &rate_},
                              {"S2346_LUMI_ERROR_INSERTION_RATE_HW", &rateOut_},
                              {"LUMI_RUN_STOP_REQUEST", &runStop_}});
  return 0;
}

ExState PropHdlrLumiErrorInsertionRate::Validate(ConditionList&) {
  if (rate_ == nullptr) return 0;
  const Decade decade = DecadeOf(NewFloat(rate_));
  if (rateOut_ != nullptr && CurrentWhole(rateOut_) != decade.code) {
    if (runStop_ != nullptr) OverWriteItem(runStop_, DataItem(kRateRestart));
    OverWriteItem(rateOut_, DataItem(decade.code));
  }
  rate_->CorrectNewValue(DataItem(decade.rate));
  return 0;
}
