// deskewzeropoint.cpp - reading the zero-point deskew back, and storing it in gigabit front ends
#include "drivers/deskew/deskewzeropoint.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "basetypes/conditionlistloader.h"
#include "basetypes/dataparcel.h"
#include "drivers/calibration/calibrationaccess.h"
#include "drivers/shared/moduleaccess.h"
#include "drivers/shared/moduleregisters.h"
#include "hwengine/moduleio/byteorder.h"
#include "hwengine/moduleio/moduleio.h"

namespace {

constexpr unsigned long kMainDelay1Table = 36871;
constexpr unsigned long kMainDelay2Table = 36872;
constexpr std::size_t kDeskewOffset = 24;
constexpr std::size_t kShortestTable = kDeskewOffset + 4;
constexpr unsigned long kStoreCalibration = 0x40003;
constexpr unsigned long kDelayRegister = 225;
constexpr float kDelayStep = 1e-9f;
constexpr unsigned long kDeskewBlocks[] = {0x9007, 0x9008};
constexpr unsigned long kSecondDelayRegister = 226;
constexpr unsigned long kStoreClosingSeconds = 10;

void PutBigEndianFloatAt(std::vector<unsigned char>& block, std::size_t offset, float value) {
  unsigned word = 0;
  std::memcpy(&word, &value, sizeof word);
  word = SwapBytes32(word);
  std::memcpy(block.data() + offset, &word, sizeof word);
}

// Selects the pin and reads the table of the sub-code (403 while the central module runs);
// appends the float at byte 24 (0 for a shorter answer).
ExState ReadDeskewFloat(const AnchoredItem& item, const Property* runStop, unsigned long subCode,
                        DataParcel& value, ConditionList& conditions) {
  std::vector<unsigned char> block;
  const ExState read =
      FindAndReadCalBlock(item, true, CalReadCommand(runStop), subCode, block, conditions);
  if (read >= 2) return read;
  value.append(DataItem(BigEndianFloatAt(block, kDeskewOffset)));
  return read;
}

ExState RefuseShortDeskewTable(std::uint32_t tableCode, std::size_t bytes, const Dstring& pin,
                               ConditionList& conditions) {
  ConditionListLoader loader(conditions);
  loader.ConditionToken("FW_ERR_DESKEW_TABLE_TOO_SHORT");
  loader.ConditionArgument(static_cast<unsigned long>(tableCode));
  loader.ConditionArgument(static_cast<unsigned long>(bytes));
  loader.ConditionArgument(pin);
  loader.ConditionDone();
  return 2;
}

// One write of a delay register after a new deskew.
struct DelayNudge {
  unsigned long reg;
  float value;
};

// Stores the new deskew at the selected pin: reads every table of `codes` (a short one is
// refused before anything is written), puts the deskew at byte 24 of each and writes them back,
// makes the module store them (waiting `closingSeconds` for the closing write), then writes the
// delay registers in order so that it takes effect. Stops at the first failed step.
template <std::size_t Tables, std::size_t Nudges>
void StoreDeskew(const ModuleAccess& module, const unsigned long (&codes)[Tables], float deskew,
                 unsigned long closingSeconds, const DelayNudge (&nudges)[Nudges],
                 const Dstring& pin, ExState& worst, ConditionList& conditions) {
  std::vector<unsigned char> tables[Tables];
  for (std::size_t t = 0; t < Tables; ++t) {
    worst = std::max(worst, module.ReadReply(modulereg::kReadBlock, codes[t], tables[t],
                                             modulereg::kTimeOut, conditions));
    if (worst >= 2) return;
    if (tables[t].size() < kShortestTable) {
      worst = std::max(worst, RefuseShortDeskewTable(static_cast<std::uint32_t>(codes[t]),
                                                     tables[t].size(), pin, conditions));
      return;
    }
  }
  ModuleIo& io = *module.io;
  Instrument& instrument = *module.instrument;
  for (std::size_t t = 0; t < Tables; ++t) {
    PutBigEndianFloatAt(tables[t], kDeskewOffset, deskew);
    worst = std::max(worst, io.WrCplxDataWithWait(instrument, modulereg::kWriteBlock, codes[t],
                                                  static_cast<unsigned long>(tables[t].size()),
                                                  tables[t].data(), 0, conditions,
                                                  modulereg::kTimeOut));
    if (worst >= 2) return;
  }
  worst = std::max(worst, io.WrDataInRegWithWait(instrument, modulereg::kFrame,
                                                 DataItem(modulereg::kFrameOpening), 0, conditions,
                                                 modulereg::kTimeOut));
  if (worst >= 2) return;
  worst = std::max(
      worst, WriteStoreCommand(io, instrument, kStoreCalibration, closingSeconds, conditions));
  for (const DelayNudge& nudge : nudges) {
    if (worst >= 2) return;
    worst = std::max(worst, io.WrDataInRegWithWait(instrument, nudge.reg, DataItem(nudge.value), 0,
                                                   conditions, modulereg::kTimeOut));
  }
}

}  // namespace

ExState DeskewReadProperty::GetCurrentValue(DataParcel& value, ConditionList& conditions) {
  return ReadDeskewFloat(*this, runStop_, TableCode(), value, conditions);
}

ExState RdPropDeskew0::Link(ConditionList& conditions) {
  if (const ExState found = GetPropertyAtPin("MAIN_DELAY", mainDelay_, conditions); found >= 2)
    return found;
  return DeskewReadProperty::Link(conditions);
}

std::uint32_t RdPropDeskew0::TableCode() const {
  unsigned long mainDelay = 0;
  const bool first =
      mainDelay_ != nullptr && mainDelay_->NewValue().GetValue(mainDelay) == 0 && mainDelay == 1;
  return first ? kMainDelay1Table : kMainDelay2Table;
}

RdPropGigaDeskew0::RdPropGigaDeskew0(const char* name, int dataType, const void* resetValue,
                                     const char* attribute, int semanticType,
                                     unsigned short categoryFlags, std::uint32_t tableCode)
    : DeskewReadProperty(name, dataType, resetValue, attribute, semanticType, categoryFlags),
      tableCode_(tableCode) {}

ExState DeskewStoreDriver::Link(ConditionList& conditions) {
  if (const ExState found = GetProperty("DESKEW_0", deskew_, conditions); found >= 2) return found;
  if (secondDelay_ == nullptr) return GetPropertyAtPin("DEL1", delays_[0], conditions);
  if (const ExState found = GetPropertyAtPin("DEL1", delays_[0], conditions); found >= 2)
    return found;
  return GetPropertyAtPin(secondDelay_, delays_[1], conditions);
}

int DeskewStoreDriver::Execute(ExState& worst, ConditionList& conditions) {
  if (deskew_ == nullptr || delays_[0] == nullptr ||
      (secondDelay_ != nullptr && delays_[1] == nullptr)) {
    worst = std::max(worst, StartupError(conditions, kDeepFailure));
    return 0;
  }
  if (deskew_->GetValueState() == kStateReset) return 0;
  return GoAgain(worst, conditions);
}

int DeskewStoreDriver::GoAgain(ExState& worst, ConditionList& conditions) {
  ModuleAccess module;
  if (const int answer = module.FindAndSelectPin(*this, worst, conditions); answer >= 0)
    return answer;
  Store(module, worst, conditions);
  return 0;
}

void HwDrvGigaDeskew0::Store(const ModuleAccess& module, ExState& worst,
                             ConditionList& conditions) {
  const unsigned long codes[] = {tableCode_};
  const float delay = delays_[0]->NewValue().f();
  const float beside = delay > kDelayStep ? delay - kDelayStep : delay + kDelayStep;
  const DelayNudge nudges[] = {{kDelayRegister, beside}, {kDelayRegister, delay}};
  StoreDeskew(module, codes, deskew_->NewValue().f(), modulereg::kTimeOut, nudges,
              GetShortPinName(), worst, conditions);
}

void HwDrvDeskew0::Store(const ModuleAccess& module, ExState& worst, ConditionList& conditions) {
  const float first = delays_[0]->NewValue().f();
  const float second = delays_[1]->NewValue().f();
  const DelayNudge nudges[] = {{kDelayRegister, first + kDelayStep},
                               {kSecondDelayRegister, second + kDelayStep},
                               {kDelayRegister, first},
                               {kSecondDelayRegister, second}};
  StoreDeskew(module, kDeskewBlocks, deskew_->NewValue().f(), kStoreClosingSeconds, nudges,
              GetShortPinName(), worst, conditions);
}
