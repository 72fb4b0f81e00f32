// terminalrecord.cpp - a terminal's stored record: scalars, the spectrum in blocks with
// progress, range results and dominant frequencies
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "com/stream.h"
#include "qzframework/persist/qzStreamFields.h"
#include "wobblegauge/qzSPECJITProgress.h"
#include "wobblegauge/qzSPECJITTerminalData.h"

namespace {

// Bytes one value takes in the stream: Save and Load both size their blocks with it, and Load also
// uses it to check the count, so the two sides must keep the same element type.
constexpr std::uint32_t kPointSize = sizeof(float);

// Builds the "[port:terminal]" suffix of the progress texts, for example "[0:2]". The casts to
// long match the %ld format whatever type std::int32_t stands for, and two 32-bit numbers with
// their signs fit well inside the buffer.
std::string Ids(std::int32_t portId, std::int32_t terminalId) {
  char text[48];
  std::snprintf(text, sizeof text, "[%ld:%ld]", static_cast<long>(portId), static_cast<long>(terminalId));
  return text;
}

// Begin, steps and end of one pass over the spectrum's values.
class PointProgress {
 public:
  // Reports the start as soon as it is constructed, so Save and Load create it only once the
  // header scalars are through. A null sink is allowed and turns every report into a no-op.
  PointProgress(IqzSPECJITProgress* sink, const char* begin, const char* step, const char* end, std::string ids,
                std::int64_t total)
      : sink_(sink), step_(step), end_(end), ids_(std::move(ids)), total_(total) {
    // Uses the member ids_, because the parameter ids has already been moved from.
    if (sink_ != nullptr) sink_->ReportProgress(begin + ids_, 0, 0.0);
  }
  void Step(std::int64_t done) const {
    // The total is the divisor below, so an empty spectrum reports no steps; End still reports its
    // completion.
    if (sink_ == nullptr || total_ == 0) return;
    char text[160];
    std::snprintf(text, sizeof text, "%s %s  %lld of %lld", step_, ids_.c_str(), static_cast<long long>(done),
                  static_cast<long long>(total_));
    // The fraction is rounded to three decimals: 1 of 3 values goes out as 0.333.
    sink_->ReportProgress(text, 3, std::round(static_cast<double>(done) / static_cast<double>(total_) * 1000.0) / 1000.0);
  }
  void End() const {
    if (sink_ == nullptr) return;
    sink_->ReportProgress(end_ + ids_, 3, 1.0);
    sink_->ReportProgress(end_ + ids_, 2, 1.0);
  }

 private:
  // Not owned: the sink must outlive this object, which lives for one Save or Load call.
  IqzSPECJITProgress* sink_;
  // Kept as a bare pointer, so it must point at text that outlives the object; the callers pass
  // string literals.
  const char* step_;
  std::string end_;
  std::string ids_;
  std::int64_t total_;
};

// Writes the count as 32 bits and then the records in list order, the layout LoadList expects. An
// empty list is just a zero count, and the first failure stops the loop and is returned.
template <class Record>
HRESULT SaveList(IStream* stream, const std::vector<Record>& records) {
  HRESULT result = NqzPersist::Write(stream, static_cast<std::int32_t>(records.size()));
  for (const Record& record : records) {
    if (FAILED(result)) break;
    // PersistSave runs on a copy, which leaves the caller's const list untouched.
    Record copy = record;
    result = copy.PersistSave(stream);
  }
  return result;
}

// Replaces the list; a count beyond the stream's bytes fails before anything changes.
template <class Record>
HRESULT LoadList(IStream* stream, std::vector<Record>& records, std::uint64_t recordSize) {
  std::int32_t count = 0;
  HRESULT result = NqzPersist::Read(stream, count);
  if (FAILED(result)) return result;
  // Tested before the cast to an unsigned type, which would turn -1 into a huge count.
  if (count < 0) return NqzPersist::kDocfileCorrupt;
  if (FAILED(result = NqzPersist::CheckCountFits(stream, static_cast<std::uint64_t>(count), recordSize)))
    return result;
  // The list gets its full length first and each record then loads in place, so a read that fails
  // midway leaves the remaining records at their defaults.
  records.assign(static_cast<std::size_t>(count), Record());
  for (Record& record : records)
    if (FAILED(result = record.PersistLoad(stream))) return result;
  return S_OK;
}

// Grows the stream to hold count more values from its position, so that the blocks that
// follow do not grow it piece by piece.
HRESULT Reserve(IStream* stream, std::uint64_t bytes) {
  ULARGE_INTEGER position{};
  // A seek by zero from the current position only reads the position; the blocks that follow still
  // start there.
  HRESULT result = stream->Seek(LARGE_INTEGER{0}, STREAM_SEEK_CUR, &position);
  STATSTG stat{};
  // STATFLAG_NONAME leaves the stream's name out of the result, so there is no name string to
  // free.
  if (SUCCEEDED(result)) result = stream->Stat(&stat, STATFLAG_NONAME);
  // The size is only ever raised: a stream that already reaches far enough keeps its length and
  // what lies behind. At position 100, 250 values of 4 bytes need a size of 1100.
  if (SUCCEEDED(result) && stat.cbSize.QuadPart < position.QuadPart + bytes)
    result = stream->SetSize(ULARGE_INTEGER{position.QuadPart + bytes});
  return result;
}

}  // namespace

// Replaces the whole list. Both arrays must hold at least count values, paired by index; a count
// of zero or less leaves the list empty without reading them.
void CqzSPECJITTerminalData::SetTopFrequencies(std::int32_t count, const double* frequencies, const double* powers) {
  topFrequencies.clear();
  for (std::int32_t i = 0; i < count; ++i) topFrequencies.emplace_back(frequencies[i], powers[i]);
}

// The index is zero-based. Outside the list the result is 0.0, so with three entries both -1 and 3
// give 0.0, which a caller cannot tell from a stored zero.
double CqzSPECJITTerminalData::GetTopFrequency(std::int32_t index) const {
  return index >= 0 && static_cast<std::size_t>(index) < topFrequencies.size()
             ? topFrequencies[static_cast<std::size_t>(index)].frequency
             : 0.0;
}

// The same index addresses the same record as in GetTopFrequency, with the same 0.0 outside the
// list.
double CqzSPECJITTerminalData::GetTopFrequencyPower(std::int32_t index) const {
  return index >= 0 && static_cast<std::size_t>(index) < topFrequencies.size()
             ? topFrequencies[static_cast<std::size_t>(index)].power
             : 0.0;
}

// Adds eight default entries rather than mere capacity, so the list's size grows by eight with
// each call: a second call leaves sixteen.
void CqzSPECJITTerminalData::ReserveFreqRangeData() {
  values.freqRanges.reserve(values.freqRanges.size() + 8);
  values.freqRanges.insert(values.freqRanges.end(), 8, CqzSPECJITFreqRangeData());
}

// Writes the scalars, the value count, the values, both lists, the two power figures and the
// colour, in the order Load reads them; a change to one must be made in the other. Colour comes
// from the caller because the record does not hold it.
HRESULT CqzSPECJITTerminalData::Save(IStream* stream, std::uint32_t colour, std::int32_t portId,
                                     std::int32_t terminalId, IqzSPECJITProgress* progress) const {
  HRESULT result = NqzPersist::Write(stream, ber);
  if (SUCCEEDED(result)) result = NqzPersist::Write(stream, spectrum.resolution);
  if (SUCCEEDED(result)) result = NqzPersist::Write(stream, spectrum.minPower);
  if (SUCCEEDED(result)) result = NqzPersist::Write(stream, spectrum.maxPower);
  if (SUCCEEDED(result)) result = NqzPersist::Write(stream, spectrum.totalPower);
  const std::int64_t count = spectrum.Count();
  if (SUCCEEDED(result)) result = NqzPersist::Write(stream, static_cast<std::int32_t>(count));
  if (FAILED(result)) return result;

  const PointProgress report(progress, "Saving Data Points ", "Saving Terminal Data Points",
                             "Saving Terminal Data Points Completed ", Ids(portId, terminalId), count);
  if (FAILED(result = Reserve(stream, static_cast<std::uint64_t>(count) * kPointSize))) return result;
  // Progress goes by twentieths of the count, rounded down: 1000 values give a step of 50. Fewer
  // than 20 values give a step of zero and no intermediate reports.
  const std::int64_t step = count / 20;
  std::int64_t nextReport = step;
  // One buffer of full block size serves every pass, however short the spectrum is.
  std::vector<float> block(kBlockValues);
  for (std::int64_t first = 0; first < count && SUCCEEDED(result); first += kBlockValues) {
    // The last block may be shorter, so its length is whatever remains when that is less than
    // kBlockValues.
    const std::int64_t values = std::min<std::int64_t>(kBlockValues, count - first);
    const CqzSPECJITDataPoint* points = spectrum.points.data() + first;
    // Only the power of each point goes to the stream; it is gathered here because the points are
    // objects and the stream takes a plain run of floats.
    for (std::int64_t i = 0; i < values; ++i) block[static_cast<std::size_t>(i)] = points[i].power;
    result = NqzPersist::WriteBytes(stream, block.data(), static_cast<std::uint32_t>(values * kPointSize));
    const std::int64_t written = first + values;
    // One block can pass several marks: with a step of 5000, a block ending at value 12000 reports
    // 5000 and 10000 and leaves 15000 for later. Without the test for step > 0 a short spectrum
    // would loop here forever, as nextReport would stay at zero.
    for (; step > 0 && nextReport <= written; nextReport += step) report.Step(nextReport);
  }
  // The commit comes before End, so a failed commit returns without a report of completion.
  if (SUCCEEDED(result)) result = stream->Commit(0);
  if (FAILED(result)) return result;
  report.End();

  result = SaveList(stream, values.freqRanges);
  if (SUCCEEDED(result)) result = SaveList(stream, topFrequencies);
  if (SUCCEEDED(result)) result = NqzPersist::Write(stream, values.noisePower);
  if (SUCCEEDED(result)) result = NqzPersist::Write(stream, values.powerAboveThreshold);
  if (SUCCEEDED(result)) result = NqzPersist::Write(stream, colour);
  return result;
}

// Reads straight into the members in Save's order, so a failure partway leaves those already read
// with their new values. The caller's colour is the exception: it changes only when everything has
// been read.
HRESULT CqzSPECJITTerminalData::Load(IStream* stream, std::uint32_t& colour, std::int32_t portId,
                                     std::int32_t terminalId, IqzSPECJITProgress* progress) {
  HRESULT result = NqzPersist::Read(stream, ber);
  if (SUCCEEDED(result)) result = NqzPersist::Read(stream, spectrum.resolution);
  if (SUCCEEDED(result)) result = NqzPersist::Read(stream, spectrum.minPower);
  if (SUCCEEDED(result)) result = NqzPersist::Read(stream, spectrum.maxPower);
  if (SUCCEEDED(result)) result = NqzPersist::Read(stream, spectrum.totalPower);
  std::int32_t count = 0;
  if (SUCCEEDED(result)) result = NqzPersist::Read(stream, count);
  if (FAILED(result)) return result;
  if (count < 0) return NqzPersist::kDocfileCorrupt;
  // The count is checked against the stream before any memory is reserved for it: 1000 values need
  // 4000 bytes. The old points are still in place when this fails.
  if (FAILED(result = NqzPersist::CheckCountFits(stream, static_cast<std::uint64_t>(count), kPointSize)))
    return result;

  const PointProgress report(progress, "Restoring Data Points ", "Restoring Terminal Data Points",
                             "Restoring Terminal Data Points Completed ", Ids(portId, terminalId), count);
  spectrum.points.clear();
  spectrum.points.reserve(static_cast<std::size_t>(count));
  std::vector<float> block(kBlockValues);
  for (std::int64_t first = 0; first < count; first += kBlockValues) {
    const std::int64_t values = std::min<std::int64_t>(kBlockValues, count - first);
    // A failed block ends the load with the points of the earlier blocks in the list and no report
    // of completion.
    if (FAILED(result = NqzPersist::ReadBytes(stream, block.data(), static_cast<std::uint32_t>(values * kPointSize))))
      return result;
    for (std::int64_t i = 0; i < values; ++i) spectrum.points.emplace_back(block[static_cast<std::size_t>(i)]);
    // Reports once per block, unlike Save, which reports by twentieths; the last call has done
    // equal to the count.
    report.Step(first + values);
  }
  report.End();

  // The 16 is the stored size per record, used for the count check: a count of 3 asks for 48
  // bytes.
  result = LoadList(stream, values.freqRanges, 16);
  if (SUCCEEDED(result)) result = LoadList(stream, topFrequencies, 16);
  if (SUCCEEDED(result)) result = NqzPersist::Read(stream, values.noisePower);
  if (SUCCEEDED(result)) result = NqzPersist::Read(stream, values.powerAboveThreshold);
  std::uint32_t stored = 0;
  // Read into a local first, so that a failed read leaves the caller's colour as it was.
  if (SUCCEEDED(result) && SUCCEEDED(result = NqzPersist::Read(stream, stored))) colour = stored;
  return result;
}
