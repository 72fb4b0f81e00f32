// downloadrecord.h - one record of a data download list: its name, length and channel slots
#pragma once

#include <array>

#include "basetypes/dstring.h"
#include "basetypes/exstate.h"

class ConditionList;
class DataParcel;
class STSegment;

// One channel of a download record: where its symbols come from and how they end.
struct DownloadChannel {
  bool pending = false;  // opened and not yet completely packed
  Dstring segmentName;
  unsigned long symbolsPerStep = 0;  // F
  unsigned long row = 0;             // R
  unsigned long count = 1;           // N: repetitions of a PRBS
  unsigned long codingCode = 0;
  unsigned long bitsPerSymbol = 0;
  unsigned long endMode = 0;  // E
  unsigned long spare = 0;
  unsigned long parameter = 0;  // P
  STSegment* segment = nullptr;  // handed out by the settings database while open
};

// One record of a download list: the steps it lasts and its channels 1 to 12 (slot 0 takes a
// channel-0 entry, which is kept and never sent).
struct BiosSegForModule {
  static constexpr unsigned long kSlots = 13;

  Dstring name;
  unsigned long length = 0;  // L, in steps
  std::array<DownloadChannel, kSlots> slots;
};

// True for the record the module plays as PRBS ("_Prbs").
bool IsPrbsRecord(const Dstring& recordName);
// True for the record of the sequencer's resting symbol ("_PrbsN"): the levels its connectors
// hold outside the blocks of a sequence, which a running sequence does not play.
bool IsRestingRecord(const Dstring& recordName);
// The name a record's blocks carry: "_PrbsN" for the record "_Prbs", else the record's name.
Dstring WrittenRecordName(const Dstring& recordName);
// Header size of a data block of the record: (length of the written name + 72) rounded down to
// a multiple of 4.
unsigned long DataBlockHeaderSize(const Dstring& recordName);
