// moduledrivers.cpp - drivers of the rows every module shares: completion, serial number, connect, ...
#include "drivers/common/moduledrivers.h"

#include <algorithm>
#include <cstring>

#include "drivers/common/conditionreport.h"
#include "drivers/shared/moduleaccess.h"
#include "drivers/shared/moduleregisters.h"
#include "hwengine/moduleio/byteorder.h"
#include "hwengine/moduleio/modulecommands.h"
#include "hwengine/moduleio/moduleio.h"
#include "hwengine/objectmodel/pin.h"
#include "hwengine/objectmodel/property.h"

namespace {

constexpr std::size_t kSerialNumberBuffer = 255;
constexpr unsigned long kSequenceCommand = 100;
constexpr unsigned long kSequenceRegister = 3;
constexpr unsigned long kMainDelay1Command = 0x30003;
constexpr unsigned long kMainDelay2Command = 0x30004;
constexpr unsigned long kConnectCommand = 7;
constexpr unsigned long kDisconnectCommand = 8;
constexpr unsigned long kLogicUpdateWait = 1200;

bool OnlyReset(const Property* property) {
  return property != nullptr && property->GetValueState() == kStateReset;
}


}  // namespace

int HwDrvR23XXaOPC::GoAgain(ExState& worst, ConditionList& conditions) {
  ModuleAccess module;
  if (!module.FindForDriver(*this, worst, conditions)) return 0;
  unsigned long status = 0;
  const ExState waited =
      module.io->WaitForExpStatWithError(*module.instrument, 0, status, OtherStatAccepted, conditions);
  return AgainUntilReady(waited, status, worst);
}

ExState HwDrvR23XXaSerNr::Link(ConditionList& conditions) {
  Pin* pin = nullptr;
  if (const ExState found = GetPin(pin, conditions); found >= 2) return found;
  return GetProperty(property_, serialNumber_, conditions);
}

int HwDrvR23XXaSerNr::Execute(ExState& worst, ConditionList& conditions) {
  if (serialNumber_ == nullptr || OnlyReset(serialNumber_)) return 0;
  const Dstring text = serialNumber_->NewValue().ValueType() == DIstringT
                           ? serialNumber_->NewValue().s()
                           : Dstring("");
  if (text.length() > kLongestText) {
    worst = std::max(worst, Report(conditions, 2, "FW_ERR_SER_NR_TOO_LONG", text));
    return 0;
  }
  buffer_.assign(kSerialNumberBuffer, 0);
  const unsigned word = SwapBytes32(static_cast<unsigned>(text.length() + 1));
  std::memcpy(buffer_.data(), &word, sizeof word);
  std::memcpy(buffer_.data() + sizeof word, text.c_str(), text.length());
  length_ = static_cast<unsigned long>(text.length() + 5);
  return GoAgain(worst, conditions);
}

int HwDrvR23XXaSerNr::GoAgain(ExState& worst, ConditionList& conditions) {
  ModuleAccess module;
  if (buffer_.empty()) return 0;
  if (selectsPin_) {
    if (const int answer = module.FindAndSelectPin(*this, worst, conditions); answer >= 0) {
      if (answer == 0) buffer_.clear();
      return answer;
    }
  } else if (!module.FindForDriver(*this, worst, conditions)) {
    return 0;
  }
  unsigned long status = 0;
  const ExState written = module.io->WrCplxDataWithError(
      *module.instrument, modulereg::kWriteBlock, subCode_, length_, buffer_.data(), 0, status,
      OtherStatAccepted, conditions);
  const int again = AgainUntilReady(written, status, worst);
  if (again == 0) buffer_.clear();
  return again;
}

int HwDrvR23XXaModSeqCompact::Execute(ExState& worst, ConditionList& conditions) {
  if (property_ == nullptr || OnlyReset(property_)) return 0;
  if (property_->NewValue().ValueType() != DIstringT || property_->NewValue().s().length() == 0)
    return 0;
  return GoAgain(worst, conditions);
}

int HwDrvR23XXaModSeqCompact::GoAgain(ExState& worst, ConditionList& conditions) {
  ModuleAccess module;
  if (const int answer = module.FindAndSelectPin(*this, worst, conditions); answer >= 0)
    return answer;
  Dstring text = property_->NewValue().s();
  worst = std::max(worst, module.io->WrCplxDataWithWait(
                              *module.instrument, kSequenceCommand, kSequenceRegister,
                              static_cast<unsigned long>(text.length()),
                              const_cast<char*>(text.c_str()), 0, conditions, modulereg::kTimeOut));
  return 0;
}

ExState HwDrvR23XXaMainDel::Link(ConditionList& conditions) {
  if (const ExState found = LinkPinNumber(*this, pinNumber_, conditions); found >= 2) return found;
  return GetProperty("MAIN_DELAY", mainDelay_, conditions);
}

int HwDrvR23XXaMainDel::Execute(ExState& worst, ConditionList& conditions) {
  if (mainDelay_ == nullptr) return 0;
  const bool second = mainDelay_->NewValue().ValueType() == DIuintT && mainDelay_->NewValue().u() == 2;
  command_ = DataItem(second ? kMainDelay2Command : kMainDelay1Command);
  return GoAgain(worst, conditions);
}

int HwDrvR23XXaMainDel::GoAgain(ExState& worst, ConditionList& conditions) {
  return SendCommand(worst, conditions);
}

ExState HwDrvR23XXaConnect::Link(ConditionList& conditions) {
  connect_ = FindProperty("CONNECT");
  if (connect_ != nullptr) return 0;
  return GetProperty("S2346_LUMI_CONNECT", connect_, conditions);
}

int HwDrvR23XXaConnect::Execute(ExState& worst, ConditionList& conditions) {
  if (connect_ == nullptr || OnlyReset(connect_)) return 0;
  const DataItem& value = connect_->NewValue();
  const bool off = value.ValueType() == DIuintT && value.u() == 0;
  command_ = DataItem(off ? kDisconnectCommand : kConnectCommand);
  return GoAgain(worst, conditions);
}

int HwDrvR23XXaConnect::GoAgain(ExState& worst, ConditionList& conditions) {
  ModuleAccess module;
  if (!module.FindForDriver(*this, worst, conditions)) return 0;
  unsigned long status = 0;
  const ExState written = module.WriteWithStatus(modulereg::kCommand, command_, status, conditions);
  return AgainUntilReady(written, status, worst);
}

int HwDrvR23XXUpdateCPLDs::GoAgain(ExState& worst, ConditionList& conditions) {
  if (property_ == nullptr || OnlyReset(property_)) return 0;
  ModuleAccess module;
  if (!module.FindForDriver(*this, worst, conditions)) return 0;
  const struct {
    unsigned long reg, value, seconds;
  } steps[] = {{modulereg::kFrame, modulereg::kFrameOpening, modulereg::kTimeOut},
               {modulereg::kStoreCommand, modulereg::kStoreOpening, modulereg::kTimeOut},
               {35, 0x60001, modulereg::kTimeOut},
               {35, 0x60005, kLogicUpdateWait},
               {modulereg::kFrame, modulereg::kFrameClosing, kLogicUpdateWait}};
  for (const auto& step : steps) {
    worst = std::max(worst, module.io->WrDataInRegWithWait(*module.instrument, step.reg,
                                                           DataItem(step.value), 0, conditions,
                                                           step.seconds));
    if (worst >= 2) break;
  }
  return 0;
}
