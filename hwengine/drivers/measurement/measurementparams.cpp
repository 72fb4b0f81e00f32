// measurementparams.cpp - the analyzer back end's synchronisation and measurement parameter blocks
#include "drivers/measurement/measurementparams.h"

#include <algorithm>

#include "basetypes/dataparcel.h"
#include "basetypes/dstring.h"
#include "drivers/common/conditionreport.h"
#include "drivers/shared/driverhelpers.h"
#include "drivers/shared/moduleaccess.h"
#include "drivers/shared/moduleregisters.h"
#include "hwengine/moduleio/moduleio.h"
#include "hwengine/objectmodel/parcelproperties.h"

namespace {

// An entry of this kind takes its limits from the sync range property instead of head items 6 and
// 7.
constexpr unsigned long kFiniteSyncKind = 4;
// The largest item count that still rounds down to 590 entries: 12 + 11 * 591 - 1 = 6512. One item
// more would make 591 entries and overfill the transfer block.
constexpr unsigned long kMostItems =
    HwDrvUniBackSyncMeasParams::kHeadItems +
    HwDrvUniBackSyncMeasParams::kEntryItems * (HwDrvUniBackSyncMeasParams::kMostEntries + 1) - 1;

// Big-endian writers of one block.
struct BlockWriter {
  // Held by reference, so the vector must outlive the writer and must already have its full size:
  // the writers check no bounds.
  std::vector<unsigned char>& block;

  // Narrowed to unsigned first so that exactly four bytes are written, even where unsigned long
  // has eight.
  void Word(unsigned long at, unsigned long value) const {
    const unsigned word = static_cast<unsigned>(value);
    PutBigEndian(block.data() + at, &word, sizeof word);
  }
  // Stores four bytes in single precision, so digits beyond a float's are lost; Double keeps all
  // eight bytes.
  void Float(unsigned long at, double value) const {
    const float single = static_cast<float>(value);
    PutBigEndian(block.data() + at, &single, sizeof single);
  }
  void Double(unsigned long at, double value) const {
    PutBigEndian(block.data() + at, &value, sizeof value);
  }
};

}  // namespace

HwDrvUniBackSyncMeasParams::HwDrvUniBackSyncMeasParams(unsigned long subCode)
    : subCode_(subCode) {}

// The sub-code chooses which property feeds this driver. That property must exist and hold a
// parcel, or the link fails; the sync range may be absent, which matters just to entries of kind
// 4.
ExState HwDrvUniBackSyncMeasParams::Link(ConditionList& conditions) {
  const char* name = subCode_ == kSyncSubCode ? "UniBackSyncParams" : "UniBackMeasParams";
  Property* params = nullptr;
  if (const ExState found = GetProperty(name, params, conditions); found >= 2) return found;
  params_ = dynamic_cast<ParcelProperty*>(params);
  if (params_ == nullptr) return StartupError(conditions, name);
  syncRange_ = FindPropertyAtPin("UniBackFiniteSyncRange");
  return 0;
}

// Both refusals come before the block is touched, so a refused parcel leaves the caller's vector
// as it was.
ExState HwDrvUniBackSyncMeasParams::Encode(const DataParcel& items, const DataItem* syncRange,
                                           const Dstring& propertyName,
                                           std::vector<unsigned char>& block,
                                           ConditionList& conditions) {
  const unsigned long count = items.length();
  if (count < kHeadItems || count > kMostItems)
    return Report(conditions, 2, "FW_ERR_UNIBACK_PARAMS_COUNT", propertyName, count, kHeadItems,
                  kMostItems);
  // Items that do not fill a whole entry are ignored: 28 items give (28 - 12) / 11 = 1 entry, and
  // the last 5 go unused.
  const unsigned long entries = (count - kHeadItems) / kEntryItems;
  const auto item = [&](unsigned long k) { return ClockNumber(items[k]); };
  const auto whole = [&](unsigned long k) { return WholeNumber(items[k]); };
  for (unsigned long i = 0; i < entries; ++i)
    if (whole(21 + kEntryItems * i) == kFiniteSyncKind && syncRange == nullptr)
      return Report(conditions, 2, "FW_ERR_UNIBACK_SYNC_RANGE", i + 1, propertyName,
                    "UniBackFiniteSyncRange");

  // The zero fill also supplies the bytes that no line below writes: 20 to 31 of the head, and 0
  // to 3 and 68 to 79 of each entry.
  block.assign(kHeadBytes + kEntryBytes * entries, 0);
  const BlockWriter put{block};
  for (unsigned long k = 0; k < 4; ++k) put.Word(4 * k, whole(k));
  put.Word(16, entries);
  for (unsigned long i = 0; i < entries; ++i) {
    // Here d is the item with the entry's kind, the tenth of its eleven. Entry 0 spans items 12 to
    // 22 with d = 21 and starts at byte 32; entry 1 has d = 32 and starts at byte 136.
    const unsigned long d = 21 + kEntryItems * i;
    const unsigned long e = kHeadBytes + kEntryBytes * i;
    const unsigned long kind = whole(d);
    put.Word(e + 4, whole(d - 1));
    put.Word(e + 8, kind);
    put.Word(e + 12, whole(d + 1));
    for (unsigned long k = 0; k < 5; ++k) put.Word(e + 16 + 4 * k, whole(d - 6 + k));
    // Head items 4 to 11 have no place in the block's head; they are repeated in each entry
    // instead.
    put.Float(e + 36, item(4));
    put.Float(e + 40, item(5));
    // The pointer is followed for kind 4 alone, and the check ahead of the block's creation has
    // already refused such an entry without a range.
    const double range = kind == kFiniteSyncKind ? ClockNumber(*syncRange) : 0.0;
    // A range of 0.5 gives the limits -0.5 and 0.5.
    put.Float(e + 44, kind == kFiniteSyncKind ? -range : item(6));
    put.Float(e + 48, kind == kFiniteSyncKind ? range : item(7));
    for (unsigned long k = 0; k < 4; ++k) put.Float(e + 52 + 4 * k, item(8 + k));
    // The order in the block differs from the parcel's: for entry 0 these three lines write items
    // 13, 12 and 14.
    put.Double(e + 80, item(d - 8));
    put.Double(e + 88, item(d - 9));
    put.Double(e + 96, item(d - 7));
  }
  return 0;
}

// Does nothing while the property is still in its reset state. Otherwise it encodes the parcel
// into block_ and lets GoAgain make the first write attempt, whose result it returns.
int HwDrvUniBackSyncMeasParams::Execute(ExState& worst, ConditionList& conditions) {
  if (params_ == nullptr || params_->GetValueState() == kStateReset) return 0;
  const DataItem* range = syncRange_ != nullptr ? &syncRange_->ResetValue() : nullptr;
  const ExState encoded =
      Encode(params_->GetValueParcel(), range, params_->GetName(), block_, conditions);
  // An emptied block tells GoAgain that nothing is waiting, so a refused parcel is never sent. The
  // error travels in worst, and the 0 returned asks for no further call.
  if (encoded >= 2) {
    worst = std::max(worst, encoded);
    block_.clear();
    return 0;
  }
  return GoAgain(worst, conditions);
}

// Sends the bytes that Execute left in block_, so a repeated attempt writes the same data without
// encoding it again.
int HwDrvUniBackSyncMeasParams::GoAgain(ExState& worst, ConditionList& conditions) {
  if (block_.empty()) return 0;
  ModuleAccess module;
  if (const ExState found = module.Find(*this, conditions); found >= 2) {
    worst = std::max(worst, found);
    block_.clear();
    return 0;
  }
  unsigned long status = 0;
  const ExState written = module.io->WrCplxDataWithError(
      *module.instrument, modulereg::kWriteBlock, subCode_,
      static_cast<unsigned long>(block_.size()), block_.data(), 0, status, OtherStatAccepted,
      conditions);
  worst = std::max(worst, written);
  // The block is kept for another attempt when the write succeeded but the module did not report
  // ready. A failed write or a ready module ends the work and clears it.
  if (written < 2 && status != modulereg::kReady) return 1;
  block_.clear();
  return 0;
}
