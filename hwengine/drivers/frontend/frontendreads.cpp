// frontendreads.cpp - front-end reads on request: a DAC word and the parameter curve text
#include "drivers/frontend/frontendreads.h"

#include <algorithm>
#include <vector>

#include "basetypes/dataparcel.h"
#include "basetypes/dstring.h"
#include "drivers/common/conditionreport.h"
#include "drivers/shared/moduleaccess.h"
#include "drivers/shared/moduleregisters.h"
#include "hwengine/moduleio/moduleio.h"

namespace {

constexpr unsigned long kDacAccessBase = 36875;
constexpr unsigned long kCurveSubCode = 65542;
constexpr unsigned long kSelectedCurveSubCode = 65543;
constexpr unsigned long kCurveSeconds = 600;

}  // namespace

ExState RdPropR23XXaDacAccess::GetCurrentValue(DataParcel& value, ConditionList& conditions) {
  unsigned long dac = 0;
  if (value.length() < 1 || value[0].GetValue(dac) != 0)
    return Report(conditions, 2, "FW_ERR_DIRECT_ACCESS_REQUEST", GetName(), value.length(), 1ul);
  value[1] = DataItem(0ul);
  ModuleAccess module;
  if (const ExState found = module.Find(*this, conditions); found >= 2) return found;
  const ExState selected = module.SelectPin(conditions);
  if (selected >= 2) return selected;
  return std::max(selected, module.io->RdSimpleDataWithWait(
                                *module.instrument, modulereg::kReadValue, kDacAccessBase + dac,
                                value[1], 0, conditions, modulereg::kTimeOut));
}

ExState RdPropR231xCurve::GetCurrentValue(DataParcel& value, ConditionList& conditions) {
  unsigned long selector = 0;
  if (value.length() != 1 || value[0].GetValue(selector) != 0) selector = 0;
  value.remove();
  ModuleAccess module;
  if (const ExState found = module.Find(*this, conditions); found >= 2) return found;
  const ExState selected = module.SelectPin(conditions);
  if (selected >= 2) return selected;
  std::vector<unsigned char> reply;
  const ExState read =
      module.ReadReply(modulereg::kReadBlock, selector != 0 ? kSelectedCurveSubCode : kCurveSubCode,
                       reply, kCurveSeconds, conditions);
  if (read >= 2) return read;
  value.append(DataItem(ReplyText(reply)));
  return std::max(selected, read);
}
