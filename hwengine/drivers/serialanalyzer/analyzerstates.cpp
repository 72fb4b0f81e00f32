// analyzerstates.cpp - the analyzer's clock-recovery ranges as text and its eye alignment state
#include "drivers/serialanalyzer/analyzerstates.h"

#include <cstdio>
#include <string>

#include "basetypes/conditionlistloader.h"
#include "basetypes/dataitem.h"
#include "basetypes/dataparcel.h"
#include "drivers/shared/driverhelpers.h"
#include "drivers/shared/moduleaccess.h"
#include "hwengine/drivers/analyzercdr.h"
#include "hwengine/moduleio/moduleio.h"

namespace {

constexpr unsigned long kAlignmentSelector = 4;
constexpr unsigned long kOfflineAlignment = 4;
constexpr unsigned long kUnknownAlignment = 0xFFFFFFFF;

// The application's code for the module's alignment state; false for a state it has none for.
bool AlignmentCode(unsigned long moduleState, unsigned long current, unsigned long& code) {
  switch (moduleState) {
    case 1:
      code = current >= 1 && current <= 3 ? current : 0;
      return true;
    case 2:
      code = 5;
      return true;
    case 0:
    case 3:
      code = current == kUnknownAlignment ? current : 4;
      return true;
    default:
      return false;
  }
}

}  // namespace

ExState RdPropLumiAnalyzerCDR::Link(ConditionList& conditions) {
  Property* ranges = nullptr;
  if (const ExState found = GetPropertyAtPin("S2349_CDR_RANGE", ranges, conditions); found >= 2)
    return found;
  ranges_ = dynamic_cast<RdPropAnalyzerCDR*>(ranges);
  if (ranges_ == nullptr) return StartupError(conditions, "S2349_CDR_RANGE");
  return 0;
}

ExState RdPropLumiAnalyzerCDR::GetCurrentValue(DataParcel& value, ConditionList&) {
  std::string text;
  for (const CdrRange& range : ranges_->GetRanges()) {
    char pair[64];
    std::snprintf(pair, sizeof pair, "%g,%g", range.low, range.high);
    if (!text.empty()) text += ',';
    text += pair;
  }
  value.append(DataItem(Dstring(text.c_str())));
  return 0;
}

ExState PropertyEyeAlignmentStatus::GetCurrentValue(DataParcel& value, ConditionList& conditions) {
  value.remove();
  ModuleAccess module;
  if (const ExState found = module.Find(*this, conditions); found >= 2) return found;
  if (module.IsOffline()) {
    value.append(DataItem(kOfflineAlignment));
    return 0;
  }
  DataItem state(0ul);
  unsigned long status = 0;
  ExState read =
      module.io->RdDataOutReg(*module.instrument, kAlignmentSelector, state, 0, status, conditions);
  if (read < 0) read = 0;
  if (read >= 2) return read;
  unsigned long code = 0;
  if (AlignmentCode(state.u(), WholeNumber(CurrentValue()), code)) value.append(DataItem(code));
  return read;
}
