// hardwaredriver.cpp - the driver base
#include "hwengine/objectmodel/hardwaredriver.h"

#include "basetypes/dstring.h"
#include "hwengine/systems/system.h"

HardwareDriver::~HardwareDriver() = default;

KESS_DBInterface* HardwareDriver::GetSegmentDatabase() const {
  const System* system = GetSystem();
  return system != nullptr ? system->GetSegmentDatabase() : nullptr;
}

ExState HardwareDriver::GetModuleAccess(Instrument*& instrument, ModuleIo*& io,
                                        ConditionList& conditions) const {
  instrument = GetInstrument();
  io = GetModuleIo();
  return instrument != nullptr && io != nullptr ? 0 : StartupError(conditions, kDeepFailure);
}

bool HardwareDriver::GetModuleAccess(Instrument*& instrument, ModuleIo*& io, ExState& worst,
                                     ConditionList& conditions) const {
  const ExState access = GetModuleAccess(instrument, io, conditions);
  if (access > worst) worst = access;
  return access < 2;
}
