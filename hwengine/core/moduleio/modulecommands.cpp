// modulecommands.cpp - module command sequences and the module software version read
#include "hwengine/moduleio/modulecommands.h"

#include "basetypes/dataitem.h"
#include "basetypes/dstring.h"
#include "hwengine/descriptions/instrument.h"
#include "hwengine/moduleio/moduleio.h"
#include "hwengine/objectmodel/hardwaredriver.h"
#include "portlayer/bios_version.h"

#include <algorithm>
#include <memory>

namespace {

constexpr unsigned long kCommandRegister = 33;
constexpr unsigned long kCommandStart = 0x20001;
constexpr unsigned long kCommandEnd = 0x20002;
constexpr unsigned long kUsualSeconds = 30;
// The module may take a long time to carry out the command before it ends the sequence.
constexpr unsigned long kCommandEndSeconds = 86400;

constexpr unsigned long kIdentityCommand = 402;
constexpr unsigned long kIdentityString = 1;
const char kOfflineBiosVersion[] = "9.99";

}  // namespace

ExState ExecuteModuleCommand(const HardwareDriver& driver, const DataItem& pin,
                             const DataItem& command, unsigned long& moduleStatus,
                             ModuleIo& moduleIo, ConditionList& conditions) {
  Instrument* instrument = driver.GetInstrument();
  if (!instrument) return StartupError(conditions, kDeepFailure);
  ExState worst = moduleIo.WrDataInRegWithError(*instrument, kPinSelectRegister, pin, 0,
                                                moduleStatus, OtherStatAccepted, conditions);
  worst = std::max(worst, 0);
  if (worst >= 2 || moduleStatus != ModStatDone) return worst;

  worst = std::max(worst, moduleIo.WrDataInRegWithWait(*instrument, kCommandRegister,
                                                       DataItem(kCommandStart), 0, conditions,
                                                       kUsualSeconds));
  if (worst >= 2) return worst;
  const FwIoMode savedMode = moduleIo.GetIoMode();
  moduleIo.SetIoMode(FwIoReturnAtOnce);
  worst = std::max(worst, moduleIo.WrDataInRegWithWait(*instrument, kCommandRegister, command, 0,
                                                       conditions, kUsualSeconds));
  if (worst < 2)
    worst = std::max(worst, moduleIo.WrDataInRegWithWait(*instrument, kCommandRegister,
                                                         DataItem(kCommandEnd), 0, conditions,
                                                         kCommandEndSeconds));
  moduleIo.SetIoMode(savedMode);
  return worst;
}

ExState ReadModuleBiosVersion(Instrument& instrument, ModuleIo& moduleIo, Dstring& version,
                              ConditionList& conditions) {
  if (instrument.GetIoPathToken() == IoPathOffline) {
    version = kOfflineBiosVersion;
    return 0;
  }
  // One byte more than a module answers keeps the text terminated.
  std::unique_ptr<char[]> buffer(new char[ModuleIo::kBlockBytes + 1]());
  unsigned long length = 0;
  ExState result = moduleIo.RdCplxDataWithWait(instrument, kIdentityCommand, kIdentityString,
                                                length, buffer.get(), 0, conditions,
                                                kUsualSeconds);
  if (result < 2) {
    buffer[std::min(length, ModuleIo::kBlockBytes)] = '\0';
    Dstring bootLoader;
    ExtractBiosVersionsFromIdString(buffer.get(), bootLoader, version);
  }
  return result;
}
