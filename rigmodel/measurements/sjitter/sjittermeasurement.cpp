// sjittermeasurement.cpp - the spectral jitter measurement: parameters, run and analysis
#include "measurements/sjitter/sjittermeasurement.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <new>
#include <random>
#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/osthread.h"
#include "hwengine/firmwareinterface/lumiprocess.h"
#include "measurements/manager/kindfactories.h"
#include "measurements/ports/measwalk.h"
#include "measurements/ports/portlist.h"
#include "measurements/sjitter/jitterspectrum.h"
#include "rigmodel/applicationaccess.h"
#include "sessions/instrument/propertyvalues.h"

namespace {

const char* const kJitterOutputPort = "OUTPUT_PORT";
constexpr int kJitterKindCode = 6;
constexpr int kJitterListKind = 5;
constexpr int kJitterDataList = 0;
constexpr int kJitterBothKinds = 2;
constexpr float kOwnProgressWeight = 0.2f;
constexpr double kMaxDelayOffset = 0.75;
constexpr unsigned kMinDepth = 16384;
constexpr unsigned kMaxDepth = 33554432;
constexpr unsigned kMaxDominant = 64;
constexpr unsigned kSyntheticCapture = 0xFFFFFFFFu;
constexpr double kRadiansPerMegahertzSecond = 6283185.307179586;
constexpr unsigned long kWaitSliceMs = 10;  // a stop request ends the capture wait this soon
// Capture configuration steps of the run.
constexpr int kConfigureCapture = 5;
constexpr int kConfigureCompareCapture = 6;
constexpr int kConfigureErrorCapture = 7;
constexpr int kConfigureErrorCount = 8;

}  // namespace

SJitterMeasurement::SJitterMeasurement(int client, MeasurementManager& manager,
                                       const Dstring& analyzerSystem,
                                       const Dstring& generatorSystem,
                                       const Dstring& delayedSystem, float delay,
                                       std::unique_ptr<RunClock> clock,
                                       std::optional<unsigned> seed)
    : Measurement(client, manager, analyzerSystem, generatorSystem, delayedSystem, delay),
      clock_(std::move(clock)),
      seed_(seed) {
  measurementKindCode_ = kJitterKindCode;
  PresetUsedPortKind(kJitterBothKinds);
}

ExState SJitterMeasurement::Initialize(ConditionList& conditions) {
  ExState state = Measurement::Initialize(conditions);
  Access().continuousControlEnabled = true;
  if (state == 0) state = RefreshPortList(kJitterDataList, DataPorts(), conditions);
  if (state == 0) state = UsedPortsChanged(conditions);
  progressReported_.store(true);
  progressWeight_.store(kOwnProgressWeight);
  if (state == 0)
    state = ReadBitPeriod(AnalyzerSystem(), DataPorts(), false, bitPeriod_, conditions);
  DataPorts().ResetTerms(false);
  if (state < 2) DataPorts().kind = kJitterListKind;
  return state;
}

ExState SJitterMeasurement::Prepare(ConditionList& conditions) {
  return ResetSystems(conditions);
}

ExState SJitterMeasurement::QueryMeasurementPossible(DataParcel& suffixes, DataParcel& answer,
                                                     ConditionList& conditions) {
  return QueryDataTermPossible(suffixes, answer, conditions);
}

ExState SJitterMeasurement::QueryDataAvailable(bool pulse, DataParcel& suffixes,
                                               DataParcel& answer, ConditionList& conditions) {
  PortList& list = pulse ? PulsePorts() : DataPorts();
  const unsigned long port = SuffixAt(suffixes, 2) - 1;
  const unsigned long terminal = SuffixAt(suffixes, 3) - 1;
  if (!list.CheckPortAndTerm(port, terminal, conditions)) return 2;
  answer.append(DataItem(static_cast<unsigned long>(list.GetSampleCount(port, terminal))));
  return 0;
}

ExState SJitterMeasurement::SetKindCommand(int subCode, DataParcel&, DataParcel& arguments,
                                           ConditionList& conditions) {
  switch (subCode) {
    case UPORTS:
      return SetUsedPorts(static_cast<unsigned>(SuffixAt(arguments, 0)), true, true, true,
                          conditions);
    case DELAY_OFFSET: {
      const double value = NumberIn(arguments, 0);
      if (!(value >= -kMaxDelayOffset && value <= kMaxDelayOffset))
        return ReportCondition(conditions, "MEAS_SJITTER_VALUE_OUT_OF_RANGE",
                               Dstring("Delay offset"), -kMaxDelayOffset, kMaxDelayOffset);
      delayOffset_ = value;
      return 0;
    }
    case DEPTH: {
      const unsigned long value = SuffixAt(arguments, 0);
      if (value < kMinDepth || value > kMaxDepth)
        return ReportCondition(conditions, "MEAS_SJITTER_VALUE_OUT_OF_RANGE",
                               Dstring("Acquisition depth"), static_cast<unsigned long>(kMinDepth),
                               static_cast<unsigned long>(kMaxDepth));
      acquisitionDepth_ = LargestPowerOfTwo(static_cast<unsigned>(value));
      return 0;
    }
    case WINDOW: {
      const Dstring name = TextOf(arguments);
      if (!IsJitterWindow(name))
        return ReportCondition(conditions, "MEAS_SJITTER_ILLEGAL_FFT_WINDOW", name);
      fftWindow_ = name;
      return 0;
    }
    case RESTORE_MODE:
      restoreAnalyzerMode_ = static_cast<unsigned>(SuffixAt(arguments, 0));
      return 0;
    default:
      return 0;
  }
}

ExState SJitterMeasurement::QueryKindCommand(int subCode, DataParcel& suffixes,
                                             DataParcel& arguments, DataParcel& answer,
                                             ConditionList& conditions) {
  switch (subCode) {
    case UPORTS + 1: AnswerWord(answer, static_cast<unsigned>(UsedPortKind())); return 0;
    case DELAY_OFFSET + 1: AnswerNumber(answer, delayOffset_); return 0;
    case DEPTH + 1: AnswerWord(answer, acquisitionDepth_); return 0;
    case WINDOW + 1: answer.append(DataItem(fftWindow_)); return 0;
    case RESTORE_MODE + 1: AnswerWord(answer, restoreAnalyzerMode_); return 0;
    case WINDOW_LIST: answer.append(DataItem(Dstring(kJitterWindowList))); return 0;
    case RESOLUTION: {
      const ExState state =
          ReadBitPeriod(AnalyzerSystem(), DataPorts(), false, bitPeriod_, conditions);
      AnswerNumber(answer, bitPeriod_ > 0.0 ? 1.0 / (bitPeriod_ * acquisitionDepth_) : 0.0);
      return state;
    }
    default:
      if (subCode >= FETCH_TEXT && subCode <= FETCH_DOMINANT)
        return FetchSpectrum(subCode, suffixes, arguments, answer, conditions);
      return 0;
  }
}

ExState SJitterMeasurement::PrepareRun(bool& needsGenerator, ConditionList& conditions) {
  PortList& list = DataPorts();
  const Dstring& system = AnalyzerSystem();
  SetProgress(0.0f);
  list.SetAllProgress(0.0f);
  list.ResetTerms(false);
  syncPhase_ = true;
  firstStepPending_ = true;
  savedAnalyzerMode_.reset();  // restored only when this run's first step read it
  needsGenerator = false;  // the first step starts the generator itself
  ExState worst = ReadBitPeriod(system, list, false, bitPeriod_, conditions);
  if (IsLumiFirmwareProcess() != 0) {
    DataParcel suffixes = Suffixes(system, {1, 1}), arguments, answer;
    worst = std::max(worst, Access().PassThrough(ApplicationAccess::DataTermSweepDelay, system,
                                                 suffixes, arguments, answer, conditions));
    inputDelay_ = static_cast<float>(NumberIn(answer));
    const ExState reserved = Access().ReserveMeasurementType(kJitterKindCode, conditions);
    if (reserved >= 2) return reserved;
    worst = std::max(worst, Access().SetAnalyzerSync(system, 0, conditions));
  }
  if (worst >= 2) return worst;
  worst = std::max(worst, CheckInvolvedTerminals(list, conditions));
  if (worst >= 2) return worst;
  worst = std::max(worst, CheckPortFrequencies(system, list, 0, conditions));
  if (worst < 2) worst = std::max(worst, CheckSweepDelays(system, list, conditions));
  return worst;
}

double SJitterMeasurement::SweepDelay() const {
  if (IsLumiFirmwareProcess() != 0) return bitPeriod_ * delayOffset_ + inputDelay_;
  return delayOffset_;
}

ExState SJitterMeasurement::FirstStep(bool& done, ConditionList& conditions) {
  const Dstring& system = AnalyzerSystem();
  ExState state = SetSweepDelays(system, DataPorts(), SweepDelay(), conditions);
  DataParcel suffixes = Suffixes(system, {}), arguments, answer;
  const ExState queried = Access().PassThrough(ApplicationAccess::CaptureConfiguration, system,
                                               suffixes, arguments, answer, conditions);
  state = std::max(state, queried);
  // Without the mode read the run ends here, and the analyzer keeps the mode it has.
  if (queried < 2) savedAnalyzerMode_ = TextOf(answer);
  // The parallel tester answers the mode behind a leading mark (":CCAP", "\"CCAP\""); the
  // serial tester, always in compare capture, answers the bare name.
  const bool compareCapture =
      savedAnalyzerMode_.Mid(1, 4) == "CCAP" || savedAnalyzerMode_ == "CCAP";
  if (queried < 2 && !compareCapture) {
    if (restoreAnalyzerMode_ == 1)
      state = std::max(state, RunInTransaction(system, suffixes, arguments,
                                               kConfigureCompareCapture, conditions));
    else
      state = std::max(state, Refuse(conditions, "MEAS_SJITTER_WRONG_ANALYZER_MODE"));
  }
  if (state < 2 && IsLumiFirmwareProcess() == 0)
    state = std::max(state, StartSystems(false, false, conditions));
  if (state < 2) state = std::max(state, ReadSyncAlignment(system, DataPorts(), conditions));
  firstStepPending_ = false;
  if (state >= 2) done = true;
  return state;
}

bool SJitterMeasurement::WaitForCapture() {
  const double milliseconds =
      std::round(static_cast<double>(acquisitionDepth_) * 2.0 * bitPeriod_ * 1000.0);
  for (double waited = 0.0; waited < milliseconds; waited += kWaitSliceMs) {
    if (StopRequested()) return false;
    clock_->Sleep(std::min<double>(kWaitSliceMs, milliseconds - waited) / 1000.0);
  }
  return !StopRequested();
}

ExState SJitterMeasurement::RunStep(bool& done, ConditionList& conditions) {
  if (syncPhase_) {
    if (firstStepPending_) return FirstStep(done, conditions);
    const Dstring& system = AnalyzerSystem();
    bool running = true;
    ExState state = PollProgramState(system, running, conditions);
    if (state >= 2) done = true;
    if (state >= 2 || !running) return state;
    bool mayMeasure = true;
    state = std::max(state, PollSynchronisation(system, mayMeasure, conditions));
    if (state >= 2) done = true;
    if (state >= 2 || !mayMeasure) return state;
    syncPhase_ = false;
    DataPorts().MarkFirstStep();
    SetProgress(0.5f);
    if (!WaitForCapture()) return state;
    SetProgress(0.8f);
    StopSystems(false, false, conditions);
    SetProgress(1.0f);
  }
  return AnalyseNextTerminal(done, conditions);
}

ExState SJitterMeasurement::AnalyseNextTerminal(bool& done, ConditionList& conditions) {
  DataParcel suffixes = Suffixes(AnalyzerSystem(), {});
  int port = 0;
  int terminal = 0;
  if (!DataPorts().FindPortOfType(kJitterOutputPort, port, terminal, suffixes)) {
    done = true;
    return 0;
  }
  return AnalyseTerminal(static_cast<unsigned long>(port), static_cast<unsigned long>(terminal),
                         suffixes, done, conditions);
}

ExState SJitterMeasurement::ReadCapture(DataParcel& suffixes, unsigned n, float samples[],
                                        double& ber, ConditionList& conditions) {
  DataParcel arguments, answer;
  arguments.append(DataItem(static_cast<unsigned long>(n)));
  const ExState state = Access().PassThrough(ApplicationAccess::JitterMemoryData,
                                             AnalyzerSystem(), suffixes, arguments, answer,
                                             conditions);
  if (state >= 2) return state;
  const Dstring bytes = TextOf(answer);
  const unsigned long needed = n / 8;
  // A short answer would be read past its end.
  if (bytes.length() < needed)
    return ReportCondition(conditions, "MEAS_SJITTER_CAPTURE_TOO_SHORT", bytes.length(), needed);
  std::fill(samples, samples + n, -1.0f);
  unsigned long errors = 0;
  // The analyzer packs its memory with the first bit of a byte the most significant.
  for (unsigned long byte = 0; byte < needed; ++byte) {
    const unsigned value = static_cast<unsigned char>(bytes[byte]);
    for (unsigned bit = 0; bit < 8; ++bit) {
      if ((value & 0x80u >> bit) == 0) continue;
      samples[byte * 8 + bit] = 1.0f;
      ++errors;
    }
  }
  ber = static_cast<double>(errors) / n;
  return state;
}

void SJitterMeasurement::SynthesizeCapture(unsigned long port, unsigned long terminal,
                                           unsigned n, float samples[], double& ber) const {
  ber = 0.5 / static_cast<double>(terminal);
  const double omega = static_cast<double>(terminal) * bitPeriod_ * kRadiansPerMegahertzSecond;
  if (port == 1) {
    for (unsigned i = 0; i < n; ++i) samples[i] = static_cast<float>(std::sin(omega * i));
    return;
  }
  // A generator of this measurement's own: the noise grows with the port number.
  const unsigned base = seed_ ? *seed_ : static_cast<unsigned>(std::time(nullptr));
  std::mt19937 random(base + static_cast<unsigned>(port + terminal));
  const float spread = static_cast<float>(port) * 0.1f;
  for (unsigned i = 0; i < n; ++i) {
    const float noise = (static_cast<float>(random() >> 17) / 32767.0f - 0.5f) * spread;
    samples[i] = static_cast<float>(std::sin(omega * i)) + noise >= 0.0f ? 1.0f : -1.0f;
  }
}

ExState SJitterMeasurement::AnalyseTerminal(unsigned long port, unsigned long terminal,
                                            DataParcel& suffixes, bool& done,
                                            ConditionList& conditions) {
  PortList& list = DataPorts();
  DataParcel arguments, answer;
  ExState state = Access().PassThrough(ApplicationAccess::JitterMemoryLength, AnalyzerSystem(),
                                       suffixes, arguments, answer, conditions);
  if (state >= 2) return 2;
  const unsigned length = static_cast<unsigned>(SuffixAt(answer, 0));
  const bool synthetic = length == kSyntheticCapture;
  unsigned n = acquisitionDepth_;
  if (!synthetic && length < acquisitionDepth_) n = LargestPowerOfTwo(length);
  if (n < 2) return 2;  // nothing the transform can take
  const double resolution = 1.0 / (static_cast<double>(n) * bitPeriod_);

  std::unique_ptr<float[]> samples(new (std::nothrow) float[n]);
  if (!samples) {
    done = true;
    return 2;
  }
  double ber = 0.0;
  if (synthetic)
    SynthesizeCapture(port, terminal, n, samples.get(), ber);
  else
    state = std::max(state, ReadCapture(suffixes, n, samples.get(), ber, conditions));
  if (state >= 2) return state;
  const unsigned long p = port - 1;
  const unsigned long t = terminal - 1;
  list.SetProgress(p, t, 0.3f);
  if (ber == 0.0 || ber == 1.0) {
    // No errors, or nothing but errors: no spectrum.
    list.SetJitterBer(p, t, ber);
    list.SetSampleCount(p, t, 0);
    list.SetProgress(p, t, 1.0f);
    return state;
  }
  JitterSpectrum spectrum;
  state = std::max(state, AnalyseJitterSamples(samples.get(), n, fftWindow_, resolution, spectrum,
                                               [&] { list.SetProgress(p, t, 0.8f); }));
  if (state >= 2) {
    done = true;
    return state;
  }
  samples.reset();
  list.SetProgress(p, t, 1.0f);
  list.SetJitterSummary(p, t, spectrum.powerMin, spectrum.powerMax, spectrum.powerTotal);
  list.SetJitterBer(p, t, ber);
  list.SetFrequencyResolution(p, t, resolution);
  list.SetSamples(p, t, std::move(spectrum.power));
  list.SetDominantFrequencies(p, t, std::move(spectrum.frequencies), std::move(spectrum.powers));
  list.SetSampleCount(p, t, n / 2);
  return state;
}

// The saved configuration reads "ECO ZER", "ECAP 4096" or "CAPT" in quotes; the mode goes
// back with its parameter, so that the analyzer counts as it did before.
ExState SJitterMeasurement::RestoreAnalyzerMode(ConditionList& conditions) {
  const std::string saved(savedAnalyzerMode_.c_str(), savedAnalyzerMode_.length());
  const auto parameter = [&saved](std::size_t from) {
    const std::size_t end = saved.find_first_of("\" ", from);
    return from < saved.size() ? saved.substr(from, end == std::string::npos ? end : end - from)
                               : std::string();
  };
  // Empty when the first step never read it (a failed query, a stop before that step).
  const auto modeIs = [&saved](const std::string& mode) {
    return saved.size() > mode.size() && saved.compare(1, mode.size(), mode) == 0;
  };
  int step = 0;
  DataParcel arguments;
  if (modeIs("CAPT")) {
    step = kConfigureCapture;
  } else if (modeIs("ECO")) {
    step = kConfigureErrorCount;
    static const char* const kRateWords[] = {"ZER", "ONES", "FAIL"};
    const std::string word = parameter(5);
    for (unsigned long i = 0; i < 3; ++i)
      if (word == kRateWords[i]) arguments.append(DataItem(i));
  } else if (modeIs("ECAP")) {
    step = kConfigureErrorCapture;
    const std::string count = parameter(6);
    if (!count.empty() && count.size() <= 9 &&
        count.find_first_not_of("0123456789") == std::string::npos)
      arguments.append(DataItem(std::stoul(count)));
  }
  if (step == 0) return 0;
  DataParcel suffixes = Suffixes(AnalyzerSystem(), {});
  return RunInTransaction(AnalyzerSystem(), suffixes, arguments, step, conditions);
}

ExState SJitterMeasurement::FinishRun(int&, ConditionList& conditions) {
  const Dstring& system = AnalyzerSystem();
  SetProgress(1.0f);
  DataPorts().SetAllProgress(1.0f);
  SetPriorityOfCurrentThread(ThreadPriorityNormal);
  const bool serialTester = IsLumiFirmwareProcess() != 0;
  ExState worst = SetSweepDelays(system, DataPorts(), serialTester ? inputDelay_ : 0.0,
                                 conditions);
  if (serialTester) worst = std::max(worst, Access().SetAnalyzerSync(system, 2, conditions));
  if (worst < 2 && restoreAnalyzerMode_ == 1)
    worst = std::max(worst, RestoreAnalyzerMode(conditions));
  return std::max(worst, Access().ReleaseMeasurementType(kJitterKindCode, conditions));
}

ExState SJitterMeasurement::FetchSpectrum(int subCode, DataParcel& suffixes,
                                          DataParcel& arguments, DataParcel& answer,
                                          ConditionList& conditions) {
  PortList& list = DataPorts();
  const unsigned long port = SuffixAt(suffixes, 2);
  const unsigned long terminal = SuffixAt(suffixes, 3);
  const unsigned long p = port - 1;
  const unsigned long t = terminal - 1;
  if (!list.CheckPortAndTerm(p, t, conditions)) return 2;
  if (list.GetSampleCount(p, t) == 0)
    return ReportCondition(conditions, "MEAS_SJITTER_NO_DATA_AVAILABLE", port, terminal);
  using Result = PortList::JitterResult;
  const auto number = [&](Result which) {
    AnswerNumber(answer, list.GetJitterResult(p, t, which));
    return ExState(0);
  };
  switch (subCode) {
    case FETCH_TEXT:
    case FETCH_BLOCK:
      return list.FetchSamples(p, t, SuffixAt(arguments, 0), SuffixAt(arguments, 1), answer,
                               conditions, subCode);
    case FETCH_RESOLUTION: return number(Result::kFrequencyResolution);
    case FETCH_POWER: {
      double snapped = 0.0, second = 0.0;
      list.SnapFrequency(p, t, NumberIn(arguments, 0), snapped, second);
      AnswerNumber(answer, snapped);
      AnswerNumber(answer, second);
      return 0;
    }
    case FETCH_MINIMUM: return number(Result::kPowerMin);
    case FETCH_MAXIMUM: return number(Result::kPowerMax);
    case FETCH_BER: return number(Result::kJitterBer);
    case FETCH_TOTAL: return number(Result::kPowerTotal);
    case FETCH_DOMINANT: {
      const unsigned long count = SuffixAt(arguments, 0);
      if (count > kMaxDominant)
        return ReportCondition(conditions, "MEAS_SJITTER_VALUE_OUT_OF_RANGE",
                               Dstring("Nr. of dominant frequencies"), 1ul,
                               static_cast<unsigned long>(kMaxDominant));
      list.FetchDominantFrequencies(p, t, static_cast<unsigned>(count), answer);
      return 0;
    }
    default:
      return 0;
  }
}

Measurement* CreateSJitterMeasurement(int client, MeasurementManager& manager,
                                      const Dstring& analyzerSystem,
                                      const Dstring& generatorSystem,
                                      const Dstring& delayedSystem, float delay) {
  return new SJitterMeasurement(client, manager, analyzerSystem, generatorSystem, delayedSystem,
                                delay, SteadyRunClock());
}
