// downloadlist.cpp - reading a download list ("DATA") into its context name and records
#include "drivers/download/downloadlist.h"

#include "basetypes/dataparcel.h"
#include "drivers/download/downloadrecord.h"
#include "basetypes/conditionlistloader.h"

namespace {

constexpr unsigned long kEntryItems = 8;
// The widest data block header that still leaves an empty buffer room for it.
constexpr unsigned long kLargestBlockHeader = 61440 - 32;

// Reads the list's items one after the other, checking each one's kind.
class ListReader {
public:
  ListReader(const DataParcel& list, ConditionList& conditions)
      : list_(list), conditions_(conditions) {}

  // Non-zero when the list holds `count` more items; else the shortage is reported.
  bool Holds(unsigned long count) {
    if (next_ + count <= list_.length()) return true;
    ReportCondition(conditions_, "FW_DOWNLOAD_LIST_TOO_SHORT", next_ + count - 1);
    return false;
  }
  bool Text(Dstring& value) {
    const DataItem& item = list_[next_];
    if (item.ValueType() != DIstringT) return WrongKind();
    value = item.s();
    ++next_;
    return true;
  }
  bool Number(unsigned long& value) {
    const DataItem& item = list_[next_];
    if (item.ValueType() == DIuintT) {
      value = item.u();
    } else if (item.ValueType() == DIintT && item.i() >= 0) {
      value = static_cast<unsigned long>(item.i());
    } else {
      return WrongKind();
    }
    ++next_;
    return true;
  }
  bool AtEnd() const { return next_ >= list_.length(); }

private:
  bool WrongKind() {
    ReportCondition(conditions_, "FW_DOWNLOAD_LIST_ITEM_KIND", next_);
    return false;
  }

  const DataParcel& list_;
  ConditionList& conditions_;
  unsigned long next_ = 0;
};

bool ReadEntry(ListReader& reader, BiosSegForModule& record, ConditionList& conditions) {
  unsigned long channel = 0;
  if (!reader.Holds(kEntryItems) || !reader.Number(channel)) return false;
  if (channel >= BiosSegForModule::kSlots) {
    ReportCondition(conditions, "FW_DOWNLOAD_CHANNEL_RANGE", record.name, channel);
    return false;
  }
  DownloadChannel& slot = record.slots[channel];
  if (!reader.Number(slot.symbolsPerStep) || !reader.Number(slot.row) ||
      !reader.Number(slot.count) || !reader.Number(slot.endMode) || !reader.Number(slot.spare) ||
      !reader.Number(slot.parameter) || !reader.Text(slot.segmentName))
    return false;
  if (slot.symbolsPerStep == 0) {
    ReportCondition(conditions, "FW_DOWNLOAD_ZERO_SYMBOLS", record.name, channel);
    return false;
  }
  return true;
}

bool ReadRecord(ListReader& reader, BiosSegForModule& record, ConditionList& conditions) {
  unsigned long entries = 0;
  if (!reader.Holds(3) || !reader.Text(record.name) || !reader.Number(record.length) ||
      !reader.Number(entries))
    return false;
  if (DataBlockHeaderSize(record.name) > kLargestBlockHeader) {
    ReportCondition(conditions, "FW_DOWNLOAD_RECORD_NAME_TOO_LONG", record.name);
    return false;
  }
  for (unsigned long entry = 0; entry < entries; ++entry)
    if (!ReadEntry(reader, record, conditions)) return false;
  return true;
}

}  // namespace

ExState ReadDownloadList(const DataParcel& list, Dstring& context,
                         std::vector<std::unique_ptr<BiosSegForModule>>& records,
                         ConditionList& conditions) {
  ListReader reader(list, conditions);
  bool read = reader.Holds(1) && reader.Text(context);
  while (read && !reader.AtEnd()) {
    records.push_back(std::make_unique<BiosSegForModule>());
    read = ReadRecord(reader, *records.back(), conditions);
  }
  if (read) return 0;
  context = Dstring();
  records.clear();
  return 2;
}
