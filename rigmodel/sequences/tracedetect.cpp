// tracedetect.cpp - demultiplexer rewiring by trace detection: which trace reaches which terminal
#include <algorithm>
#include <cstdint>

#include "basetypes/conditionlist.h"
#include "kessport.h"
#include "rigmodel/kessschemegeneral.h"
#include "rigmodel/sequences/detectwords.h"
#include "sequencerules.h"
#include "settingsdb/kessdbinterface.h"
#include "settingsdb/stsegment.h"

namespace {

constexpr int kTraceDataPorts = 0;
constexpr unsigned kTraceModeAutomatic = 0;
constexpr unsigned kWordBytes = kDetectWordBits / 8;
// Working copies are named after the segment with a number; this many numbers are tried.
constexpr unsigned kWorkingCopyNames = 1000;

struct TraceWord {
  unsigned char value[kWordBytes] = {};
  unsigned char mask[kWordBytes] = {};
};

// The first 48 vectors of a trace, repeated when the trace is shorter.
TraceWord ReadTraceWord(STSegment& segment, unsigned trace) {
  TraceWord word;
  const unsigned count = std::min(kDetectWordBits, segment.GetLength());
  unsigned cared = 0;
  if (ReadTraceBits(segment, trace, count, word.value, word.mask, cared))
    RepeatToWord(count, word.value, word.mask);
  return word;
}

// Copies trace `from` of the source into trace `to` of a segment of the same shape.
void CopyTrace(STSegment& source, unsigned from, STSegment& target, unsigned to) {
  const std::uint64_t bytes =
      (std::uint64_t{source.GetLength()} * source.GetCoding_bitsUsed() + 7) / 8;
  std::vector<unsigned char> row(bytes, 0);
  source.GetByteStream().setPointer(STByteStream::kRead, from * bytes);
  source.GetByteStream().get(row.data(), bytes);
  target.GetByteStream().setPointer(STByteStream::kWrite, to * bytes);
  target.GetByteStream().put(row.data(), bytes);
}

// What one detection holds in the database: the port's segment and its working copy, given
// back (and the copy removed) however the detection ends, with the port's own name back in
// the names.
class DetectionRecords {
public:
  DetectionRecords(KESS_DBInterface* database, const Dstring& setting, DstringList& names,
                   unsigned port)
      : database_(database), setting_(setting), names_(names), port_(port),
        name_(names[port - 1]) {}
  ~DetectionRecords() {
    ConditionList ignored;
    DropCopy(ignored);
    if (segment_ != nullptr) database_->PassBack(reinterpret_cast<STItem*>(segment_));
  }
  DetectionRecords(const DetectionRecords&) = delete;
  DetectionRecords& operator=(const DetectionRecords&) = delete;

  bool Open() {
    return database_ != nullptr && database_->LookForObject(name_, setting_, segment_) != 0;
  }
  STSegment& Segment() const { return *segment_; }
  STSegment& Copy() const { return *copy_; }
  const Dstring& Name() const { return name_; }

  // Saves the segment under the first free name of its name and a number and plays that.
  ExState SaveCopy(ConditionList& conditions) {
    for (unsigned n = 1; n <= kWorkingCopyNames; ++n) {
      Dstring candidate;
      candidate.sprintf("%s%u", name_.c_str(), n);
      if (database_->ObjectExists(candidate, setting_, 1) != 0) continue;
      ConditionList refused;
      if (database_->SaveObjectAs(candidate, setting_, segment_, refused, 1) != 0) continue;
      copyName_ = candidate;
      if (database_->GetObject(copyName_, setting_, copy_, 1, 0) == 0) {
        copy_ = nullptr;
        return ReportCondition(conditions, "SEQ_SEGMENT_DOES_NOT_EXIST", 0u, copyName_, setting_);
      }
      names_[port_ - 1] = copyName_;
      return 0;
    }
    return ReportCondition(conditions, "REWIRING_WORKING_COPY_NOT_SAVED", name_, kWorkingCopyNames);
  }
  ExState SaveCopyChanges(ConditionList& conditions) {
    return database_->SaveObject(copy_, conditions);
  }
  // The copy goes from the setting and the port plays its own segment again.
  ExState DropCopy(ConditionList& conditions) {
    names_[port_ - 1] = name_;
    ExState state = 0;
    if (copy_ != nullptr) database_->PassBack(reinterpret_cast<STItem*>(copy_));
    copy_ = nullptr;
    if (copyName_.length() != 0) state = database_->RemoveObject(copyName_, setting_, conditions);
    copyName_ = "";
    return state;
  }

private:
  KESS_DBInterface* database_;
  Dstring setting_;
  DstringList& names_;
  unsigned port_;
  Dstring name_;
  Dstring copyName_;
  STSegment* segment_ = nullptr;
  STSegment* copy_ = nullptr;
};

}  // namespace

ExState SequenceParser::RewireTraceDetect(unsigned port, DstringList& names, unsigned blockLength,
                                          bool& success, ConditionList& conditions) {
  success = false;
  KessSchemeGeneral* scheme = GetSchemeHandler();
  const KessPort* target = scheme != nullptr ? scheme->PortAt(kTraceDataPorts, port) : nullptr;
  if (target == nullptr || port > names.length())
    return ReportCondition(conditions, "KESS_SCHEME_INVALID_PORT_SUFFIX");
  const unsigned n = target->GetTerminalCount();
  if (CheckPortStructure(port, n, conditions) >= 2) return 2;
  const unsigned stages = settings_.stageCount;
  const bool check = settings_.demuxWords[kRewiringCheck] != 0;
  const bool automatic = settings_.demuxWords[kRewiringMode] == kTraceModeAutomatic;
  DetectionRecords records(GetDbInterface(), GetSettingName(), names, port);
  if (!records.Open()) return 0;
  STSegment& segment = records.Segment();
  const unsigned width = std::max(segment.GetWidth(), 1u);

  // Every trace must tell itself apart from the others; with one stage only the first.
  for (unsigned i = 0; i < (stages == 1 ? 1 : width); ++i) {
    const TraceWord word = ReadTraceWord(segment, i);
    for (unsigned k = 0; k < width; ++k) {
      if (k == i) continue;
      const TraceWord other = ReadTraceWord(segment, k);
      int equal = 0;
      const unsigned shift = CompareDetectWords(word.value, word.mask, other.value, other.mask,
                                                kDetectWordBits, equal, false);
      if (equal == 0 && shift == 0) continue;
      if (check || !automatic)
        return ReportCondition(conditions, "REWIRING_TRACE_DETECT_TRACES_NOT_UNIQUE", port,
                               records.Name(), i, k, shift);
      return 0;
    }
  }

  ExState state = records.SaveCopy(conditions);
  if (state == 0) state = ArrangeTerminals(port, nullptr, conditions);
  if (state != 0) return state;
  // Per stage position j: c(j) trace groups of g(j) terminals each.
  std::vector<unsigned> groups(stages, 1), groupSize(stages, 1);
  for (unsigned j = 1; j < stages; ++j) groups[j] = groups[j - 1] * settings_.outputs[j - 1];
  for (unsigned j = 0; j < stages; ++j) groupSize[j] = n / groups[j];
  std::vector<std::vector<unsigned>> expected(stages);
  expected[0] = {1};
  std::vector<unsigned> copied(n, 0), detected(n, 0);
  auto detectedOn = [&](unsigned trace) {
    return static_cast<unsigned>(std::find(detected.begin(), detected.end(), trace) - detected.begin());
  };
  for (unsigned j = 0; j < stages; ++j) {
    if (j > 0) {
      const unsigned outputs = settings_.outputs[j];
      expected[j].assign(groups[j], 0);
      for (unsigned i = 0; i < groups[j - 1]; ++i) {
        const unsigned trace = expected[j - 1][i];
        const unsigned at = detectedOn(trace) / groupSize[j];
        const unsigned start = at >= i * outputs && at < (i + 1) * outputs ? at - i * outputs : 0;
        for (unsigned m = 0; m < outputs; ++m)
          expected[j][i * outputs + (start + m) % outputs] = trace + m * groups[j - 1];
      }
    }
    for (bool shifted = true; shifted;) {
      for (unsigned q = 0; q < groups[j]; ++q)
        for (unsigned x = q * groupSize[j]; x < (q + 1) * groupSize[j]; ++x) {
          CopyTrace(segment, (expected[j][q] - 1) % width, records.Copy(), x);
          copied[x] = expected[j][q];
        }
      if ((state = records.SaveCopyChanges(conditions)) != 0) return state;
      if ((state = BuildDetectSequence(blockLength, names, conditions)) != 0) return state;
      if ((state = WaitForSynchronisation(handle_, conditions)) != 0) return state;
      Dstring counts;
      Dstring channels;
      channels.sprintf("(@1:%u)", n);
      if ((state = FetchErrorCounts(port, channels, counts, conditions)) != 0) return state;
      const std::vector<double> firsts = FirstCountPerTerminal(counts);
      for (unsigned q = 0; q < n && q < firsts.size(); ++q)
        if (firsts[q] != 0) detected[q] = copied[q];
      shifted = false;
      for (unsigned x = 0; x < n; ++x) {
        const unsigned trace = copied[x];
        if ((x > 0 && copied[x - 1] == trace) || detectedOn(trace) < n) continue;
        if (n < trace + groups[j]) {
          if (check)
            return ReportCondition(conditions, "REWIRING_TRACE_DETECT_SEARCHED_TRACE_NOT_FOUND",
                                   port, records.Name(), trace);
          return 0;
        }
        std::replace(expected[j].begin(), expected[j].end(), trace, trace + groups[j]);
        shifted = true;
      }
    }
  }

  // Each detected trace places the traces of its last-stage group around its terminal.
  const unsigned last = settings_.outputs[stages - 1];
  std::vector<unsigned> traceAt(n, 0);
  for (unsigned t = 1; t <= n; ++t) {
    const unsigned p = detectedOn(t);
    if (p >= n) continue;
    const unsigned first = p / last * last;
    for (unsigned m = 0; m < last; ++m) {
      unsigned trace = t + m * (n / last);
      if (trace > n) trace -= n;
      traceAt[first + (p - first + m) % last] = trace;
    }
  }
  // Terminal suffix (in pin order) that each trace arrives at; terminals left over fill the
  // traces nothing placed, in order.
  std::vector<unsigned long> order(n, 0);
  std::vector<bool> used(n, false);
  for (unsigned q = 0; q < n; ++q)
    if (traceAt[q] != 0 && order[traceAt[q] - 1] == 0) {
      order[traceAt[q] - 1] = q + 1;
      used[q] = true;
    }
  for (unsigned t = 0, q = 0; t < n; ++t) {
    if (order[t] != 0) continue;
    while (used[q]) ++q;
    order[t] = q + 1;
    used[q] = true;
  }
  if ((state = ArrangeTerminals(port, &order, conditions)) != 0) return state;
  if ((state = records.DropCopy(conditions)) != 0) return state;

  if (stages >= 2) {
    Selection selection;
    if (InitSelection(settings_.outputs, stages, n, selection, conditions) >= 2) return 2;
    bool allowed = false;
    std::vector<unsigned> positions;
    while (!allowed && AdvanceSelection(selection)) {
      if ((state = RouteTerminals(selection, n, positions, conditions)) != 0) return state;
      allowed = std::equal(positions.begin(), positions.end(), order.begin());
    }
    if (!allowed) return check ? ReportCondition(conditions, "REWIRING_TRACE_DETECT_DEMUX_FAILURE",
                                                 port) : 0;
  }
  if (check || automatic) {
    unsigned failed = 0;
    if ((state = BuildDetectSequence(blockLength, names, conditions)) != 0 ||
        (state = WaitForSynchronisation(handle_, conditions)) != 0 ||
        (state = FindFirstErrorFreeTerminal(port, failed, conditions)) != 0)
      return state;
    if (failed != 0)
      return check ? ReportCondition(conditions, "REWIRING_TRACE_DETECT_NOT_EVERY_TRACE_DETECTED",
                                     port, failed)
                   : 0;
  }
  success = true;
  return 0;
}
