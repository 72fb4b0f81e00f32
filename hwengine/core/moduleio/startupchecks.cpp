// startupchecks.cpp - the firmware version check of a module and the reaction to a failed one
#include "hwengine/moduleio/startupchecks.h"

#include "basetypes/conditionlistloader.h"
#include "basetypes/dstring.h"
#include "hwengine/descriptions/descriptionpool.h"
#include "hwengine/descriptions/instrument.h"
#include "hwengine/firmwareinterface/lumiprocess.h"
#include "hwengine/moduleio/modulecommands.h"
#include "portlayer/bios_version.h"

#include <cstdlib>

namespace {

bool VersionChecksSwitchedOff() {
  return std::getenv("VYRKESSNOCHECKS") != nullptr ||
         std::getenv("VYRKESSNOBIOSVERSIONCHECKS") != nullptr;
}

unsigned long IndexOf(const DescriptionPool& pool, const Instrument& instrument) {
  unsigned long index = 0;
  while (index < pool.GetInstrumentCount() && pool.GetInstrument(index) != &instrument) ++index;
  return index;
}

}  // namespace

int CheckBiosVersion(DescriptionPool& pool, Instrument& instrument, Dstring& required,
                     Dstring& actual, ConditionList& conditions) {
  if (instrument.GetIoPathToken() == IoPathOffline || VersionChecksSwitchedOff()) return 1;
  if (pool.GetModuleIo() == nullptr) return 0;
  if (ReadModuleBiosVersion(instrument, *pool.GetModuleIo(), actual, conditions) != 0) return 0;
  if (!GetRequiredBiosVersion(instrument.GetType(), required)) return 0;
  return CompareBiosVersion(actual, required) >= 0 ? 1 : 0;
}

ExState CheckModuleFirmware(DescriptionPool& pool, Instrument& instrument,
                            ConditionList& conditions) {
  Dstring required;
  Dstring actual;
  if (CheckBiosVersion(pool, instrument, required, actual, conditions)) return 0;
  ConditionListLoader loader(conditions);
  if (actual.length() == 0) {
    loader.ConditionToken("FW_ACTUAL_BIOS_NOT_AVAILABLE");
    loader.ConditionArgument(instrument.GetName());
    loader.ConditionArgument(instrument.GetType());
  } else if (required.length() == 0) {
    loader.ConditionToken("FW_REQUIRED_BIOS_NOT_AVAILABLE");
    loader.ConditionArgument(instrument.GetType());
  } else {
    loader.ConditionToken("FW_BIOS_UPDATE_REQUIRED");
    loader.ConditionArgument(instrument.GetName());
    loader.ConditionArgument(instrument.GetType());
    loader.ConditionArgument(required);
    loader.ConditionArgument(actual);
  }
  loader.ConditionDone();
  if (IsLumiFirmwareProcess()) StartModuleUpdate(pool, IndexOf(pool, instrument));
  return 2;
}

void InstallStartupChecks(DescriptionPool& pool) {
  pool.SetStartupChecks(CheckModuleFirmware, StartModuleUpdate);
}
