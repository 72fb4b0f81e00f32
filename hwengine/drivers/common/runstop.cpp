// runstop.cpp - the run/stop property, its check and the driver that starts and stops modules
#include "drivers/common/runstop.h"

#include <algorithm>

#include "basetypes/conditionlist.h"
#include "basetypes/conditionlistloader.h"
#include "drivers/shared/moduleregisters.h"
#include "hwengine/descriptions/instrument.h"
#include "hwengine/drivers/capturefile.h"
#include "hwengine/drivers/simulateddut.h"
#include "hwengine/moduleio/moduleio.h"
#include "hwengine/objectmodel/enumtables.h"

const EnumValueRow kRunStopCommands[] = {
    {"START_NORMAL_MODULES", 3}, {"STOP_NORMAL_MODULES", 1}, {"START_CENTRAL_MODULE", 3},
    {"STOP_CENTRAL_MODULE", 1},  {"ARM_ALL_WOR_MODULES", 6}, {"ARM_ALL_MODULES", 2},
    {"STEP_CENTRAL_MODULE", 11}, {"STEP_NORMAL_MODULES", 11}, {nullptr, 0}};

namespace {

constexpr unsigned long kIndexCount = 8;
constexpr unsigned long kStepCommand = 11;
constexpr unsigned long kSlaveCode = 2;
constexpr unsigned long kCentralStartCode = 2;

// The run command of each run/stop index (-1: none), for a central module and for the others.
constexpr long kCentralByIndex[kIndexCount] = {-1, -1, 3, 1, 6, 2, 11, -1};
constexpr long kNormalByIndex[kIndexCount] = {3, 1, -1, -1, 6, 2, -1, 11};

const char* const kCentralNames[] = {"START_CENTRAL_MODULE", "STOP_CENTRAL_MODULE",
                                     "ARM_ALL_WOR_MODULES", "ARM_ALL_MODULES",
                                     "STEP_CENTRAL_MODULE"};
const char* const kNormalNames[] = {"START_NORMAL_MODULES", "STOP_NORMAL_MODULES",
                                    "ARM_ALL_WOR_MODULES", "ARM_ALL_MODULES",
                                    "STEP_NORMAL_MODULES"};

bool Names(const char* const (&names)[5], const Dstring& text) {
  return std::any_of(std::begin(names), std::end(names),
                     [&](const char* name) { return text == name; });
}

}  // namespace

void PropRunStop::Commit() {
  if (GetValueState() == kStateChanged && SequencerControlCode(NewValue()) == kCentralStartCode) {
    simulateddut::CaptureRunStarted(this);
    simulateddut::RestartCounts();
  }
  Property::Commit();
}

void PropRunStop::Rollback() {
  // The current value goes back to the reset value; the base rollback then brings the new
  // value after it.
  const int state = GetValueState();
  const DataItem reset = ResetValue();
  ConditionList ignored;
  SetResetValue(reset, ignored);
  SetValueState(state);
  Property::Rollback();
}

PropHdlrR23XXaRs::PropHdlrR23XXaRs() : EnumPropertyHandler("RUN_STOP", kRunStopCommands) {}

ExState PropHdlrR23XXaRs::Validate(ConditionList& conditions) {
  Property* runStop = GetBoundProperty();
  if (runStop == nullptr) return StartupError(conditions, "RUN_STOP");
  const DataItem& value = runStop->NewValue();
  if (value.ValueType() != DIuintT) return EnumPropertyHandler::Validate(conditions);
  if (value.u() < kIndexCount) return 0;
  ConditionListLoader loader(conditions);
  loader.ConditionToken("FW_ERR_UNDEFINED_VALUE");
  loader.ConditionArgument(static_cast<unsigned long>(value.u()));
  loader.ConditionDone();
  return 2;
}

ExState HwDrvR23XXaRs::Link(ConditionList& conditions) {
  if (const ExState found = GetProperty("RUN_STOP", runStop_, conditions); found >= 2)
    return found;
  const Instrument* instrument = GetInstrument();
  clockModule_ = instrument != nullptr && instrument->IsClockModule() != 0;
  if (!clockModule_) return 0;
  return GetPropertyAtPin("MASTER_SLAVE", masterSlave_, conditions);
}

bool HwDrvR23XXaRs::IsCentral() const {
  if (!clockModule_ || masterSlave_ == nullptr) return false;
  const DataItem& mode = masterSlave_->NewValue();
  if (mode.ValueType() == DIuintT) return mode.u() != kSlaveCode;
  if (mode.ValueType() == DIstringT) return !(mode.s() == "MASL_SLAVE");
  return true;
}

bool HwDrvR23XXaRs::RunCommand(const DataItem& value, unsigned long& command,
                               ConditionList& conditions) const {
  const bool central = IsCentral();
  const bool slaveClock = clockModule_ && !central;
  long code = -1;
  if (value.ValueType() == DIuintT) {
    if (value.u() < kIndexCount) code = (central ? kCentralByIndex : kNormalByIndex)[value.u()];
  } else if (value.ValueType() == DIstringT) {
    if (!Names(central ? kCentralNames : kNormalNames, value.s())) return false;
    DataItem mapped;
    if (LookupEnumValue(mapped, value.s(), kRunStopCommands, conditions) >= 2) return false;
    code = static_cast<long>(mapped.u());
  }
  if (code < 0 || (slaveClock && static_cast<unsigned long>(code) == kStepCommand)) return false;
  command = static_cast<unsigned long>(code);
  return true;
}

int HwDrvR23XXaRs::Execute(ExState& worst, ConditionList& conditions) {
  if (runStop_ == nullptr) {
    worst = std::max(worst, StartupError(conditions, "RUN_STOP"));
    return 0;
  }
  unsigned long command = 0;
  if (!RunCommand(runStop_->NewValue(), command, conditions)) return 0;
  command_ = DataItem(command);
  phase_ = 1;
  return GoAgain(worst, conditions);
}

int HwDrvR23XXaRs::GoAgain(ExState& worst, ConditionList& conditions) {
  Instrument* instrument = nullptr;
  ModuleIo* io = nullptr;
  if (!GetModuleAccess(instrument, io, worst, conditions)) return 0;
  unsigned long status = 0;
  if (phase_ == 1) {
    ExState written = io->WrDataInRegWithError(*instrument, modulereg::kCommand, command_, 0, status,
                                                OtherStatAccepted, conditions);
    if (written == 1 && io->GetIoMode() == FwIoWaitForDone) written = 2;
    worst = std::max(worst, written);
    if (written >= 2) return 0;
    if (status == modulereg::kReady) phase_ = 2;
    return 1;
  }
  ExState waited = io->WaitForExpStatWithError(*instrument, 0, status, OtherStatAccepted,
                                               conditions);
  if (waited == 1) waited = 2;
  worst = std::max(worst, waited);
  if (waited >= 2) return 0;
  return status == modulereg::kReady ? 0 : 1;
}
