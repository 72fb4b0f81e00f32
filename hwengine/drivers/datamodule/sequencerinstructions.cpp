// sequencerinstructions.cpp - the sequencer instruction list of a data module, both ways
#include "drivers/datamodule/sequencerinstructions.h"

#include <algorithm>

#include "drivers/common/conditionreport.h"
#include "drivers/shared/driverhelpers.h"
#include "drivers/shared/moduleaccess.h"
#include "drivers/shared/moduleregisters.h"
#include "hwengine/descriptions/instrument.h"
#include "hwengine/moduleio/moduleio.h"
#include "hwengine/objectmodel/pin.h"

namespace {

constexpr unsigned long kReadSubCode = 0x8005;
constexpr unsigned long kWriteSubCode = 0x8000;
constexpr unsigned long kOfflineWords = 16;
constexpr std::size_t kWordBytes = 2;

unsigned long Word16(const std::vector<unsigned char>& block, std::size_t at) {
  return (static_cast<unsigned long>(block[at]) << 8) | block[at + 1];
}

void PutWord16(std::vector<unsigned char>& block, unsigned long word) {
  block.push_back(static_cast<unsigned char>((word >> 8) & 0xff));
  block.push_back(static_cast<unsigned char>(word & 0xff));
}

// The unsigned value of an instruction item; a text or another kind counts 0.
unsigned long WordOf(const DataItem& item) {
  if (item.ValueType() == DIuintT) return item.u();
  if (item.ValueType() == DIintT) return static_cast<unsigned long>(item.i());
  return 0;
}

}  // namespace

std::vector<unsigned char> sequencerblock::Encode(const DataParcel& words) {
  std::vector<unsigned char> block;
  block.reserve(kWordBytes * (words.length() + 1));
  PutWord16(block, words.length());
  for (unsigned long k = 0; k < words.length(); ++k)
    PutWord16(block, WordOf(words[k]));
  return block;
}

void sequencerblock::Decode(const std::vector<unsigned char>& block, DataParcel& words) {
  if (block.size() < kWordBytes) return;
  const unsigned long count = Word16(block, 0);
  for (unsigned long k = 0; k < count && kWordBytes * (k + 2) <= block.size(); ++k)
    words.append(DataItem(Word16(block, kWordBytes * (k + 1))));
}

ExState SeqInstrDataParcelProperty::Link(ConditionList& conditions) {
  if (const ExState found = LinkPinNumber(*this, pinNumber_, conditions); found >= 2) return found;
  return 0;
}

ExState SeqInstrDataParcelProperty::GetCurrentValue(DataParcel& value, ConditionList& conditions) {
  ModuleAccess module;
  if (const ExState found = module.Find(*this, conditions); found >= 2) return found;
  value.remove();
  if (module.IsOffline()) {
    for (unsigned long k = 0; k < kOfflineWords; ++k) value.append(DataItem(0ul));
    return 0;
  }
  ExState result = module.SelectPin(conditions);
  if (result >= 2) return result;
  std::vector<unsigned char> block;
  result = std::max(result, module.ReadReply(modulereg::kReadBlock, kReadSubCode, block,
                                             modulereg::kTimeOut, conditions));
  if (result >= 2) return result;
  if (block.empty())
    return Report(conditions, 2, "FW_MU_PP_READ_DATA", module.instrument->GetName());
  sequencerblock::Decode(block, value);
  return result;
}

ExState HwDrvR2308aSeqIntr::Link(ConditionList& conditions) {
  if (const ExState found = LinkPinNumber(*this, pinNumber_, conditions); found >= 2) return found;
  instructions_ = FirstAnchoredParcel(*this);
  if (instructions_ == nullptr)
    return StartupError(conditions, "Very deep error, wrong property instance HwDrvR2308aSeqIntr");
  return 0;
}

int HwDrvR2308aSeqIntr::Execute(ExState& worst, ConditionList& conditions) {
  if (instructions_ == nullptr || instructions_->GetValueState() == kStateReset) return 0;
  const DataParcel& words = instructions_->GetValueParcel();
  if (words.length() > sequencerblock::kLongestList) {
    worst = std::max(worst, Report(conditions, 2, "FW_ERR_SEQ_INSTR_TOO_LONG", words.length(),
                                   sequencerblock::kLongestList));
    return 0;
  }
  buffer_ = sequencerblock::Encode(words);
  return GoAgain(worst, conditions);
}

int HwDrvR2308aSeqIntr::GoAgain(ExState& worst, ConditionList& conditions) {
  if (buffer_.empty()) return 0;
  ModuleAccess module;
  if (const int answer = module.FindAndSelectPin(*this, worst, conditions); answer >= 0) {
    if (answer == 0) buffer_.clear();
    return answer;
  }
  worst = std::max(worst, module.io->WrCplxDataWithWait(
                              *module.instrument, modulereg::kWriteBlock, kWriteSubCode,
                              static_cast<unsigned long>(buffer_.size()), buffer_.data(), 0,
                              conditions, modulereg::kTimeOut));
  buffer_.clear();
  return 0;
}
