// receivercommands.cpp - the R2388A optical receiver's threshold measurement and dark-level calibration
#include "drivers/optical/receivercommands.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "basetypes/conditionlistloader.h"
#include "basetypes/cpower.h"
#include "basetypes/dstring.h"
#include "drivers/common/channelstate.h"
#include "drivers/common/conditionreport.h"
#include "drivers/shared/driverhelpers.h"
#include "drivers/shared/moduleaccess.h"
#include "drivers/shared/moduleregisters.h"
#include "hwengine/descriptions/instrument.h"
#include "hwengine/drivers/opticpower.h"
#include "hwengine/moduleio/byteorder.h"
#include "hwengine/moduleio/moduleio.h"
#include "hwengine/objectmodel/pin.h"
#include "hwengine/objectmodel/property.h"

namespace {

constexpr unsigned long kMeasureCommand = 0x1000D;
constexpr unsigned long kMeasureDone = 4;
constexpr unsigned long kMeasureDoneSeconds = 90;
constexpr unsigned long kDarkLevelCommand = 0x10122;
constexpr unsigned long kThresholdRegister = 173;
constexpr unsigned long kMeasureAnswerBytes = 12;  // error word, high level, low level
constexpr double kMeasuredMilliwatts = 1000.0;

// The item must stay in its state (Reset: nothing to do) and the module online.
bool NothingToDo(const Property* command, const ModuleAccess& module) {
  return command == nullptr || command->GetValueState() == kStateReset || module.IsOffline();
}

unsigned AnswerWord(const std::vector<unsigned char>& answer, int index) {
  unsigned word = 0;
  std::memcpy(&word, answer.data() + 4 * index, sizeof word);
  return word;
}

}  // namespace

ExState HwDrvR2388aMeasure::Link(ConditionList& conditions) {
  Pin* pin = nullptr;
  if (const ExState found = GetPin(pin, conditions); found >= 2) return found;
  if (const ExState found = GetProperty("MEASURE", measure_, conditions); found >= 2) return found;
  return GetPropertiesAtPin(*this,
                            {{"AVERAGE_POWER_THRESHOLD", &threshold_},
                             {"AVERAGE_POWER_WATT_THRESHOLD", &watts_},
                             {"AVERAGE_POWER_DBM_THRESHOLD", &dBm_},
                             {"POWER_UNIT", &powerUnit_}},
                            conditions);
}

int HwDrvR2388aMeasure::Execute(ExState& worst, ConditionList& conditions) {
  ModuleAccess module;
  if (!module.FindForDriver(*this, worst, conditions)) return 0;
  if (NothingToDo(measure_, module)) return 0;
  command_ = DataItem(kMeasureCommand);
  answering_ = false;
  return GoAgain(worst, conditions);
}

int HwDrvR2388aMeasure::GoAgain(ExState& worst, ConditionList& conditions) {
  return answering_ ? TakeAnswer(worst, conditions) : StartMeasurement(worst, conditions);
}

int HwDrvR2388aMeasure::StartMeasurement(ExState& worst, ConditionList& conditions) {
  ModuleAccess module;
  if (const int answer = module.FindAndSelectPin(*this, worst, conditions); answer >= 0)
    return answer;
  worst = std::max(worst, module.Write(modulereg::kReadBlock, command_, conditions));
  if (worst >= 2) return 0;
  answering_ = true;
  return 1;
}

int HwDrvR2388aMeasure::TakeAnswer(ExState& worst, ConditionList& conditions) {
  ModuleAccess module;
  if (!module.FindForDriver(*this, worst, conditions)) return 0;
  std::vector<unsigned char> answer(ModuleIo::kBlockBytes);
  unsigned long length = 0;
  unsigned long status = 0;
  const ExState read = module.io->RdBlkDataWithError(*module.instrument, length, answer.data(), 1,
                                                     status, OtherStatAccepted, conditions);
  worst = std::max(worst, read);
  if (read >= 2) return 0;
  if (status != modulereg::kReady) return 1;
  worst = std::max(worst, module.io->WrDataInRegWithWait(*module.instrument, modulereg::kCommand,
                                                         DataItem(kMeasureDone), 1, conditions,
                                                         kMeasureDoneSeconds));
  if (worst >= 2) return 0;
  // Only the bytes the module returned count: a short answer keeps the threshold.
  if (length < kMeasureAnswerBytes) {
    worst = std::max(worst, Report(conditions, 2, "FW_MODULE_DATA_TOO_SHORT", kMeasureCommand,
                                   kMeasureAnswerBytes, length));
    return 0;
  }
  const Dstring pinName = GetShortPinName();
  if (AnswerWord(answer, 0) != 0) {
    worst = std::max(worst, Report(conditions, 1, "FW_ERR_AUTOSCALE", pinName));
    return 0;
  }
  const float high = BigEndianToFloat(AnswerWord(answer, 1));
  const float low = BigEndianToFloat(AnswerWord(answer, 2));
  const float mean = (high + low) / 2;
  // Written as "inside" so that a mean that is no number falls outside.
  if (!(mean <= HighestReceiverPower() && mean >= LowestReceiverPower())) {
    worst = std::max(worst, Report(conditions, 1, "FW_ERR_AUTOSCALE_HIP_LOP", pinName,
                                   mean * kMeasuredMilliwatts,
                                   LowestReceiverPower() * kMeasuredMilliwatts,
                                   HighestReceiverPower() * kMeasuredMilliwatts));
    return 0;
  }
  UseThreshold(mean, worst, conditions);
  return 0;
}

void HwDrvR2388aMeasure::UseThreshold(float watts, ExState& worst, ConditionList& conditions) {
  CPower power;
  power.Watt(watts);
  const bool inDbm = NewUnsigned(*powerUnit_) == 1;
  OverWriteItem(threshold_, DataItem(inDbm ? power.dBm() : power.Watt()));
  OverWriteItem(dBm_, DataItem(power.dBm()));
  OverWriteItem(watts_, DataItem(power.Watt()));
  ModuleAccess module;
  if (const ExState found = module.Find(*this, conditions); found >= 2) {
    worst = std::max(worst, found);
    return;
  }
  worst = std::max(worst, module.Write(kThresholdRegister, DataItem(watts), conditions));
}

ExState HwDrvR2388aDLCalibration::Link(ConditionList& conditions) {
  Pin* pin = nullptr;
  if (const ExState found = GetPin(pin, conditions); found >= 2) return found;
  return GetProperty("DARK_LEVEL_CALIBRATION", calibration_, conditions);
}

int HwDrvR2388aDLCalibration::Execute(ExState& worst, ConditionList& conditions) {
  ModuleAccess module;
  if (!module.FindForDriver(*this, worst, conditions)) return 0;
  if (NothingToDo(calibration_, module)) return 0;
  command_ = DataItem(kDarkLevelCommand);
  started_ = false;
  return GoAgain(worst, conditions);
}

int HwDrvR2388aDLCalibration::GoAgain(ExState& worst, ConditionList& conditions) {
  ModuleAccess module;
  unsigned long status = 0;
  if (started_) {
    if (!module.FindForDriver(*this, worst, conditions)) return 0;
    const ExState waited =
        module.io->WaitForExpStatWithError(*module.instrument, 0, status, OtherStatAccepted,
                                           conditions);
    worst = std::max(worst, waited);
    return waited >= 2 || status == modulereg::kReady ? 0 : 1;
  }
  if (const int answer = module.FindAndSelectPin(*this, worst, conditions); answer >= 0)
    return answer;
  const ExState written = module.WriteWithStatus(modulereg::kCommand, command_, status, conditions);
  worst = std::max(worst, written);
  if (written > 1) return 0;
  started_ = status == modulereg::kReady;
  return 1;
}
