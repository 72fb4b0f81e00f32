// openingresults.cpp - the persisted block of a terminal's eye-opening results
#include <cstring>

#include "irisgauge/qzEYEOpening.h"
#include "qzframework/persist/qzStreamFields.h"

namespace {

// Fields at fixed offsets of the block, padding zero.
class BlockWriter {
 public:
  // The block is borrowed and must be zeroed by the caller, since bytes between the fields are
  // never written.
  explicit BlockWriter(std::uint8_t* block) : block_(block) {}
  // Copying bytes works at any offset, whatever the alignment of the block.
  void Double(std::uint32_t offset, double value) { std::memcpy(block_ + offset, &value, sizeof value); }
  void Flag(std::uint32_t offset, bool value) { block_[offset] = value ? 1 : 0; }
  // Takes 32 bytes, the high end before the low one, each a value followed by its flag and
  // padding.
  void Range(std::uint32_t offset, const CqzValueRange& range) {
    Double(offset, range.High().value);
    Flag(offset + 8, range.High().set);
    Double(offset + 16, range.Low().value);
    Flag(offset + 24, range.Low().set);
  }
  // Takes 48 bytes: five doubles up to offset 40, then the flag and padding.
  void Opening(std::uint32_t offset, const CqzOpeningSpan& opening) {
    const double values[5] = {opening.span, opening.startDelay, opening.startThreshold, opening.endDelay,
                              opening.endThreshold};
    for (std::uint32_t k = 0; k < 5; ++k) Double(offset + 8 * k, values[k]);
    Flag(offset + 40, opening.set);
  }

 private:
  std::uint8_t* block_;
};

class BlockReader {
 public:
  explicit BlockReader(const std::uint8_t* block) : block_(block) {}
  double Double(std::uint32_t offset) const {
    double value = 0;
    std::memcpy(&value, block_ + offset, sizeof value);
    return value;
  }
  bool Flag(std::uint32_t offset) const { return block_[offset] != 0; }
  // Mirrors BlockWriter::Range; a change to one needs the same change in the other.
  CqzValueRange Range(std::uint32_t offset) const {
    CqzValueRange range;
    range.High() = {Double(offset), Flag(offset + 8)};
    range.Low() = {Double(offset + 16), Flag(offset + 24)};
    return range;
  }
  CqzOpeningSpan Opening(std::uint32_t offset) const {
    // The braces fill the members by position, in the order in which BlockWriter::Opening lists
    // them.
    return {Double(offset), Double(offset + 8), Double(offset + 16), Double(offset + 24), Double(offset + 32),
            Flag(offset + 40)};
  }

 private:
  const std::uint8_t* block_;
};

}  // namespace

HRESULT CqzEYEOpeningResults::PersistSave(IStream* stream, std::int32_t version) const {
  std::uint8_t block[kBlockSize] = {};
  BlockWriter writer(block);
  writer.Flag(0, valid);
  writer.Flag(1, incompleteShown);
  // The offsets follow from the field sizes: 8 + 32 = 40, 40 + 32 = 72, 72 + 48 = 120, 120 + 48 =
  // 168, then 200 and 232. The last double ends at 240.
  writer.Range(8, contourDelay);
  writer.Range(40, contourThreshold);
  writer.Opening(72, timeOpening);
  writer.Opening(120, thresholdOpening);
  writer.Range(168, measuredDelay);
  writer.Range(200, measuredThreshold);
  writer.Double(232, clockOffset);
  // Versions below 7 get the first kBlockSizeBefore7 bytes of the same layout, so fields keep
  // their offsets across versions.
  return NqzPersist::WriteBytes(stream, block, version >= 7 ? kBlockSize : kBlockSizeBefore7);
}

HRESULT CqzEYEOpeningResults::PersistLoad(IStream* stream, std::int32_t version) {
  // Zeroed first, so fields that a record before version 7 does not contain come out as zero or
  // not set.
  std::uint8_t block[kBlockSize] = {};
  const HRESULT result = NqzPersist::ReadBytes(stream, block, version >= 7 ? kBlockSize : kBlockSizeBefore7);
  // Returns before any member is assigned, so a failed read leaves the object unchanged.
  if (FAILED(result)) return result;
  const BlockReader reader(block);
  valid = reader.Flag(0);
  incompleteShown = reader.Flag(1);
  contourDelay = reader.Range(8);
  contourThreshold = reader.Range(40);
  timeOpening = reader.Opening(72);
  thresholdOpening = reader.Opening(120);
  measuredDelay = reader.Range(168);
  measuredThreshold = reader.Range(200);
  clockOffset = reader.Double(232);
  return S_OK;
}
