// triggerhandlers.cpp - the serial tester's trigger output: hardware mode, pattern period and subrate divider
#include "drivers/serialfrontend/triggerhandlers.h"

#include "basetypes/dataitem.h"
#include "basetypes/dataparcel.h"
#include "basetypes/dstring.h"
#include "drivers/common/conditionreport.h"
#include "drivers/serialfrontend/lumiwords.h"
#include "drivers/shared/driverhelpers.h"
#include "hwengine/descriptions/instrument.h"
#include "hwengine/objectmodel/pin.h"
#include "hwengine/objectmodel/property.h"

#include <algorithm>
#include <string>

namespace {

constexpr unsigned long kGeneratorRequest = 2;
constexpr unsigned long kAnalyzerRequest = 3;
constexpr unsigned long kLongestPeriod = 2147483647;
constexpr unsigned long kLongListRevision = 66;

const std::vector<unsigned long> kGeneratorLongList = {2, 4, 8, 10, 16, 20, 32, 40, 64, 128};
const std::vector<unsigned long> kGeneratorShortList = {2, 4, 10, 20, 40, 64, 128};
const std::vector<unsigned long> kAnalyzerList = {4, 8, 16, 32, 40, 64, 128};

// The product number tells a generator from an analyzer; where it holds no text, the module's
// type does.
bool IsGenerator(const PropertyHandler& handler, ConditionList& conditions) {
  const Property* productNumber = handler.FindPropertyAtPin("PRODNO");
  const Dstring text = productNumber != nullptr ? TextOf(productNumber->NewValue()) : Dstring();
  if (text.length() != 0) return LumiModuleKindOf(text) == kLumiGenerator;
  Pin* pin = nullptr;
  if (handler.GetPin(pin, conditions) != 0 || pin->GetPinInstrument() == nullptr) return false;
  const Dstring& type = pin->GetPinInstrument()->GetType();
  return type == "S2346A" || type == "S2342A";
}

std::string ListText(const std::vector<unsigned long>& list) {
  std::string text;
  for (unsigned long d : list) {
    if (!text.empty()) text += ',';
    text += std::to_string(d);
  }
  return text;
}

}  // namespace

unsigned long LumiTriggerRequestCode(const PropertyHandler& handler, ConditionList& conditions) {
  return IsGenerator(handler, conditions) ? kGeneratorRequest : kAnalyzerRequest;
}

void LumiTriggerOutputHandler::LinkTriggerOutput(ConditionList& conditions) {
  SetCheckMode(kCheckAlways);
  modeOut_ = FindPropertyAtPin("S2346_LUMI_TRIGGER_MODE_OUT");
  runStop_ = FindPropertyAtPin("LUMI_RUN_STOP_REQUEST");
  requestCode_ = LumiTriggerRequestCode(*this, conditions);
}

ExState LumiTriggerOutputHandler::Link(ConditionList& conditions) {
  LinkTriggerOutput(conditions);
  if (inputs_.subject == nullptr) return 0;
  subject_ = inputs_.subjectAtPin ? FindPropertyAtPin(inputs_.subject)
                                  : FindProperty(inputs_.subject);
  if (inputs_.first != nullptr) first_ = FindPropertyAtPin(inputs_.first);
  if (inputs_.second != nullptr) second_ = FindPropertyAtPin(inputs_.second);
  if (subject_ == nullptr) return 0;
  const struct {
    bool paired;
    Property* property;
  } pairs[] = {{inputs_.pairFirst, first_},
               {inputs_.pairModeOut, modeOut_},
               {inputs_.pairSecond, second_}};
  for (const auto& pair : pairs)
    if (pair.paired && pair.property != nullptr) AnchorPropertyPair(subject_, pair.property);
  return 0;
}

void LumiTriggerOutputHandler::PassOn(Property* property, unsigned long value) const {
  if (property != nullptr) OverWriteItem(property, DataItem(value));
  RequestRestart();
}

void LumiTriggerOutputHandler::RequestRestart() const {
  if (runStop_ != nullptr) OverWriteItem(runStop_, DataItem(requestCode_));
}

ExState PropHdlrLumiTriggerMode::Validate(ConditionList&) {
  if (subject_ == nullptr) return 0;
  unsigned long word = CurrentWhole(modeOut_);
  const unsigned long mode = NewWhole(subject_);
  if (mode == 0) {
    word = kLumiDividedClockWord;
  } else if (mode == 1) {
    // With an alternating pattern the alternate-pattern trigger chooses; other values keep it.
    const unsigned long trigger = NewWhole(second_);
    if (NewWhole(first_) != 1)
      word = 2;
    else if (trigger <= 1)
      word = trigger + 1;
  }
  if (word != CurrentWhole(modeOut_)) PassOn(modeOut_, word);
  return 0;
}

ExState PropHdlrLumiTriggerPeriod::Validate(ConditionList& conditions) {
  if (subject_ == nullptr) return 0;
  const LumiPolynomial pattern = NewPattern(second_);
  unsigned long long period = CurrentWhole(subject_);
  switch (pattern.family) {
    case kLumiPrbs:
      period = (1ull << pattern.value) - 1;
      break;
    case kLumiPrbn:
    case kLumiZeroSubstitution:
    case kLumiMarkDensity:
      period = 1ull << pattern.value;
      break;
    case kLumiUserPattern:
    case kLumiSequence:
      period = NewWhole(first_);
      break;
    case kLumiNoPattern:
      break;
  }
  if (period < 1 || period > kLongestPeriod)
    return Report(conditions, 2, "LUMI_PPN__TRIG_OUT__PERIOD_OUT_OF_RANGE",
                  static_cast<unsigned long>(period));
  if (period != CurrentWhole(subject_))
    PassOn(subject_, static_cast<unsigned long>(period));
  return 0;
}

ExState PropHdlrLumiTriggerSubrateDivider::Link(ConditionList& conditions) {
  LumiTriggerOutputHandler::Link(conditions);
  if (requestCode_ == kGeneratorRequest)
    revision_ = FindPropertyAtPin("13G_Revision_State");
  else
    dividers_ = kAnalyzerList;
  return 0;
}

ExState PropHdlrLumiTriggerSubrateDivider::ResolveList(ConditionList& conditions) {
  if (!dividers_.empty()) return 0;
  DataParcel revision;
  ExState read = 0;
  if (revision_ != nullptr) read = revision_->GetCurrentValue(revision, conditions);
  if (read > 1) return read;
  const bool longList = revision.length() == 1 && WholeNumber(revision[0]) == kLongListRevision;
  dividers_ = longList ? kGeneratorLongList : kGeneratorShortList;
  return read;
}

ExState PropHdlrLumiTriggerSubrateDivider::Validate(ConditionList& conditions) {
  if (subject_ == nullptr) return 0;
  const ExState resolved = ResolveList(conditions);
  if (resolved > 1) return resolved;
  const unsigned long divider = NewWhole(subject_);
  if (std::find(dividers_.begin(), dividers_.end(), divider) == dividers_.end())
    return Report(conditions, 2, "LUMI_PPN__TRIG_OUT__SUBRATE_DIVIDER_OUT_OF_RANGE", divider,
                  Dstring(ListText(dividers_).c_str()));
  if (divider != NewWhole(first_) && NewWhole(modeOut_) == kLumiDividedClockWord)
    PassOn(first_, divider);
  return resolved;
}
