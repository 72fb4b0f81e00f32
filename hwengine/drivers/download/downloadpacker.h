// downloadpacker.h - packs the records of a download list into transfer buffers
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "basetypes/dstring.h"
#include "basetypes/exstate.h"
#include "hwengine/drivers/simulateddut.h"

class ConditionList;
class DataParcel;
class KESS_DBInterface;
struct BiosSegForModule;

// Turns a download list into transfer buffers of at most kBufferSize bytes: opens the segments
// of each record in the settings database, writes one block per channel and chunk (data
// blocks cut into chunks whose step counts are multiples of 8, PRBS blocks whole) and hands
// the segments back once their record is packed.
//   DownloadPacker packer;
//   packer.Load(list, conditions);
//   while (!packer.Complete()) { packer.Pack(database, buffer, conditions); send(buffer); }
//   packer.HandBackCompleted(database, conditions);
class DownloadPacker {
public:
  static constexpr std::size_t kBufferSize = 61440;

  DownloadPacker();
  ~DownloadPacker();

  // Replaces the records by those of the list; 2 with conditions for a bad list.
  ExState Load(const DataParcel& list, ConditionList& conditions);
  // Packs the next buffer (buffer holds the used bytes, header included); 2 with
  // FW_COULD_NOT_OPEN_SEGMENT or FW_DOWNLOAD_NO_ROOM.
  ExState Pack(KESS_DBInterface& database, std::vector<unsigned char>& buffer,
               ConditionList& conditions);
  // True when every record is packed.
  bool Complete() const { return current_ >= records_.size(); }
  // Hands back the segments of the records already packed (of all records with `all`);
  // every failure gives FW_CAN_NOT_CLOSE_SEGMENT, and then the result is 2.
  ExState HandBack(KESS_DBInterface& database, bool all, ConditionList& conditions);
  // Forgets the records (their segments must have been handed back) and the played bits.
  void Clear();
  // Whether Pack keeps the played bits below (off at first; Clear leaves the choice).
  void KeepPlayed(bool keep) { keepPlayed_ = keep; }
  // The bits packed so far for each channel (index 1 to 12) of segments of one bit a symbol, in
  // the order they play (first bit of a byte the top one), with the low or high level that
  // ends a segment before its record; the resting symbol's record is left out. Empty for a
  // channel without such data.
  const std::vector<simulateddut::PlayedBits>& Played() const { return played_; }

private:
  ExState OpenSegments(KESS_DBInterface& database, BiosSegForModule& record,
                       ConditionList& conditions);
  ExState ChooseChunk(const BiosSegForModule& record, std::size_t used, unsigned long blocks,
                      std::uint64_t& steps, ConditionList& conditions) const;
  std::size_t BytesOfChunk(const BiosSegForModule& record, std::uint64_t steps) const;
  simulateddut::PlayedBits& PlayedOf(unsigned long channel);
  std::size_t WriteChunk(BiosSegForModule& record, std::uint64_t steps, unsigned char* at,
                         unsigned long& blocks);

  Dstring context_;
  std::vector<std::unique_ptr<BiosSegForModule>> records_;
  std::size_t current_ = 0;         // first record not completely packed
  std::uint64_t stepsPacked_ = 0;   // of that record
  bool keepPlayed_ = false;
  std::vector<simulateddut::PlayedBits> played_;
};
