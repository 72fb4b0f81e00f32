// dutterminalpersist.cpp - an output timing terminal's record: points, calculation block, colour
// and clock role
#include <cstring>

#include "qzframework/persist/qzStreamFields.h"
#include "skewgauge/qzDUTDataMgr.h"
#include "skewgauge/qzDUTOutTimData.h"

namespace {

// A point: a flag byte (bit 0 extrapolated, the error kind above it) and its record.
constexpr unsigned kPointSize = 1 + sizeof(_ViOutTimData);

// Copying bytes puts no alignment demand on the offset. The width written is that of T, so Put and
// Take must name the same type for the same offset.
template <class T>
void Put(unsigned char* block, unsigned offset, T value) {
  std::memcpy(block + offset, &value, sizeof value);
}

template <class T>
T Take(const unsigned char* block, unsigned offset) {
  T value;
  std::memcpy(&value, block + offset, sizeof value);
  return value;
}

// An extrapolated point of kind 2 gives the flag byte 1 | 4 = 5; LoadPoint takes it apart again as
// 5 & 1 = 1 and 5 >> 1 = 2.
HRESULT SavePoint(IStream* stream, const CqzDUTDataPoint& point) {
  const auto flags = static_cast<unsigned char>((point.extrapolated ? 1 : 0) | (point.kind << 1));
  HRESULT result = NqzPersist::Write(stream, flags);
  const _ViOutTimData record = point.ToRecord();
  if (SUCCEEDED(result)) result = NqzPersist::Write(stream, record);
  return result;
}

HRESULT LoadPoint(IStream* stream, CqzDUTDataPoint& point) {
  unsigned char flags = 0;
  _ViOutTimData record{};
  HRESULT result = NqzPersist::Read(stream, flags);
  if (SUCCEEDED(result)) result = NqzPersist::Read(stream, record);
  if (FAILED(result)) return result;
  // The point is replaced only after both reads succeeded. The flags are set afterwards, because
  // this assignment overwrites the whole point.
  point = CqzDUTDataPoint(record);
  point.extrapolated = (flags & 1) != 0;
  // A kind outside the three reads all errors.
  const int kind = flags >> 1;
  point.kind = kind <= 2 ? kind : 0;
  return result;
}

}  // namespace

// The offsets are a file format shared with ReadBlock and cannot move without making older records
// unreadable. Doubles sit on multiples of 8, with single-byte flags in between.
void CqzDUTDataTerminal::WriteBlock(unsigned char (&block)[kBlockSize]) const {
  // Clears the gaps between the fields, such as bytes 1-7, which would otherwise put leftover
  // memory into the file.
  std::memset(block, 0, kBlockSize);
  Put<std::uint8_t>(block, 0, analysis_.IsClockValid());
  Put(block, 8, clockIntersection_);
  Put(block, 16, portSampleDelayAverage_);
  Put(block, 24, portReferenceDelay_);
  Put(block, 32, portClockIntersection_);
  Put<std::uint8_t>(block, 40, portClockValid_);
  Put(block, 48, analysis_.GetFirstIntersection());
  Put(block, 56, analysis_.GetSecondIntersection());
  Put<std::uint8_t>(block, 64, analysis_.IsFirstFound());
  Put<std::uint8_t>(block, 65, analysis_.IsSecondFound());
  Put(block, 72, analysis_.GetJitterRMS());
  Put(block, 80, analysis_.GetJitterMean());
}

// Restores the crossings and the jitter values but no Q-factor fits, which the block does not
// hold; those come from a calculation run.
void CqzDUTDataTerminal::ReadBlock(const unsigned char (&block)[kBlockSize]) {
  clockIntersection_ = Take<double>(block, 8);
  portSampleDelayAverage_ = Take<double>(block, 16);
  portReferenceDelay_ = Take<double>(block, 24);
  portClockIntersection_ = Take<double>(block, 32);
  portClockValid_ = Take<std::uint8_t>(block, 40) != 0;
  analysis_.RestoreResults(Take<double>(block, 48), Take<double>(block, 56), Take<std::uint8_t>(block, 64) != 0,
                           Take<std::uint8_t>(block, 65) != 0, Take<double>(block, 72), Take<double>(block, 80),
                           Take<std::uint8_t>(block, 0) != 0);
}

// Writes the point count, the points, the block, the colour, the clock edge, the clock count and
// the warning flag. LoadFields depends on exactly this order. After a first failure nothing more
// is written and that status is returned.
HRESULT CqzDUTDataTerminal::SaveFields(IStream* stream, BOOL, std::int32_t) {
  const std::vector<CqzDUTDataPoint>& points = analysis_.Points();
  HRESULT result = NqzPersist::Write(stream, std::uint32_t(points.size()));
  for (const CqzDUTDataPoint& point : points)
    if (SUCCEEDED(result)) result = SavePoint(stream, point);
  unsigned char block[kBlockSize];
  WriteBlock(block);
  if (SUCCEEDED(result)) result = NqzPersist::WriteBytes(stream, block, kBlockSize);
  if (SUCCEEDED(result)) result = NqzPersist::Write(stream, colour_.Value());
  if (SUCCEEDED(result)) result = NqzPersist::Write(stream, std::int32_t(clockEdge_.Value()));
  if (SUCCEEDED(result)) result = NqzPersist::Write(stream, clockCounter_.Value());
  if (SUCCEEDED(result)) result = NqzPersist::WriteBool(stream, clockWarningShown_);
  return result;
}

// If the count cannot be read or does not fit the stream, the terminal keeps its old points. A
// later failure leaves it partly loaded, and the status tells the caller so.
HRESULT CqzDUTDataTerminal::LoadFields(IStream* stream, std::int32_t) {
  std::uint32_t count = 0;
  HRESULT result = NqzPersist::Read(stream, count);
  // A count from the file sizes the points only when their bytes are there.
  if (SUCCEEDED(result)) result = NqzPersist::CheckCountFits(stream, count, kPointSize);
  if (FAILED(result)) return result;
  std::vector<CqzDUTDataPoint>& points = analysis_.Points();
  analysis_.ClearPoints();
  points.reserve(count);
  for (std::uint32_t k = 0; k < count && SUCCEEDED(result); ++k) {
    // Placeholder values only; LoadPoint replaces them, and a point that fails to load is not
    // added.
    CqzDUTDataPoint point(0, 1.0, 0, 0, 0, false);
    result = LoadPoint(stream, point);
    if (SUCCEEDED(result)) points.push_back(point);
  }
  unsigned char block[kBlockSize];
  if (SUCCEEDED(result)) result = NqzPersist::ReadBytes(stream, block, kBlockSize);
  std::int32_t edge = EdgeNone;
  if (SUCCEEDED(result)) result = NqzPersist::ReadInto(stream, colour_);
  if (SUCCEEDED(result)) result = NqzPersist::Read(stream, edge);
  // Checked before the cast, so a number outside the enumeration is never stored as an edge.
  if (SUCCEEDED(result) && (edge < EdgeNone || edge > EdgeBoth)) result = NqzPersist::kDocfileCorrupt;
  if (SUCCEEDED(result)) clockEdge_.SetValue(ClockEdgeEnums(edge));
  if (SUCCEEDED(result)) result = NqzPersist::ReadInto(stream, clockCounter_);
  if (SUCCEEDED(result)) result = NqzPersist::ReadBool(stream, clockWarningShown_);
  // Has to follow the reading of the clock count, on which the role depends.
  analysis_.SetIsClock(IsClock());
  // This also recalculates the jitter RMS and mean, so the saved block must be applied after it or
  // its values would be lost.
  analysis_.CalculateJitter();
  if (SUCCEEDED(result)) ReadBlock(block);
  // Sent on failure as well, since the points may already have changed.
  NotifyDataUpdated();
  return result;
}
