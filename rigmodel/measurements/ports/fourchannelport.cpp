// fourchannelport.cpp - the demultiplexer's four-channel port: its checks and its own sweeps
#include "measurements/ports/fourchannelport.h"

#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <thread>

#include "basetypes/conditionlist.h"
#include "rigmodel/applicationaccess.h"
#include "rigmodel/measurement.h"
#include "sessions/instrument/propertyvalues.h"

namespace {

const char* const kPin = "0101001";
// Connector 1 of the demultiplexer module ("%s": its suffix).
const char* const kThresholdHeader = "CGR1:MOD%s:CONN1:INP:THR";
const char* const kDelayHeader = "CGR1:MOD%s:CONN1:INP:DEL:SWE";
constexpr double kEdgeStep = 0.001f;  // the single-precision step of the edge search
constexpr double kEdgeRange = 5.0;    // how far an edge search may walk from its start
constexpr int kCountReads = 100;
constexpr auto kCountPause = std::chrono::milliseconds(20);
// Option bits of parameter item 1.
constexpr unsigned long kNoAdaptiveDelayStep = 1;
constexpr unsigned long kNoAdaptiveLevelStep = 8192;
constexpr unsigned long kMaskRelative = 0x400;
constexpr unsigned long kMaskScaled = 0x800;
// The mask points of the fast eye mask block, two items (delay, threshold) each.
constexpr unsigned long kFirstMaskItem = 11;

class DynamicLinker : public LibraryLoader {
public:
  void* Load(const char* name) override { return dlopen(name, RTLD_NOW | RTLD_LOCAL); }
  void Free(void* handle) override { dlclose(handle); }
};

// The start of a step's answer: the pin and the finished flag.
void Head(DataParcel& out, bool finished) {
  out.length(0);
  out.append(DataItem(Dstring(kPin)));
  out.append(DataItem(finished ? 1l : 0l));
}

Dstring Formatted(const char* format, double value) {
  Dstring text;
  text.sprintf(format, value);
  return text;
}

}  // namespace

LibraryLoader& SystemLibraryLoader() {
  static DynamicLinker linker;
  return linker;
}

MeasPort4xG::MeasPort4xG(const Dstring& kind, const Dstring& name, const Dstring& type,
                         unsigned species, int index, unsigned uid)
    : MeasPort(kind, name, type, species, index, uid) {}

std::unique_ptr<MeasPort> MeasPort4xG::Clone() const {
  auto copy = std::make_unique<MeasPort4xG>(kind, name, type, species, index, uid);
  CopyInto(*copy);
  return copy;
}

ExState MeasPort4xG::QueryTermInvolved(unsigned long terminal, DataParcel& out,
                                       ConditionList& conditions, bool perTerminal) const {
  if (TermAt(terminal) == nullptr) return Refuse(conditions, "KESS_INVALID_TERM_SUFFIX");
  const DataItem value(perTerminal && terminal == 1 ? 1l : 0l);
  if (out.length() == 0)
    out.append(value);
  else
    out[0] = value;
  return 0;
}

bool MeasPort4xG::IsTermConnected(unsigned long terminal) const {
  return terminal == 1 && TermCount() != 0;
}

bool MeasPort4xG::NextTermToMeasure(int& terminal, DataParcel&) {
  terminal = 1;
  MeasTerm* first = TermAt(1);
  if (first == nullptr || first->visited.load() != 0) return false;
  first->visited = 1;
  return true;
}

bool MeasPort4xG::AllTermsFinished() const {
  const MeasTerm* first = TermAt(1);
  return first != nullptr && first->finished.load() != 0;
}

bool MeasPort4xG::AllTermsStopReached() const {
  const MeasTerm* first = TermAt(1);
  return first != nullptr && first->stopReached.load() != 0;
}

void MeasPort4xG::Pause() { std::this_thread::sleep_for(kCountPause); }

Dstring MeasPort4xG::WithModule(const char* format, const char* tail) const {
  Dstring text;
  text.sprintf(format, moduleSuffix_.c_str());
  text += tail;
  return text;
}

ExState MeasPort4xG::Ask(Measurement& measurement, const Dstring& command, Dstring& answer,
                         ConditionList& conditions) {
  return measurement.CallSystem(measurement.AnalyzerSystem(), command, answer, conditions);
}

ExState MeasPort4xG::Send(Measurement& measurement, const Dstring& command,
                          ConditionList& conditions) {
  return measurement.SendToSystem(measurement.AnalyzerSystem(), command, conditions);
}

ExState MeasPort4xG::FetchModuleCounts(Measurement& measurement, unsigned long module,
                                       DataParcel& answer, ConditionList& conditions) {
  DataParcel suffixes, arguments;
  suffixes.append(DataItem(measurement.AnalyzerSystem()));
  suffixes.append(DataItem(1ul));
  suffixes.append(DataItem(module));
  return measurement.Access().PassThrough(ApplicationAccess::ErrorCounts,
                                          measurement.AnalyzerSystem(), suffixes, arguments,
                                          answer, conditions);
}

ExState MeasPort4xG::PrepareRun(Measurement& measurement, ConditionList& conditions) {
  ExState worst = Ask(measurement, "CONF:CGR1:MOD?", moduleSuffix_, conditions);
  if (worst >= 2) return worst;
  Dstring answer;
  ExState state = Ask(measurement, WithModule(kThresholdHeader, "?"), answer, conditions);
  if (state <= 0) savedThreshold_ = answer;
  Raise(worst, state);
  state = Ask(measurement, WithModule(kDelayHeader, "?"), answer, conditions);
  if (state <= worst) savedDelay_ = answer;
  Raise(worst, state);
  state = Ask(measurement, "MEAS:ENAB?", answer, conditions);
  if (state < 2 && answer == "OFF") return Refuse(conditions, "MEAS_NOT_ALLOWED");
  Raise(worst, state);
  state = Ask(measurement, WithModule("CGR1:MOD%s:CONN1:TRIG?"), answer, conditions);
  if (state < 2 && answer == "INT") return Refuse(conditions, "MEAS_INT_CLK_NOT_POSSIBLE");
  return Raise(worst, state);
}

ExState MeasPort4xG::FinishRun(Measurement& measurement, ConditionList& conditions) {
  Dstring threshold = WithModule(kThresholdHeader, " ");
  threshold += savedThreshold_;
  Dstring delay = WithModule(kDelayHeader, " ");
  delay += savedDelay_;
  ExState worst = Send(measurement, threshold, conditions);
  return Raise(worst, Send(measurement, delay, conditions));
}

ExState MeasPort4xG::CheckSync(Measurement& measurement, ConditionList& conditions) {
  std::string missing;
  for (unsigned t = 1; t <= 16; ++t) {
    Dstring command, answer;
    command.sprintf("SGEN:PDAT1:TERM%u:INP:SYNC?", t);
    ConditionList ignored;  // a terminal that cannot answer counts as not in sync
    if (Ask(measurement, command, answer, ignored) < 2 && answer == "SUCC") continue;
    missing += "<P1T" + std::to_string(t) + ">";
  }
  if (missing.empty()) return 0;
  return Refuse(conditions, "MEAS_NO_MEAS_BITS", Dstring(missing.c_str()));
}

ExState MeasPort4xG::ReadErrorCounts(Measurement& measurement, double& c1, double& c2,
                                     double& c4, double& c3, ConditionList& conditions) {
  c1 = c2 = c3 = c4 = 0.0;
  for (unsigned long module = 2; module <= 9; ++module) {
    DataParcel answer;
    const ExState state = FetchModuleCounts(measurement, module, answer, conditions);
    if (state >= 2) return state;
    // Groups of five numbers; the first of each is not a count.
    for (unsigned long g = 0; g + 5 <= answer.length(); g += 5) {
      double values[5] = {};
      for (unsigned long k = 1; k < 5; ++k) NumberAt(answer, g + k, values[k]);
      c1 += values[1];
      c2 += values[2];
      c3 += values[3];
      c4 += values[4];
    }
  }
  return 0;
}

ExState MeasPort4xG::ReadSums(Measurement& measurement, Sums sums, ConditionList& conditions) {
  return ReadErrorCounts(measurement, sums[0], sums[1], sums[3], sums[2], conditions);
}

ExState MeasPort4xG::FindThresholdEdges(Measurement& measurement, double start, double& low,
                                        double& high, ConditionList& conditions) {
  low = high = start;
  // One walk away from start while the next threshold shows no errors; it ends at a failed
  // command, at counts that never change, at errors or at the range's end.
  const auto walk = [&](double& edge, double direction) {
    while (std::fabs(edge + direction * kEdgeStep - start) <= kEdgeRange) {
      const double next = edge + direction * kEdgeStep;
      if (SetThreshold(measurement, next, conditions) >= 2) return;
      Sums baseline, sums;
      if (ReadSums(measurement, baseline, conditions) >= 2) return;
      bool changed = false;
      for (int read = 0; read < kCountReads && !changed; ++read) {
        Pause();
        if (ReadSums(measurement, sums, conditions) >= 2) return;
        changed = sums[0] != baseline[0];
      }
      if (!changed || sums[1] > baseline[1]) return;
      edge = next;
    }
  };
  walk(low, -1.0);
  walk(high, 1.0);
  return 0;
}

ExState MeasPort4xG::SendSetting(Measurement& measurement, const char* header, double value,
                                 ConditionList& conditions) {
  Dstring command = WithModule(header, " ");
  command += Formatted("%g", value);
  return Send(measurement, command, conditions);
}

ExState MeasPort4xG::AskSetting(Measurement& measurement, const char* header, double& value,
                                ConditionList& conditions) {
  Dstring answer;
  const ExState state = Ask(measurement, WithModule(header, "?"), answer, conditions);
  if (state < 2) value = std::strtod(answer.c_str(), nullptr);
  return state;
}

ExState MeasPort4xG::SetThreshold(Measurement& measurement, double value,
                                  ConditionList& conditions) {
  return SendSetting(measurement, kThresholdHeader, value, conditions);
}

ExState MeasPort4xG::GetThreshold(Measurement& measurement, double& value,
                                  ConditionList& conditions) {
  return AskSetting(measurement, kThresholdHeader, value, conditions);
}

ExState MeasPort4xG::SetDelay(Measurement& measurement, double value,
                              ConditionList& conditions) {
  return SendSetting(measurement, kDelayHeader, value, conditions);
}

ExState MeasPort4xG::GetDelay(Measurement& measurement, double& value,
                              ConditionList& conditions) {
  return AskSetting(measurement, kDelayHeader, value, conditions);
}

double MeasPort4xG::Parameter(unsigned long item) const {
  double value = 0.0;
  NumberAt(parameters, item, value);
  return value;
}

bool MeasPort4xG::StepComplete(const Sums sums) const {
  return sums[0] - sweep_.baseline[0] > Parameter(2) || sums[1] - sweep_.baseline[1] > Parameter(4);
}

bool MeasPort4xG::KeepPoint(int runKind, const Sums point) {
  const unsigned long options = static_cast<unsigned long>(Parameter(1));
  const bool level = runKind == 4;
  if (point[0] == 0.0 || (options & (level ? kNoAdaptiveLevelStep : kNoAdaptiveDelayStep)) != 0)
    return true;
  const double ratio = point[1] / point[0];
  const double move = sweep_.multiplier * sweep_.step * 2;
  if (std::fabs(sweep_.previousRatio - ratio) <= 0.1 * ratio) {
    const bool small = level ? (Parameter(7) - Parameter(6)) * 0.25 > move : move < 0.375;
    if (small) sweep_.multiplier *= 2;
  } else if (sweep_.multiplier != 1) {
    if (level)
      sweep_.threshold = sweep_.previousThreshold;
    else
      sweep_.position = sweep_.previousPosition;
    sweep_.multiplier /= 2;
    return false;
  }
  sweep_.previousRatio = ratio;
  return true;
}

ExState MeasPort4xG::Finish(DataParcel& out, ExState state) {
  Head(out, true);
  FinishTermByPin(kPin, 1);
  return state;
}

ExState MeasPort4xG::ReadPeriod(Measurement& measurement, ConditionList& conditions) {
  Dstring answer;
  const ExState state = Ask(measurement, "sgen:glob:per?", answer, conditions);
  if (state < 2) sweep_.period = std::strtod(answer.c_str(), nullptr);
  return state;
}

ExState MeasPort4xG::RunStep(Measurement& measurement, int runKind, DataParcel&, DataParcel&,
                             DataParcel& out, ConditionList& conditions) {
  switch (runKind) {
    case 0:
    case 1:
      return DelaySweep(measurement, runKind, out, conditions);
    case 2:
      return MaskPoint(measurement, out, conditions);
    case 3:
      return ErrorCounts(measurement, out, conditions);
    case 4:
      return LevelSweep(measurement, out, conditions);
    default:
      return 0;
  }
}

ExState MeasPort4xG::NextSweepValue(Measurement& measurement, bool level, DataParcel& out,
                                    ConditionList& conditions) {
  Sweep& s = sweep_;
  ExState state = 0;
  if (level) {
    s.previousThreshold = s.threshold;
    s.threshold = std::min(s.threshold + s.multiplier * s.step, Parameter(7));
    state = SetThreshold(measurement, s.threshold, conditions);
  } else {
    s.previousPosition = s.position;
    s.position = std::min(s.position + s.multiplier * s.step, 0.75);
    state = SetDelay(measurement, s.position, conditions);
  }
  if (state < 2) Raise(state, ReadSums(measurement, s.baseline, conditions));
  if (state >= 2) return Finish(out, state);
  s.baselinePending = false;
  return state;
}

bool MeasPort4xG::MeasuredPoint(Measurement& measurement, int runKind, Sums point,
                                ExState& state, ConditionList& conditions) {
  Sums sums;
  state = ReadSums(measurement, sums, conditions);
  if (state >= 2 || !StepComplete(sums)) return false;
  sweep_.baselinePending = true;
  for (int k = 0; k < 4; ++k) point[k] = sums[k] - sweep_.baseline[k];
  return KeepPoint(runKind, point);
}

void MeasPort4xG::EndPoint(DataParcel& out, const Sums point, bool finished) {
  for (int k = 0; k < 4; ++k) out.append(DataItem(point[k]));
  out.append(DataItem(1l));
  if (finished) FinishTermByPin(kPin, 1);
}

// Output timing (kind 0): delays from -0.75 to 0.75 unit intervals at the present threshold;
// eye (kind 1): that sweep at every threshold from item 6 to item 7 in steps of item 8.
ExState MeasPort4xG::DelaySweep(Measurement& measurement, int runKind, DataParcel& out,
                                ConditionList& conditions) {
  const bool eye = runKind == 1;
  Sweep& s = sweep_;
  if (eye) Head(out, false);
  ExState state = 0;
  if (firstStep) {
    firstStep = false;
    s = Sweep();
    s.position = -0.75;
    s.step = Parameter(5);
    s.threshold = Parameter(6);
    if ((state = ReadPeriod(measurement, conditions)) >= 2) return Finish(out, state);
    if (eye && (state = SetThreshold(measurement, s.threshold, conditions)) >= 2)
      return Finish(out, state);
    s.position -= s.step;
    s.baselinePending = true;
    if (CheckSync(measurement, conditions) >= 2) return Finish(out, 2);
    return 0;
  }
  if (s.baselinePending && eye && s.position >= 0.75) {
    s.multiplier = 1;
    s.position = -0.75 - s.step;
    s.threshold = std::min(s.threshold + Parameter(8), Parameter(7));
    state = SetThreshold(measurement, s.threshold, conditions);
    return state >= 2 ? Finish(out, state) : state;
  }
  if (s.baselinePending) {
    Head(out, false);
    return NextSweepValue(measurement, false, out, conditions);
  }
  Sums point;
  if (!MeasuredPoint(measurement, runKind, point, state, conditions))
    return state >= 2 ? Finish(out, state) : 0;
  const bool finished = s.position >= 0.75 && (!eye || Parameter(7) <= s.threshold);
  Head(out, finished);
  out.append(DataItem(s.period * s.position));
  if (eye) out.append(DataItem(s.threshold));
  EndPoint(out, point, finished);
  return 0;
}

// Output level (kind 4): thresholds from item 6 to item 7.
ExState MeasPort4xG::LevelSweep(Measurement& measurement, DataParcel& out,
                                ConditionList& conditions) {
  Sweep& s = sweep_;
  Head(out, false);
  ExState state = 0;
  if (firstStep) {
    firstStep = false;
    s = Sweep();
    s.step = Parameter(8);
    s.threshold = Parameter(6) - s.step;
    s.baselinePending = true;
    if (CheckSync(measurement, conditions) >= 2) return Finish(out, 2);
    return 0;
  }
  if (s.baselinePending) return NextSweepValue(measurement, true, out, conditions);
  Sums point;
  if (!MeasuredPoint(measurement, 4, point, state, conditions))
    return state >= 2 ? Finish(out, state) : 0;
  const bool finished = Parameter(7) <= s.threshold;
  Head(out, finished);
  out.append(DataItem(s.threshold));
  EndPoint(out, point, finished);
  return 0;
}

// Fast eye mask (kind 2): one mask point (delay, threshold) per call.
ExState MeasPort4xG::MaskPoint(Measurement& measurement, DataParcel& out,
                               ConditionList& conditions) {
  Sweep& s = sweep_;
  const unsigned long options = static_cast<unsigned long>(Parameter(1));
  ExState state = 0;
  if (firstStep) {
    firstStep = false;
    s = Sweep();
    if ((options & (kMaskRelative | kMaskScaled)) != 0) {
      if ((state = GetThreshold(measurement, s.reference, conditions)) >= 2)
        return Finish(out, state);
      FindThresholdEdges(measurement, s.reference, s.low, s.high, conditions);
      s.middle = (s.low + s.high) / 2;
    }
  }
  const unsigned long items = parameters.length();
  const unsigned long points = items > kFirstMaskItem ? (items - kFirstMaskItem) / 2 : 0;
  if (s.point >= points) return 0;
  const double delay = Parameter(kFirstMaskItem + 2 * s.point);
  double threshold = Parameter(kFirstMaskItem + 2 * s.point + 1);
  if ((options & kMaskScaled) != 0)
    threshold = (s.high - s.low) * threshold + ((options & kMaskRelative) != 0 ? s.middle : s.low);
  else if ((options & kMaskRelative) != 0)
    threshold += s.reference;
  if ((state = SetThreshold(measurement, threshold, conditions)) >= 2) return Finish(out, state);
  if ((state = SetDelay(measurement, delay, conditions)) >= 2) return Finish(out, state);
  if ((state = ReadSums(measurement, s.baseline, conditions)) >= 2) return Finish(out, state);
  Sums sums;
  bool complete = false;
  for (int read = 0; read < kCountReads && !complete; ++read) {
    if (read > 0) Pause();
    if ((state = ReadSums(measurement, sums, conditions)) >= 2) return Finish(out, state);
    complete = StepComplete(sums);
  }
  Head(out, s.point + 1 >= points);
  if (!complete) return 0;
  out.append(DataItem(delay));
  out.append(DataItem(threshold));
  const Sums point = {sums[0] - s.baseline[0], sums[1] - s.baseline[1], sums[2] - s.baseline[2],
                      sums[3] - s.baseline[3]};
  EndPoint(out, point, false);
  ++s.point;
  return 0;
}

// Bit error ratio (kind 3): the sums as they stand.
ExState MeasPort4xG::ErrorCounts(Measurement& measurement, DataParcel& out,
                                 ConditionList& conditions) {
  if (firstStep) {
    firstStep = false;
    const double zero[4] = {0.0, 0.0, 0.0, 0.0};
    SetLastCounts(kPin, zero);
  }
  Sums sums;
  const ExState state = ReadSums(measurement, sums, conditions);
  if (state >= 2) return Finish(out, state);
  out.length(0);
  out.append(DataItem(Dstring(kPin)));
  for (double value : sums) out.append(DataItem(value));
  return state;
}

MeasPort4xG_edl::MeasPort4xG_edl(const Dstring& kind, const Dstring& name, const Dstring& type,
                                 unsigned species, int index, unsigned uid, LibraryLoader& loader)
    : MeasPort4xG(kind, name, type, species, index, uid), loader_(loader) {}

std::unique_ptr<MeasPort> MeasPort4xG_edl::Clone() const {
  auto copy = std::make_unique<MeasPort4xG_edl>(kind, name, type, species, index, uid, loader_);
  CopyInto(*copy);
  copy->library_ = library_;
  return copy;
}

ExState MeasPort4xG_edl::PrepareRun(Measurement&, ConditionList&) {
  library_ = loader_.Load("visa32.dll");
  return 0;
}

ExState MeasPort4xG_edl::FinishRun(Measurement&, ConditionList&) {
  if (library_ != nullptr) loader_.Free(library_);
  library_ = nullptr;
  return 0;
}
