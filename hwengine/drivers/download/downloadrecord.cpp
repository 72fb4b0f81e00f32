// downloadrecord.cpp - the name a download record's blocks carry and their header size
#include "drivers/download/downloadrecord.h"

#include <cstring>

namespace {

// The record the module plays as PRBS carries a marked name.
constexpr char kPrbsRecord[] = "_Prbs";
constexpr char kPrbsRecordWritten[] = "_PrbsN";
// The sequencer's fixed resting symbol: the levels its connectors hold outside the blocks.
constexpr char kRestingRecord[] = "_PrbsN";

}  // namespace

bool IsPrbsRecord(const Dstring& recordName) {
  return std::strcmp(recordName.c_str(), kPrbsRecord) == 0;
}

bool IsRestingRecord(const Dstring& recordName) {
  return std::strcmp(recordName.c_str(), kRestingRecord) == 0;
}

Dstring WrittenRecordName(const Dstring& recordName) {
  if (IsPrbsRecord(recordName)) return Dstring(kPrbsRecordWritten);
  return recordName;
}

unsigned long DataBlockHeaderSize(const Dstring& recordName) {
  return (WrittenRecordName(recordName).length() + 72) & ~3ul;
}
