// measurementparams.h - the analyzer back end's synchronisation and measurement parameter blocks
#pragma once

#include <vector>

#include "hwengine/objectmodel/hardwaredriver.h"

class DataItem;
class DataParcel;
class Dstring;
class ParcelProperty;

// Writes "UniBackSyncParams" (sub-code 32784) or "UniBackMeasParams" (32787) to the module
// as one block: a 32-byte head from the parcel's first 12 items, then one 104-byte entry for
// each further 11 items. An entry of kind 4 takes its sync limits from the reset value of the
// pin's "UniBackFiniteSyncRange". A parcel of fewer than 12 items, with more entries than a
// transfer block holds, or with a kind-4 entry but no sync range, is refused and nothing is
// written.
class HwDrvUniBackSyncMeasParams : public HardwareDriver {
public:
  static constexpr unsigned long kSyncSubCode = 32784;
  static constexpr unsigned long kMeasSubCode = 32787;
  static constexpr unsigned long kHeadItems = 12;
  static constexpr unsigned long kEntryItems = 11;
  static constexpr unsigned long kHeadBytes = 32;
  static constexpr unsigned long kEntryBytes = 104;
  static constexpr unsigned long kMostEntries = 590;  // 32 + 590 * 104 bytes fill a block

  explicit HwDrvUniBackSyncMeasParams(unsigned long subCode);

  ExState Link(ConditionList& conditions) override;
  int Execute(ExState& worst, ConditionList& conditions) override;
  int GoAgain(ExState& worst, ConditionList& conditions) override;

  // The block of the parcel, or 2 with a condition for a parcel the block cannot take.
  // `syncRange` is the reset value of "UniBackFiniteSyncRange" (null without the property).
  static ExState Encode(const DataParcel& items, const DataItem* syncRange,
                        const Dstring& propertyName, std::vector<unsigned char>& block,
                        ConditionList& conditions);

private:
  unsigned long subCode_;
  ParcelProperty* params_ = nullptr;
  Property* syncRange_ = nullptr;
  std::vector<unsigned char> block_;
};
