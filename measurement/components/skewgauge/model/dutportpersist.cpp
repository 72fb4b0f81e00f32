// dutportpersist.cpp - an output timing port's record: its terminals and clock terminal by ids and
// its block of eye extremes, clock edge and average sample delay
#include <cstring>

#include "qzframework/persist/qzStreamFields.h"
#include "skewgauge/qzDUTDataMgr.h"

namespace {

// A terminal's ids: port and terminal, int32 each.
constexpr unsigned kIdsSize = 8;

// The port id comes first and LoadIds reads in the same order. After a failed first write the
// second is not tried.
HRESULT SaveIds(IStream* stream, std::int32_t portId, std::int32_t terminalId) {
  HRESULT result = NqzPersist::Write(stream, portId);
  if (SUCCEEDED(result)) result = NqzPersist::Write(stream, terminalId);
  return result;
}

HRESULT LoadIds(IStream* stream, std::int32_t& portId, std::int32_t& terminalId) {
  HRESULT result = NqzPersist::Read(stream, portId);
  if (SUCCEEDED(result)) result = NqzPersist::Read(stream, terminalId);
  return result;
}

}  // namespace

void CqzDUTDataPort::WriteBlock(unsigned char (&block)[kBlockSize]) const {
  // Clears the gap at bytes 41 to 47 between flag and average, so no leftover stack contents get
  // into the stream.
  std::memset(block, 0, kBlockSize);
  // Five doubles fill bytes 0 to 39, the flag follows at 40 and the average at 48. ReadBlock takes
  // them back by position, so the order here must match the one there.
  const double extremes[5] = {latestFirst_, earliestSecond_, earliestFirst_, latestSecond_, clockIntersection_};
  std::memcpy(block, extremes, sizeof extremes);
  block[40] = clockValid_ ? 1 : 0;
  std::memcpy(block + 48, &sampleDelayAverage_, sizeof sampleDelayAverage_);
}

void CqzDUTDataPort::ReadBlock(const unsigned char (&block)[kBlockSize]) {
  double extremes[5];
  std::memcpy(extremes, block, sizeof extremes);
  latestFirst_ = extremes[0];
  earliestSecond_ = extremes[1];
  earliestFirst_ = extremes[2];
  latestSecond_ = extremes[3];
  clockIntersection_ = extremes[4];
  clockValid_ = block[40] != 0;
  std::memcpy(&sampleDelayAverage_, block + 48, sizeof sampleDelayAverage_);
}

HRESULT CqzDUTDataPort::SaveFields(IStream* stream, BOOL, std::int32_t) {
  // Pointers mean nothing in a stream, so the count is followed by the ids of each terminal. After
  // a failure the remaining steps write nothing and the first error is returned.
  HRESULT result = NqzPersist::Write(stream, std::uint32_t(terminals_.size()));
  for (const CqzDUTDataTerminal* terminal : terminals_)
    if (SUCCEEDED(result)) result = SaveIds(stream, terminal->GetPortId(), terminal->GetTerminalId());
  // The pair -1, -1 stands for a port without a clock; LoadFields looks at the port id to
  // recognise it.
  if (SUCCEEDED(result))
    result = clock_ != nullptr ? SaveIds(stream, clock_->GetPortId(), clock_->GetTerminalId()) : SaveIds(stream, -1, -1);
  unsigned char block[kBlockSize];
  WriteBlock(block);
  if (SUCCEEDED(result)) result = NqzPersist::WriteBytes(stream, block, kBlockSize);
  return result;
}

HRESULT CqzDUTDataPort::LoadFields(IStream* stream, std::int32_t) {
  std::uint32_t count = 0;
  HRESULT result = NqzPersist::Read(stream, count);
  // The count comes from the stream and is checked before the loop relies on it: 3 terminals need
  // 24 bytes of ids.
  if (SUCCEEDED(result)) result = NqzPersist::CheckCountFits(stream, count, kIdsSize);
  for (std::uint32_t k = 0; k < count && SUCCEEDED(result); ++k) {
    std::int32_t portId = 0, terminalId = 0;
    result = LoadIds(stream, portId, terminalId);
    CqzDUTDataTerminal* terminal = Model() != nullptr ? Model()->GetTerminal(portId, terminalId) : nullptr;
    // Ids that the manager does not know are read and skipped, which keeps the stream at the right
    // position for the next pair.
    if (SUCCEEDED(result) && terminal != nullptr) AddTerminal(terminal);
  }
  std::int32_t clockPort = -1, clockTerminal = -1;
  if (SUCCEEDED(result)) result = LoadIds(stream, clockPort, clockTerminal);
  if (SUCCEEDED(result))
    SetClockTerminal(Model() != nullptr && clockPort != -1 ? Model()->GetTerminal(clockPort, clockTerminal) : nullptr);
  unsigned char block[kBlockSize];
  // The members are overwritten only after the whole block has been read, so a short stream leaves
  // the port's numbers alone.
  if (SUCCEEDED(result) && SUCCEEDED(result = NqzPersist::ReadBytes(stream, block, kBlockSize))) ReadBlock(block);
  // Comes last because it needs the terminals and the clock. Without a model, or while it is not
  // idle, the call returns at once and the numbers from the block stand.
  if (SUCCEEDED(result)) OnUpdateCalculations();
  return result;
}
