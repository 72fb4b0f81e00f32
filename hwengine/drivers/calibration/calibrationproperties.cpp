// calibrationproperties.cpp - calibration blocks of modules and front ends as parcel properties
#include "drivers/calibration/calibrationproperties.h"

#include <algorithm>

#include "basetypes/conditionlistloader.h"
#include "drivers/calibration/calibrationaccess.h"
#include "drivers/calibration/calselectortables.h"
#include "drivers/shared/moduleregisters.h"
#include "hwengine/moduleio/moduledata.h"
#include "hwengine/moduleio/moduleio.h"

namespace {

// The error-rate block is read as 64 bytes at least, zero-filled beyond the reply.
constexpr std::size_t kErrorRateBytes = 64;
// The table kind is the big-endian word at bytes 16 and 17 of a table block.
constexpr std::size_t kTableKindOffset = 16;

ExState RefuseUnknownCalibration(const Dstring& name, ConditionList& conditions) {
  ConditionListLoader loader(conditions);
  loader.ConditionToken("FW_ERR_UNDEFINED_PROPERTY");
  loader.ConditionArgument(name);
  loader.ConditionDone();
  return 2;
}

// Unpacks the block by the kind into the answer; nothing is appended when that fails.
ExState UnpackCalBlock(const std::vector<unsigned char>& block, unsigned kind, DataParcel& value,
                       ConditionList& conditions) {
  return DecodeModuleData(value, block.data(), static_cast<int>(block.size()), kind, conditions);
}

}  // namespace

PinIndependentCalParcelProperty::PinIndependentCalParcelProperty(
    const char* name, int dataType, const void* resetValue, const char* attribute, int semanticType,
    unsigned short categoryFlags, const CalSelectorRow* table)
    : ParcelProperty(name, dataType, resetValue, attribute, semanticType, categoryFlags),
      table_(table) {}

ExState PinIndependentCalParcelProperty::LinkSelector(ConditionList& conditions) {
  if (const ExState anchored = NeedsAnchor(*this, conditions); anchored >= 2) return anchored;
  const CalSelectorRow* row = FindCalSelector(table_, GetName());
  if (row == nullptr) return RefuseUnknownCalibration(GetName(), conditions);
  readSelector_ = row->readSelector;
  dataKind_ = row->dataKind;
  linked_ = true;
  return 0;
}

ExState PinIndependentCalParcelProperty::Link(ConditionList& conditions) {
  return LinkSelector(conditions);
}

ExState PinIndependentCalParcelProperty::Unpack(const std::vector<unsigned char>& block,
                                                DataParcel& value,
                                                ConditionList& conditions) const {
  return UnpackCalBlock(block, dataKind_, value, conditions);
}

ExState PinIndependentCalParcelProperty::GetCurrentValue(DataParcel& value,
                                                         ConditionList& conditions) {
  std::vector<unsigned char> block;
  const ExState read =
      FindAndReadCalBlock(*this, false, modulereg::kReadBlock, readSelector_, block, conditions);
  if (read >= 2) return read;
  return std::max(read, Unpack(block, value, conditions));
}

void PinIndependentCalParcelProperty::Reset() {
  ParcelProperty::Reset();
  const unsigned short flags = GetCategoryFlags();
  if ((flags & kCatNoStoreRecall) != 0 && (flags & kCatResetOnRecall) == 0) return;
  if (!linked_) return;
  const std::vector<unsigned char> zeros(ModuleIo::kBlockBytes, 0);
  ConditionList ignored;
  UnpackCalBlock(zeros, dataKind_, ValueParcel(), ignored);
}

ExState PinDependentCalParcelProperty::Link(ConditionList& conditions) {
  if (const ExState anchored = NeedsAnchor(*this, conditions); anchored >= 2) return anchored;
  runStop_ = FindPropertyAtPin("RUN_STOP");
  return LinkSelector(conditions);
}

ExState PinDependentCalParcelProperty::GetCurrentValue(DataParcel& value,
                                                       ConditionList& conditions) {
  std::vector<unsigned char> block;
  const ExState read = FindAndReadCalBlock(*this, true, CalReadCommand(runStop_), GetReadSelector(),
                                           block, conditions);
  if (read >= 2) return read;
  if (GetName() == "ERROR_RATE" && block.size() < kErrorRateBytes) block.resize(kErrorRateBytes, 0);
  return std::max(read, Unpack(block, value, conditions));
}

PinDependentCTabParcelProperty::PinDependentCTabParcelProperty(const char* name, int dataType,
                                                               const void* resetValue,
                                                               const char* attribute,
                                                               int semanticType,
                                                               unsigned short categoryFlags)
    : ParcelProperty(name, dataType, resetValue, attribute, semanticType, categoryFlags) {}

ExState PinDependentCTabParcelProperty::Link(ConditionList& conditions) {
  if (const ExState anchored = NeedsAnchor(*this, conditions); anchored >= 2) return anchored;
  runStop_ = FindPropertyAtPin("RUN_STOP");
  return 0;
}

ExState PinDependentCTabParcelProperty::GetCurrentValue(DataParcel& value,
                                                        ConditionList& conditions) {
  if (value.length() == 0 || value[value.length() - 1].ValueType() != DIuintT) {
    ConditionListLoader loader(conditions);
    loader.ConditionToken("FWFW_CAL_TABLE_NO_SELECTOR");
    loader.ConditionArgument(GetName());
    loader.ConditionDone();
    return 2;
  }
  const unsigned long selector = value[value.length() - 1].u();
  std::vector<unsigned char> block;
  const ExState read =
      FindAndReadCalBlock(*this, true, CalReadCommand(runStop_), selector, block, conditions);
  if (read >= 2) return read;
  if (block.size() < kTableKindOffset + 2) {
    ConditionListLoader loader(conditions);
    loader.ConditionToken("FWFW_CAL_TABLE_REPLY_TOO_SHORT");
    loader.ConditionArgument(selector);
    loader.ConditionArgument(static_cast<unsigned long>(block.size()));
    loader.ConditionDone();
    return 2;
  }
  const unsigned kind =
      (static_cast<unsigned>(block[kTableKindOffset]) << 8) | block[kTableKindOffset + 1];
  DataParcel table;
  const ExState unpacked = UnpackCalBlock(block, kind, table, conditions);
  if (unpacked >= 2) return unpacked;
  value.removeLast();
  value.append(table);
  return std::max(read, unpacked);
}
