// r2357enumpropertyhandler.cpp - the R2357A's clock-generator handler and its name list
#include "drivers/clock/r2357enumpropertyhandler.h"

#include "drivers/clock/clockenumerations.h"
#include "drivers/common/conditionreport.h"
#include "drivers/shared/driverhelpers.h"
#include "hwengine/objectmodel/property.h"

namespace {

// Clock generator codes by what they ask of the other settings.
bool IsUnsupportedReference(long code) { return code >= 2 && code <= 4; }
bool NeedsSequencerStart(long code) { return code == 0 || code == 1 || code == 5; }
constexpr long kCdrClockCode = 15;

}  // namespace

R2357EnumPropertyHandler::R2357EnumPropertyHandler()
    : EnumPropertyHandler("CLK_GEN", kR2357ClockGenerators) {}

ExState R2357EnumPropertyHandler::Link(ConditionList& conditions) {
  if (const ExState linked = EnumPropertyHandler::Link(conditions); linked >= 2) return linked;
  return GetPropertiesAtPin(*this,
                            {{"STST_COND_SRC", &startStopSource_}, {"CDR_CURRENT", &cdrSource_}},
                            conditions);
}

ExState R2357EnumPropertyHandler::Validate(ConditionList& conditions) {
  const long code = EnumCode(GetBoundProperty()->NewValue(), kR2357ClockGenerators);
  if (IsUnsupportedReference(code))
    return Report(conditions, 2, "FW_EXT_CLK_REF_NOT_SUPPORTED");
  if (const ExState checked = EnumPropertyHandler::Validate(conditions); checked != 0)
    return checked;
  if (NeedsSequencerStart(code) && NewNumber(startStopSource_) != 0.0)
    return Report(conditions, 2, "FW_ERR_ARM_SRC_MODE_R2357A");
  if (code == kCdrClockCode && TextOf(cdrSource_->NewValue()).length() == 0)
    return Report(conditions, 2, "FWFW_NO_CDR_SOURCE_IN_CDR_MODE");
  return 0;
}
