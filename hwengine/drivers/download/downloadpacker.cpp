// downloadpacker.cpp - packs the records of a download list into transfer buffers
#include "drivers/download/downloadpacker.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "drivers/download/downloadlist.h"
#include "drivers/download/downloadrecord.h"
#include "basetypes/conditionlistloader.h"
#include "settingsdb/kessdbinterface.h"
#include "settingsdb/segconstants.h"
#include "settingsdb/segfunctions.h"
#include "settingsdb/stsegment.h"

namespace {

constexpr std::size_t kBufferHeader = 32;
constexpr std::uint32_t kBufferMagic = 0x12345679;
constexpr std::size_t kPrbsBlock = 64;
constexpr std::uint32_t kPrbsBlockCode = 256;
constexpr std::uint32_t kFramedPrbsBlockCode = 512;
constexpr std::uint32_t kPolynomialMark = 0x01000000;
// Room a data block needs beside its data, by the length of its record's name.
constexpr std::int64_t kDataBlockReserve = 75;
// A buffer that holds blocks already goes out rather than take a chunk this small.
constexpr std::int64_t kSmallestChunk = 100;
constexpr std::uint64_t kChunkGrain = 8;

enum class BlockKind { Data, Prbs, FramedPrbs };

BlockKind KindOf(const STSegment* segment) {
  switch (SegGetType(segment)) {
    case SegTypePrbs:
    case SegTypePrws:
      return BlockKind::Prbs;
    case SegTypeSfi5:
      return BlockKind::FramedPrbs;
    default:
      return BlockKind::Data;
  }
}

bool Equals(const STCString& text, const char* wanted) {
  return text.length() == std::strlen(wanted) && std::strcmp(text.c_str(), wanted) == 0;
}

// Coding code and bits per symbol of a data segment's coding text.
void SetCoding(DownloadChannel& slot) {
  const STCString& coding = slot.segment->GetCoding();
  slot.codingCode = 0;
  slot.bitsPerSymbol = 0;
  if (Equals(coding, SegCoding01)) {
    slot.bitsPerSymbol = 1;
  } else if (Equals(coding, SegCoding0_X1) || Equals(coding, SegCoding0_x1)) {
    slot.codingCode = 4;
    slot.bitsPerSymbol = 2;
  } else if (Equals(coding, SegCoding0IX1) || Equals(coding, SegCoding0ix1)) {
    slot.codingCode = 2;
    slot.bitsPerSymbol = 2;
  } else if (std::strncmp(coding.c_str(), "01z lhx", 8) == 0) {
    slot.codingCode = 6;
    slot.bitsPerSymbol = 3;
  }
}

void PutWord(unsigned char* at, std::size_t offset, std::uint64_t value) {
  const auto word = static_cast<std::uint32_t>(value);
  at[offset] = static_cast<unsigned char>(word >> 24);
  at[offset + 1] = static_cast<unsigned char>(word >> 16);
  at[offset + 2] = static_cast<unsigned char>(word >> 8);
  at[offset + 3] = static_cast<unsigned char>(word);
}

std::uint64_t RoundUp4(std::uint64_t bytes) { return (bytes + 3) & ~std::uint64_t{3}; }

std::uint64_t DataBytes(const DownloadChannel& slot, std::uint64_t steps) {
  return (slot.symbolsPerStep * steps * slot.bitsPerSymbol + 7) / 8;
}

// The steps of a data channel that one chunk carries and how the channel ends there.
struct DataPlan {
  std::uint64_t steps = 0;  // G
  bool ends = false;
  unsigned long endCode = 0;
};

DataPlan PlanData(const DownloadChannel& slot, std::uint64_t packed, std::uint64_t chunk,
                  std::uint64_t length) {
  const std::uint64_t rows = slot.segment->GetWidth();
  const std::uint64_t stepsInRow = slot.segment->GetLength() / slot.symbolsPerStep;
  // A segment without rows has nothing to repeat, whatever the end mode.
  const bool beyondRows = rows == 0 || (slot.row >= rows && slot.endMode != 3);
  DataPlan plan;
  if (!beyondRows) plan.steps = std::min(stepsInRow > packed ? stepsInRow - packed : 0, chunk);
  if (beyondRows || (stepsInRow == packed + plan.steps && packed + plan.steps < length)) {
    plan.ends = true;
    plan.endCode = slot.endMode;
  } else if (packed + chunk >= length) {
    plan.ends = true;
  }
  return plan;
}

std::uint64_t DataBlockBytes(const DownloadChannel& slot, const Dstring& recordName,
                             std::uint64_t steps) {
  return DataBlockHeaderSize(recordName) + RoundUp4(DataBytes(slot, steps));
}

// A PRBS text parameter as a number: its last 32 characters at most, "1" a one bit.
std::uint32_t BinaryValue(const STCString& text) {
  const std::size_t length = text.length();
  const std::size_t first = length > 32 ? length - 32 : 0;
  std::uint32_t value = 0;
  for (std::size_t i = first; i < length; ++i) value = (value << 1) | (text.c_str()[i] == '1');
  return value;
}

void WritePrbsBlock(const DownloadChannel& slot, unsigned long channel, unsigned char* at) {
  const STSegment* segment = slot.segment;
  const bool repeated = SegGetType(segment) == SegTypePrws;
  std::uint64_t repetitions = repeated ? slot.count : 1;
  std::uint64_t row = slot.row;
  const std::uint64_t bitRepetition = SegGetPrxsBitRepetition(segment);
  if (repetitions > 1 && bitRepetition > 0 && bitRepetition < repetitions) {
    repetitions = (repetitions + bitRepetition - 1) / bitRepetition;
    row /= bitRepetition;
  }
  const std::uint64_t polynomial = SegGetPolynom(segment);
  const int kind = SegGetPRxSType(segment);
  unsigned long zerosRun = 0;
  unsigned long onesRun = 0;
  if (kind == 4) SegGetPRxSExtendedRun(segment, zerosRun, onesRun);
  PutWord(at, 0, kPrbsBlockCode);
  PutWord(at, 4, kPrbsBlock);
  PutWord(at, 12, channel);
  PutWord(at, 16, slot.parameter);
  PutWord(at, 20, row);
  PutWord(at, 24, repetitions);
  PutWord(at, 28, polynomial | kPolynomialMark);
  PutWord(at, 32, static_cast<std::uint64_t>(SegGetPRxSLogic(segment)));
  PutWord(at, 36, zerosRun != 0 ? zerosRun + polynomial : 0);
  PutWord(at, 40, onesRun != 0 ? onesRun + polynomial : 0);
  PutWord(at, 44, kind == 2 ? SegGetPRxSErrValue(segment) : 0);
  PutWord(at, 48, kind == 3 ? SegGetPRxSMarkerValue(segment) : 4);
}

void WriteFramedPrbsBlock(const DownloadChannel& slot, unsigned long channel, unsigned char* at) {
  const STSegment* segment = slot.segment;
  const bool single = slot.count == 1;
  PutWord(at, 0, kFramedPrbsBlockCode);
  PutWord(at, 4, kPrbsBlock);
  PutWord(at, 12, channel);
  PutWord(at, 16, single ? 16 : slot.row);
  PutWord(at, 20, single ? 17 : slot.count);
  PutWord(at, 24, SegGetPolynom(segment) | kPolynomialMark);
  PutWord(at, 28, static_cast<std::uint64_t>(SegGetPRxSLogic(segment)));
  PutWord(at, 32, BinaryValue(SegGetFramingBytes(segment)));
  PutWord(at, 36, BinaryValue(SegGetExpHeader(segment)));
}

// Writes the data block of one chunk; the data come from the segment's row.
std::size_t WriteDataBlock(const BiosSegForModule& record, const DownloadChannel& slot,
                           unsigned long channel, std::uint64_t packed, const DataPlan& plan,
                           unsigned char* at) {
  const Dstring name = WrittenRecordName(record.name);
  // The PRBS record's symbols are counted from one step on.
  const std::uint64_t shift = IsPrbsRecord(record.name) ? slot.symbolsPerStep : 0;
  const std::size_t header = DataBlockHeaderSize(record.name);
  const std::uint64_t bytes = DataBytes(slot, plan.steps);
  PutWord(at, 0, slot.codingCode);
  PutWord(at, 4, header);
  PutWord(at, 8, RoundUp4(bytes));
  PutWord(at, 12, channel);
  PutWord(at, 20, slot.symbolsPerStep * plan.steps);
  PutWord(at, 24, slot.symbolsPerStep * packed + shift);
  PutWord(at, 28, slot.symbolsPerStep * record.length + shift);
  PutWord(at, 32, slot.symbolsPerStep);
  PutWord(at, 36, plan.endCode);
  PutWord(at, 64, name.length() + 1);
  std::memcpy(at + 68, name.c_str(), name.length());
  const std::uint64_t rows = slot.segment->GetWidth();
  if (plan.steps > 0 && rows > 0) {
    const std::uint64_t rowBytes =
        (std::uint64_t{slot.segment->GetLength()} * slot.bitsPerSymbol + 7) / 8;
    const std::uint64_t offset = (slot.row % rows) * rowBytes +
                                 slot.symbolsPerStep * packed * slot.bitsPerSymbol / 8;
    STByteStream& stream = slot.segment->GetByteStream();
    if (stream.setPointer(STByteStream::kRead, offset) == 0) stream.get(at + header, bytes);
  }
  return header + RoundUp4(bytes);
}

// The end codes of a channel whose segment ends before its record: the low and the high level
// for the rest of the record.
constexpr unsigned long kEndsLow = 1;
constexpr unsigned long kEndsHigh = 2;

// Appends `count` bits from `bytes`, the top bit of a byte first.
void AppendBits(const unsigned char* bytes, std::uint64_t count,
                simulateddut::PlayedBits& played) {
  for (std::uint64_t k = 0; k < count; ++k) played.Append(((bytes[k / 8] >> (7 - k % 8)) & 1u) != 0);
}

}  // namespace

simulateddut::PlayedBits& DownloadPacker::PlayedOf(unsigned long channel) {
  if (played_.size() <= channel) played_.resize(channel + 1);
  return played_[channel];
}

DownloadPacker::DownloadPacker() = default;
DownloadPacker::~DownloadPacker() = default;

ExState DownloadPacker::Load(const DataParcel& list, ConditionList& conditions) {
  Clear();
  return ReadDownloadList(list, context_, records_, conditions);
}

void DownloadPacker::Clear() {
  records_.clear();
  played_.clear();
  context_ = Dstring();
  current_ = 0;
  stepsPacked_ = 0;
}

ExState DownloadPacker::OpenSegments(KESS_DBInterface& database, BiosSegForModule& record,
                                     ConditionList& conditions) {
  for (unsigned long channel = 1; channel < BiosSegForModule::kSlots; ++channel) {
    DownloadChannel& slot = record.slots[channel];
    if (slot.segment != nullptr || slot.segmentName.length() == 0) continue;
    if (database.LookForObject(slot.segmentName, context_, slot.segment) == 0) {
      slot.segment = nullptr;
      ReportCondition(conditions, "FW_COULD_NOT_OPEN_SEGMENT", slot.segmentName, context_);
      return 2;
    }
    slot.pending = true;
    if (KindOf(slot.segment) == BlockKind::Data) SetCoding(slot);
  }
  return 0;
}

std::size_t DownloadPacker::BytesOfChunk(const BiosSegForModule& record,
                                         std::uint64_t steps) const {
  std::size_t bytes = 0;
  for (unsigned long channel = 1; channel < BiosSegForModule::kSlots; ++channel) {
    const DownloadChannel& slot = record.slots[channel];
    if (!slot.pending) continue;
    if (KindOf(slot.segment) != BlockKind::Data) {
      bytes += kPrbsBlock;
      continue;
    }
    const DataPlan plan = PlanData(slot, stepsPacked_, steps, record.length);
    bytes += DataBlockBytes(slot, record.name, plan.steps);
  }
  return bytes;
}

ExState DownloadPacker::ChooseChunk(const BiosSegForModule& record, std::size_t used,
                                    unsigned long blocks, std::uint64_t& steps,
                                    ConditionList& conditions) const {
  std::int64_t dataBlocks = 0;
  std::int64_t otherBlocks = 0;
  std::uint64_t bitsPerStep = 0;
  for (unsigned long channel = 1; channel < BiosSegForModule::kSlots; ++channel) {
    const DownloadChannel& slot = record.slots[channel];
    if (!slot.pending) continue;
    if (KindOf(slot.segment) != BlockKind::Data) {
      ++otherBlocks;
      continue;
    }
    ++dataBlocks;
    if (slot.segment->GetLength() != 0) bitsPerStep += slot.symbolsPerStep * slot.bitsPerSymbol;
  }
  const auto nameLength = static_cast<std::int64_t>(WrittenRecordName(record.name).length());
  const std::int64_t space = static_cast<std::int64_t>(kBufferSize - used) -
                             (nameLength + kDataBlockReserve) * dataBlocks -
                             otherBlocks * static_cast<std::int64_t>(kPrbsBlock);
  std::int64_t room = std::numeric_limits<std::int64_t>::max();
  if (space < 0) {
    room = -1;
  } else if (bitsPerStep != 0) {
    room = static_cast<std::int64_t>(static_cast<std::uint64_t>(space) * 8 / bitsPerStep);
  }
  const std::uint64_t remaining = record.length - stepsPacked_;
  const auto grain = static_cast<std::int64_t>(kChunkGrain);
  const bool tooSmall = room < static_cast<std::int64_t>(std::min<std::uint64_t>(
                                   remaining, std::numeric_limits<std::int64_t>::max())) &&
                        room < kSmallestChunk;
  // A buffer that holds blocks goes out rather than take a small chunk; an empty one takes
  // what fits, so that no buffer ever goes out empty.
  if (tooSmall && blocks > 0) return 1;
  if (tooSmall && room < grain) {
    return ReportCondition(conditions, "FW_DOWNLOAD_NO_ROOM", record.name);
  }
  steps = room >= 0 && remaining <= static_cast<std::uint64_t>(room)
              ? remaining
              : static_cast<std::uint64_t>(room) / kChunkGrain * kChunkGrain;
  // The room estimate leaves a few bytes of padding open: cut the chunk until it fits.
  while (steps > 0 && used + BytesOfChunk(record, steps) > kBufferSize)
    steps = (steps - 1) / kChunkGrain * kChunkGrain;
  if (used + BytesOfChunk(record, steps) <= kBufferSize && (steps > 0 || remaining == 0))
    return 0;
  if (blocks > 0) return 1;
  return ReportCondition(conditions, "FW_DOWNLOAD_NO_ROOM", record.name);
}

std::size_t DownloadPacker::WriteChunk(BiosSegForModule& record, std::uint64_t steps,
                                       unsigned char* at, unsigned long& blocks) {
  std::size_t written = 0;
  for (unsigned long channel = 1; channel < BiosSegForModule::kSlots; ++channel) {
    DownloadChannel& slot = record.slots[channel];
    if (!slot.pending) continue;
    ++blocks;
    switch (KindOf(slot.segment)) {
      case BlockKind::Prbs:
        WritePrbsBlock(slot, channel, at + written);
        written += kPrbsBlock;
        slot.pending = false;
        break;
      case BlockKind::FramedPrbs:
        WriteFramedPrbsBlock(slot, channel, at + written);
        written += kPrbsBlock;
        slot.pending = false;
        break;
      case BlockKind::Data: {
        const DataPlan plan = PlanData(slot, stepsPacked_, steps, record.length);
        const std::size_t block =
            WriteDataBlock(record, slot, channel, stepsPacked_, plan, at + written);
        if (keepPlayed_ && slot.bitsPerSymbol == 1 && !IsRestingRecord(record.name)) {
          simulateddut::PlayedBits& played = PlayedOf(channel);
          AppendBits(at + written + DataBlockHeaderSize(record.name),
                     slot.symbolsPerStep * plan.steps, played);
          // A fixed level (a pause, or the fill after a short segment) plays to the record's end.
          if (plan.endCode == kEndsLow || plan.endCode == kEndsHigh)
            played.AppendRun(plan.endCode == kEndsHigh,
                             slot.symbolsPerStep * (record.length - stepsPacked_ - plan.steps));
        }
        written += block;
        slot.pending = !plan.ends;
        break;
      }
    }
  }
  return written;
}

ExState DownloadPacker::Pack(KESS_DBInterface& database, std::vector<unsigned char>& buffer,
                             ConditionList& conditions) {
  buffer.assign(kBufferSize, 0);
  std::size_t used = kBufferHeader;
  unsigned long blocks = 0;
  while (!Complete()) {
    BiosSegForModule& record = *records_[current_];
    if (const ExState opened = OpenSegments(database, record, conditions); opened >= 2)
      return opened;
    std::uint64_t steps = 0;
    const ExState chosen = ChooseChunk(record, used, blocks, steps, conditions);
    if (chosen >= 2) return chosen;
    if (chosen == 1) break;  // the buffer is full
    used += WriteChunk(record, steps, buffer.data() + used, blocks);
    const bool pending = std::any_of(record.slots.begin(), record.slots.end(),
                                     [](const DownloadChannel& slot) { return slot.pending; });
    if (pending) {
      stepsPacked_ += steps;
    } else {
      ++current_;
      stepsPacked_ = 0;
    }
  }
  PutWord(buffer.data(), 0, kBufferMagic);
  PutWord(buffer.data(), 4, 1);
  PutWord(buffer.data(), 8, blocks);
  PutWord(buffer.data(), 12, used);
  buffer.resize(used);
  return 0;
}

ExState DownloadPacker::HandBack(KESS_DBInterface& database, bool all,
                                 ConditionList& conditions) {
  ExState result = 0;
  const std::size_t end = all ? records_.size() : std::min(current_, records_.size());
  for (std::size_t index = 0; index < end; ++index) {
    for (DownloadChannel& slot : records_[index]->slots) {
      if (slot.segment == nullptr) continue;
      if (database.PassBack(slot.segment) == 0) {
        result = ReportCondition(conditions, "FW_CAN_NOT_CLOSE_SEGMENT", slot.segmentName,
                                 context_);
      }
      slot.segment = nullptr;
      slot.pending = false;
    }
  }
  return result;
}
