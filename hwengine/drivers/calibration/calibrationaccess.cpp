// calibrationaccess.cpp - register choice, reads and packing of calibration blocks
#include "drivers/calibration/calibrationaccess.h"

#include <algorithm>

#include "basetypes/conditionlistloader.h"
#include "basetypes/dataparcel.h"
#include "drivers/shared/moduleaccess.h"
#include "drivers/shared/moduleregisters.h"
#include "hwengine/moduleio/moduledata.h"
#include "hwengine/moduleio/moduleio.h"
#include "hwengine/objectmodel/enumtables.h"
#include "hwengine/objectmodel/property.h"

namespace {

constexpr unsigned long kStartCentralModule = 2;

bool CentralModuleRuns(const Property* runStop) {
  return runStop != nullptr && SequencerControlCode(runStop->NewValue()) == kStartCentralModule;
}

}  // namespace

unsigned long CalReadCommand(const Property* runStop) {
  return CentralModuleRuns(runStop) ? 403 : 402;
}

unsigned long CalWriteCommand(const Property* runStop) {
  return CentralModuleRuns(runStop) ? 385 : 384;
}

ExState ReadCalBlock(const ModuleAccess& module, bool selectPin, unsigned long command,
                     unsigned long selector, std::vector<unsigned char>& block,
                     ConditionList& conditions) {
  block.clear();
  ExState worst = 0;
  if (selectPin) {
    worst = module.SelectPin(conditions);
    if (worst >= 2) return worst;
  }
  return std::max(worst,
                  module.ReadReply(command, selector, block, modulereg::kTimeOut, conditions));
}

ExState FindAndReadCalBlock(const AnchoredItem& item, bool selectPin, unsigned long command,
                            unsigned long selector, std::vector<unsigned char>& block,
                            ConditionList& conditions) {
  ModuleAccess module;
  if (const ExState found = module.Find(item, conditions); found >= 2) return found;
  return ReadCalBlock(module, selectPin, command, selector, block, conditions);
}

ExState PackCalBlock(const DataParcel& table, unsigned dataKind, std::vector<unsigned char>& block,
                     ConditionList& conditions) {
  block.assign(ModuleIo::kBlockBytes, 0);
  int used = 0;
  const ExState packed = EncodeModuleData(table, block.data(), static_cast<int>(block.size()), used,
                                          dataKind, conditions);
  block.resize(packed < 2 ? static_cast<std::size_t>(used) : 0);
  if (packed >= 2) return packed;
  if (!block.empty()) return packed;
  ConditionListLoader loader(conditions);
  loader.ConditionToken("FWFW_INVALID_CAL_TABLE");
  loader.ConditionDone();
  return 2;
}

ExState NeedsAnchor(const AnchoredItem& item, ConditionList& conditions) {
  return item.GetAnchorCount() != 0 ? 0 : StartupError(conditions, kDeepFailure);
}
