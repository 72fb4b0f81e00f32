// cdrsource.cpp - the R2357A clock module's clock and data recovery source rows
#include "drivers/clock/cdrsource.h"

#include <algorithm>
#include <utility>

#include "basetypes/dataparcel.h"
#include "containers/rwset.h"
#include "containers/rwsetiterator.h"
#include "drivers/clock/clockenumerations.h"
#include "drivers/clock/clockreadonly.h"
#include "drivers/common/conditionreport.h"
#include "drivers/shared/driverhelpers.h"
#include "hwengine/objectmodel/pin.h"
#include "hwengine/objectmodel/propertyanchor.h"
#include "parser/chanlist.h"

namespace {

// The length of a pin id "GGMMCCC".
constexpr unsigned long kPinIdLength = 7;
// The clock source of a CDR-capable analyzer: its own recovered clock or the module clock.
constexpr unsigned long kRecoveredClock = 2;
constexpr unsigned long kModuleClock = 1;
constexpr unsigned long kCdrClock = 15;
// The external frequency requests of the R2357A: the 32-bit count and the 64-bit block.
constexpr unsigned long kDirectFrequencyRequest = 0x8091;
constexpr unsigned long kDirectFrequencyWideRequest = 0x8001;

}  // namespace

ExState RdPropR2357ACdrList::Link(ConditionList& conditions) {
  const ExState found = GetPropertyAtPin("CDR_LIST", self_, conditions);
  current_ = FindPropertyAtPin("CDR_CURRENT");
  cdrAnchors_.clear();
  RWSet available;
  FindSystemItems("CDR_AVA", available);
  RWSetIterator next(available);
  while (RWCollectable* item = next()) {
    const auto* property = static_cast<Property*>(item);
    if (WholeNumber(property->ResetValue()) != 0 && property->GetAnchorCount() > 0)
      cdrAnchors_.push_back(property->GetAnchor(0));
  }
  return found;
}

ExState RdPropR2357ACdrList::GetCurrentValue(DataParcel& value, ConditionList&) {
  if (expression_.length() == 0) {
    std::vector<std::pair<Dstring, PropertyAnchor*>> pins;
    for (PropertyAnchor* anchor : cdrAnchors_) {
      const Dstring name = anchor->GetPin()->GetName();
      if (name.length() != kPinIdLength) {
        value[0] = DataItem(ChanList().asExpression());
        return 0;
      }
      pins.emplace_back(name, anchor);
    }
    std::sort(pins.begin(), pins.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    ChanList list;
    for (const auto& [name, anchor] : pins) list.Append(name, anchor);
    expression_ = list.asExpression();
    list.Reset();
    const Dstring first = list.IsDone() ? Dstring("") : list.CurrentItem();
    if (current_ != nullptr) {
      ConditionList ignored;
      current_->SetResetValue(DataItem(first), ignored);
      OverWriteItem(current_, DataItem(first));
    }
  }
  value[0] = DataItem(expression_);
  return 0;
}

ExState RdPropR2357aExtFreqDirect::GetCurrentValue(DataParcel& value, ConditionList& conditions) {
  return ReadClockInputFrequency(*this, kDirectFrequencyRequest, kDirectFrequencyWideRequest,
                                 value, conditions);
}

ExState PropHdlrCdrCurrent::Link(ConditionList& conditions) {
  if (const ExState found = GetProperty("CDR_CURRENT", current_, conditions); found >= 2)
    return found;
  if (const ExState found =
          GetPropertiesAtPin(*this,
                             {{"CDR_LIST", &list_},
                              {"CLK_GEN", &clockGenerator_},
                              {"MCLK_INT_PART", &integerPart_}},
                             conditions);
      found >= 2)
    return found;
  AnchorPropertyPair(clockGenerator_, current_);
  return 0;
}

void PropHdlrCdrCurrent::SwitchClockSources(const Dstring& selected) const {
  const auto* list = dynamic_cast<const RdPropR2357ACdrList*>(list_);
  if (list == nullptr) return;
  for (PropertyAnchor* anchor : list->GetCdrAnchors()) {
    Pin* pin = anchor->GetPin();
    const PropertyAnchor* source = pin->FindPropertyAnchor("S234x_LUMI_CLOCK_SOURCE");
    if (source == nullptr || source->GetProperty() == nullptr) continue;
    const unsigned long clock = pin->GetName() == selected ? kRecoveredClock : kModuleClock;
    OverWriteItem(source->GetProperty(), DataItem(clock));
    integerPart_->MarkChanged();
  }
}

ExState PropHdlrCdrCurrent::Validate(ConditionList& conditions) {
  const Dstring current = TextOf(current_->NewValue());
  const bool cdrClock = EnumCode(clockGenerator_->NewValue(), kR2357ClockGenerators) ==
                        static_cast<long>(kCdrClock);
  if (cdrClock && current.length() == 0)
    return Report(conditions, 2, "FWFW_NO_CDR_SOURCE_IN_CDR_MODE");
  // Outside CDR mode no pin is selected: every analyzer takes the module clock.
  SwitchClockSources(cdrClock ? current : Dstring(""));
  DataParcel listed;
  if (const ExState read = list_->GetCurrentValue(listed, conditions); read >= 2) return read;
  ChanList pins;
  const Dstring expression = listed.length() > 0 ? TextOf(listed[0]) : Dstring("");
  if (const ExState parsed = pins.Expression(expression, conditions); parsed >= 2) return parsed;
  for (pins.Reset(); !pins.IsDone(); pins.Next())
    if (pins.CurrentItem() == current) return 0;
  if (current.length() == 0) {
    // An empty source where pins can recover the clock keeps the previous one.
    if (pins.Length() > 0) current_->CorrectNewValue(current_->CurrentValue());
    return 0;
  }
  Dstring reason("No module with CDR support in system");
  if (pins.Length() > 0) reason.sprintf("Only \"%s\" supports CDR", pins.asList().c_str());
  return Report(conditions, 2, "FWFW_MODULE_SUPPORTS_NO_CDR", current, reason);
}
