// sjitterrun_test.cpp - spectral jitter runs against a scripted analyzer and a test clock
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <optional>
#include <cstdlib>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "conditiontokens.h"
#include "oneitemparcel.h"
#include "measurements/manager/dralvexapplicationaccess.h"
#include "measurements/ports/measwalk.h"
#include "parser/parserclass.h"
#include "measurements/ports/portlist.h"
#include "rigmodel/measurementmanager.h"
#include "../../scriptedapplication.h"
#include "measurements/sjitter/sjittermeasurement.h"

namespace {

using Strings = std::vector<std::string>;
using D = DralvexApplicationAccess;
using Sjitter = SJitterMeasurement;
constexpr int kJitterClient = 6;
constexpr unsigned long kScripted = ~0ul;

// Sleeps only count; after `stopAfter` slices the measurement is asked to stop, as ABORt does.
class SliceClock final : public RunClock {
public:
  SliceClock(double& slept, int stopAfter, Measurement*& measurement, bool& stopped)
      : slept_(slept), stopAfter_(stopAfter), measurement_(measurement), stopped_(stopped) {}
  double Now() override { return slept_; }
  void Sleep(double seconds) override {
    slept_ += seconds;
    if (++slices_ != stopAfter_ || measurement_ == nullptr) return;
    measurement_->StopAndWait();
    stopped_ = true;
  }

private:
  double& slept_;
  const int stopAfter_;
  int slices_ = 0;
  Measurement*& measurement_;
  bool& stopped_;
};

// A spectral jitter measurement on the scripted analyzer SCR: a bit period of 10 ns, the
// analyzer in error counting (ECO), output port "RX" with terminal 1 on 0103001 involved.
class SJitterRunTest : public ::testing::Test {
protected:
  SJitterRunTest() : manager(&parser), scr(&parser, "SCR", ParallelRunTexts()) {
    scr.Answer(Query(D::DataPortCount), 0);
    scr.AnswerParcel(Query(D::SystemPeriod), One(DataItem(1e-8)));
    scr.Answer(Query(D::DataPortMux), 1);
    scr.Answer(Query(D::GeneratorState), 3);
    scr.Answer(Query(D::SyncAvailable), 0);
    scr.Answer(Query(D::DataTermSweepAvailable), 1);
    scr.Answer(Query(D::DataTermSweepDelay), 0);
    scr.AnswerParcel(Query(D::CaptureConfiguration), One(DataItem(Dstring(":ECO ALL"))));
  }
  ~SJitterRunTest() override { ParserClass::ThreadIsTerminating(); }

  int Query(ApplicationAccess::Query query) { return scr.OpCodeOf(D::QueryText(query)); }
  int SetOp(D::SetCommand command) { return scr.OpCodeOf(D::SetText(command)); }

  void Make(int stopAfter = 0, std::optional<unsigned> seed = 1) {
    jitter = std::make_unique<Sjitter>(kJitterClient, manager, "SCR", "SCR", "SCR", 0.0f,
                                 std::make_unique<SliceClock>(slept, stopAfter, stoppable, stopped),
                                 seed);
    ASSERT_EQ(jitter->Initialize(conditions), 0) << testing::PrintToString(Tokens(conditions));
    int size = 0;
    jitter->DataPorts().AddPort("DATA", "RX", "OUTPUT_PORT", 0, 1, 100, size);
    jitter->DataPorts().AddPort("DATA", "RX2", "OUTPUT_PORT", 0, 2, 200, size);
    jitter->DataPorts().AddTerm(1, 1, "T1", 101, 1, "0103001");
    jitter->DataPorts().AddTerm(2, 1, "T1", 201, 0, "0103002");
  }
  void Set(int sub, const DataItem& value) {
    DataParcel suffixes, arguments = One(value);
    ASSERT_EQ(jitter->SetKindCommand(sub, suffixes, arguments, conditions), 0) << sub;
  }
  // PrepareRun, then steps until done or stopped, then FinishRun: the run's worst state.
  ExState Run() {
    bool needsGenerator = true;
    ExState state = jitter->PrepareRun(needsGenerator, conditions);
    EXPECT_FALSE(needsGenerator) << "the run starts the generator itself";
    bool done = false;
    for (int step = 0; step < 100 && state < 2 && !done && !stopped; ++step)
      state = std::max(state, jitter->RunStep(done, conditions));
    int verdict = 2;
    state = std::max(state, jitter->FinishRun(verdict, conditions));
    return state;
  }
  // A kind query of port p, terminal t: its answer items as text, or "refused:" and tokens.
  std::string Fetch(int sub, unsigned long port, unsigned long terminal,
                    std::initializer_list<DataItem> arguments = {}) {
    DataParcel suffixes = Suffixes("SCR", {1, port, terminal}), args, answer;
    for (const DataItem& item : arguments) args.append(item);
    ConditionList fetched;
    if (jitter->QueryKindCommand(sub, suffixes, args, answer, fetched) >= 2) {
      std::string refusal = "refused:";
      for (const std::string& token : Tokens(fetched)) refusal += " " + token;
      return refusal;
    }
    std::string text;
    for (unsigned long i = 0; i < answer.length(); ++i) {
      DataParcel item = One(answer[i]);
      text += (i ? ";" : "") + (answer[i].ValueType() == DIstringT
                                    ? std::string(TextOf(item).c_str())
                                    : std::to_string(NumberIn(item)));
    }
    return text;
  }
  // The capture the analyzer answers: its length and its bytes.
  void Capture(unsigned long length, const std::string& bytes) {
    scr.Answer(Query(D::JitterMemoryLength), length);
    Dstring data;
    data.setbin(bytes.data(), bytes.size());
    scr.AnswerParcel(Query(D::JitterMemoryData), One(DataItem(data)));
  }
  Strings SetsOf(D::SetCommand command) {
    Strings sets;
    const std::string prefix = "Set " + std::to_string(SetOp(command)) + " ";
    for (const std::string& call : scr.TakeCalls())
      if (call.rfind(prefix, 0) == 0) sets.push_back(call);
    return sets;
  }

  ParserClass parser;
  MeasurementManager manager;
  ScriptedApplication scr;
  double slept = 0.0;
  bool stopped = false;
  Measurement* stoppable = nullptr;
  std::unique_ptr<Sjitter> jitter;
  ConditionList conditions;
};

TEST_F(SJitterRunTest, TheCaptureWaitIsTwiceTheDepthInBitsAndEndsOnAStopRequest) {
  Make();
  Set(Sjitter::DEPTH, DataItem(33554432ul));
  Capture(1024, std::string(128, '\x01'));
  EXPECT_EQ(Run(), 0) << testing::PrintToString(Tokens(conditions));
  EXPECT_NEAR(slept, 0.671, 1e-9) << "2^25 x 2 x 10 ns, in whole milliseconds";

  slept = 0.0;
  Make(3);
  stoppable = jitter.get();
  Set(Sjitter::DEPTH, DataItem(33554432ul));
  EXPECT_EQ(Run(), 0);
  EXPECT_NEAR(slept, 0.03, 1e-9) << "three slices, then the stop request ended the wait";
  EXPECT_EQ(Fetch(Sjitter::FETCH_BER, 1, 1), "refused: MEAS_SJITTER_NO_DATA_AVAILABLE");
}

TEST_F(SJitterRunTest, ACaptureShorterThanAskedIsRefused) {
  Make();
  Capture(131072, std::string(100, '\x01'));
  EXPECT_EQ(Run(), 2);
  EXPECT_EQ(Tokens(conditions), Strings{"MEAS_SJITTER_CAPTURE_TOO_SHORT"});
}

TEST_F(SJitterRunTest, CapturesWithoutErrorsOrWithOnlyErrorsHaveNoSpectrum) {
  for (char byte : {'\x00', '\xFF'}) {
    Make();
    Capture(131072, std::string(16384, byte));
    EXPECT_EQ(Run(), 0) << testing::PrintToString(Tokens(conditions));
    EXPECT_EQ(Fetch(Sjitter::FETCH_RESOLUTION, 1, 1), "refused: MEAS_SJITTER_NO_DATA_AVAILABLE");
    EXPECT_EQ(Fetch(Sjitter::FETCH_BER, 1, 1), "refused: MEAS_SJITTER_NO_DATA_AVAILABLE");
  }
}

TEST_F(SJitterRunTest, AShortCaptureIsAnalysedOverTheLargestPowerOfTwoItHolds) {
  Make();
  // Every other bit in error over 1000 captured bits: N = 512, half of them errors.
  Capture(1000, std::string(125, '\x55'));
  EXPECT_EQ(Run(), 0) << testing::PrintToString(Tokens(conditions));
  EXPECT_EQ(Fetch(Sjitter::FETCH_BER, 1, 1), std::to_string(0.5));
  EXPECT_EQ(Fetch(Sjitter::FETCH_RESOLUTION, 1, 1), std::to_string(1.0 / (512 * 1e-8)));
  DataParcel suffixes = Suffixes("SCR", {1, 1, 1}), answer;
  ASSERT_EQ(jitter->QueryDataAvailable(false, suffixes, answer, conditions), 0);
  EXPECT_EQ(NumberIn(answer), 256.0) << "the bins below N/2";
  EXPECT_EQ(Fetch(Sjitter::FETCH_TEXT, 1, 1, {DataItem(255ul), DataItem(2ul)}),
            "refused: MEAS_SJITTER_NOT_ENOUGH_DATA");
  // 2^32 - 1 + 2 wraps to 1 in 32 bits; the check counts in 64.
  EXPECT_EQ(Fetch(Sjitter::FETCH_TEXT, 1, 1, {DataItem(4294967295ul), DataItem(2ul)}),
            "refused: MEAS_SJITTER_NOT_ENOUGH_DATA");
  EXPECT_EQ(Fetch(Sjitter::FETCH_DOMINANT, 1, 1, {DataItem(65ul)}),
            "refused: MEAS_SJITTER_VALUE_OUT_OF_RANGE");
  EXPECT_EQ(Fetch(Sjitter::FETCH_POWER, 1, 1, {DataItem(1.0)}),
            std::to_string(1.0 / (512 * 1e-8)) + ";" + std::to_string(13.0));
}

// The analyzer packs the first bit of a byte as its most significant. A square wave of 32 bits
// started 4 bits early (bytes FF F0 00 0F) has its fundamental about nine times its third
// harmonic; read the other way round within the bytes, the third harmonic would dominate.
TEST_F(SJitterRunTest, TheCaptureIsReadMostSignificantBitFirst) {
  Make();
  std::string bytes;
  for (int period = 0; period < 16; ++period) bytes += std::string("\xFF\xF0\x00\x0F", 4);
  Capture(512, bytes);
  ASSERT_EQ(Run(), 0) << testing::PrintToString(Tokens(conditions));
  // Bin k of the spectrum lies at k times the resolution: the fundamental in bin 16.
  const auto power = [&](unsigned long bin) {
    return std::atof(Fetch(Sjitter::FETCH_TEXT, 1, 1, {DataItem(bin), DataItem(1ul)}).c_str());
  };
  const double fundamental = power(16);
  const double third = power(48);
  EXPECT_GT(fundamental, 5 * third) << fundamental << " against " << third;
}

TEST_F(SJitterRunTest, TheAnalyzerGoesToCompareCaptureAndBackToItsMode) {
  Make();
  Capture(0xFFFFFFFFul, "");
  scr.TakeCalls();
  EXPECT_EQ(Run(), 0);
  const Strings calls = scr.TakeCalls();
  const auto set = [&](D::SetCommand command) {
    return std::count(calls.begin(), calls.end(),
                      "Set " + std::to_string(SetOp(command)) + " [SCR]");
  };
  EXPECT_EQ(set(D::CCapture), 1);
  EXPECT_EQ(set(D::ECount), 1) << "the saved mode ECO back at the end";

  Make();
  Set(Sjitter::RESTORE_MODE, DataItem(0ul));
  EXPECT_EQ(Run(), 2);
  EXPECT_EQ(Tokens(conditions), Strings{"MEAS_SJITTER_WRONG_ANALYZER_MODE"});
}

// An analyzer already in compare capture runs with AMODe DISable, in the parallel tester's
// marked answer and in the serial tester's bare one, and no mode is switched.
TEST_F(SJitterRunTest, AnAnalyzerInCompareCaptureRunsWithoutTheModeRestore) {
  for (const char* mode : {":CCAP", "\"CCAP\"", "CCAP"}) {
    scr.AnswerParcel(Query(D::CaptureConfiguration), One(DataItem(Dstring(mode))));
    Make();
    Set(Sjitter::RESTORE_MODE, DataItem(0ul));
    Capture(0xFFFFFFFFul, "");
    conditions.remove();
    scr.TakeCalls();
    EXPECT_EQ(Run(), 0) << mode << testing::PrintToString(Tokens(conditions));
    EXPECT_EQ(SetsOf(D::CCapture), Strings{}) << mode;
  }
}

// The mode goes back with its parameter: the error counting of zeros counts zeros again.
TEST_F(SJitterRunTest, TheAnalyzerModeGoesBackWithItsParameter) {
  const struct {
    const char* saved;
    D::SetCommand restore;
    const char* arguments;
  } cases[] = {
      {"\"ECO ZER\"", D::ECount, " [0]"},
      {"\"ECO ONES\"", D::ECount, " [1]"},
      {"\"ECO FAIL\"", D::ECount, " [2]"},
      {"\"ECAP 4096\"", D::ECapture, " [4096]"},
      {"\"CAPT\"", D::Capture, ""},
  };
  for (const auto& c : cases) {
    scr.AnswerParcel(Query(D::CaptureConfiguration), One(DataItem(Dstring(c.saved))));
    Make();
    Capture(0xFFFFFFFFul, "");
    scr.TakeCalls();
    EXPECT_EQ(Run(), 0) << c.saved;
    const std::string restore = "Set " + std::to_string(SetOp(c.restore)) + " [SCR]";
    EXPECT_EQ(SetsOf(c.restore), Strings{restore + c.arguments}) << c.saved;
  }
}

// Without a mode read at the first step (the query failed, or the run was stopped before that
// step) the run ends with its own state and no mode is restored.
TEST_F(SJitterRunTest, ARunWithoutASavedModeRestoresNoMode) {
  const struct {
    const char* what;
    int queryState;
    bool stepped;
    ExState ends;
  } cases[] = {
      {"failed capture query", 2, true, 2},
      {"stopped before the first step", 0, false, 0},
  };
  for (const auto& c : cases) {
    // A mode of an earlier run is not this run's to restore.
    Make();
    Capture(0xFFFFFFFFul, "");
    ASSERT_EQ(Run(), 0) << c.what;
    scr.Script(Query(D::CaptureConfiguration), c.queryState);
    scr.TakeCalls();
    conditions.remove();
    bool needsGenerator = true;
    ExState state = jitter->PrepareRun(needsGenerator, conditions);
    bool done = false;
    if (c.stepped) state = std::max(state, jitter->RunStep(done, conditions));
    int verdict = 2;
    EXPECT_NO_THROW(state = std::max(state, jitter->FinishRun(verdict, conditions))) << c.what;
    EXPECT_EQ(state, c.ends) << c.what;
    const Strings calls = scr.TakeCalls();
    for (D::SetCommand mode : {D::CCapture, D::Capture, D::ECount, D::ECapture}) {
      const std::string set = "Set " + std::to_string(SetOp(mode)) + " ";
      EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                              [&set](const std::string& call) { return call.rfind(set, 0) == 0; }),
                0)
          << c.what << ": the analyzer keeps its mode";
    }
    scr.Script(Query(D::CaptureConfiguration), 0);
  }
}

// An empty or one-character mode is no mode to restore.
TEST_F(SJitterRunTest, AShortSavedModeIsNoModeToRestore) {
  for (const char* saved : {"", "\""}) {
    scr.AnswerParcel(Query(D::CaptureConfiguration), One(DataItem(Dstring(saved))));
    Make();
    Capture(0xFFFFFFFFul, "");
    scr.TakeCalls();
    ExState state = 2;
    EXPECT_NO_THROW(state = Run()) << "[" << saved << "]";
    EXPECT_EQ(state, 0) << "[" << saved << "]";
    EXPECT_EQ(SetsOf(D::ECount), Strings{}) << "[" << saved << "]";
  }
}

// A failing poll or capture query ends the run with its state: no capture wait after a failed
// poll, no spectrum for the terminal, and the analyzer still gets its mode back at the end.
TEST_F(SJitterRunTest, AFailedPollOrCaptureQueryEndsTheRun) {
  const struct {
    const char* what;
    ApplicationAccess::Query query;
    unsigned long answer;  // the state code answered, or kScripted: the query refused
    bool waited;
    const char* token;
  } cases[] = {
      {"program state refused", ApplicationAccess::GeneratorState, kScripted, false, nullptr},
      {"sequence finished", ApplicationAccess::GeneratorState, 5, false,
       "MEAS_FW_SEQUENCE_FINSHED"},
      {"sequence aborted", ApplicationAccess::GeneratorState, 6, false, "MEAS_FW_SEQUENCE_ABORTED"},
      {"synchronisation refused", ApplicationAccess::SyncAvailable, kScripted, false, nullptr},
      {"capture length refused", ApplicationAccess::JitterMemoryLength, kScripted, true, nullptr},
      {"capture data refused", ApplicationAccess::JitterMemoryData, kScripted, true, nullptr},
  };
  for (const auto& c : cases) {
    Make();
    Capture(1000, std::string(125, '\x55'));
    slept = 0.0;
    conditions.remove();
    if (c.answer == kScripted)
      scr.Script(Query(c.query), 2);
    else
      scr.Answer(Query(c.query), c.answer);
    scr.TakeCalls();
    EXPECT_EQ(Run(), 2) << c.what;
    if (c.token != nullptr) {
      EXPECT_EQ(Tokens(conditions), Strings{c.token}) << c.what;
    }
    EXPECT_EQ(slept > 0.0, c.waited) << c.what;
    EXPECT_EQ(Fetch(Sjitter::FETCH_BER, 1, 1), "refused: MEAS_SJITTER_NO_DATA_AVAILABLE")
        << c.what;
    EXPECT_EQ(SetsOf(D::ECount).size(), 1u) << c.what << ": the saved mode goes back";
    scr.Script(Query(c.query), 0);
    scr.Answer(Query(ApplicationAccess::GeneratorState), 3);
  }
}

// Fetches check the port and terminal suffixes first, then whether the terminal has a result.
TEST_F(SJitterRunTest, FetchesOfABadSuffixOrAnUnanalysedTerminalAreRefused) {
  Make();
  for (const auto& [port, terminal, token] :
       std::vector<std::tuple<unsigned long, unsigned long, const char*>>{
           {0, 1, "KESS_SCHEME_INVALID_PORT_SUFFIX"},
           {3, 1, "KESS_SCHEME_INVALID_PORT_SUFFIX"},
           {1, 2, "KESS_SCHEME_INVALID_TERM_SUFFIX"},
           {2, 1, "MEAS_SJITTER_NO_DATA_AVAILABLE"}}) {
    for (int sub = Sjitter::FETCH_TEXT; sub <= Sjitter::FETCH_DOMINANT; ++sub)
      EXPECT_EQ(Fetch(sub, port, terminal, {DataItem(1ul), DataItem(1ul)}),
                std::string("refused: ") + token)
          << port << " " << terminal << " sub " << sub;
  }
  DataParcel suffixes = Suffixes("SCR", {1, 1, 2}), answer;
  EXPECT_EQ(jitter->QueryDataAvailable(false, suffixes, answer, conditions), 2);
  EXPECT_EQ(Tokens(conditions), Strings{"KESS_SCHEME_INVALID_TERM_SUFFIX"});
}

TEST_F(SJitterRunTest, TheSyntheticCaptureHasItsOwnSeededGenerator) {
  // Port 2's synthetic capture is noisy: the same seed gives the same spectrum, and the
  // process-wide C generator is left alone.
  const auto spectrum = [this](unsigned seed) {
    Make(0, seed);
    jitter->DataPorts().SetTermInvolved(1, 1, 0, conditions);
    jitter->DataPorts().SetTermInvolved(2, 1, 1, conditions);
    Capture(0xFFFFFFFFul, "");
    EXPECT_EQ(Run(), 0) << testing::PrintToString(Tokens(conditions));
    return Fetch(Sjitter::FETCH_TEXT, 2, 1, {DataItem(0ul), DataItem(65536ul)});
  };
  std::srand(7);
  const int first = std::rand();
  std::srand(7);
  const std::string a = spectrum(11);
  EXPECT_EQ(std::rand(), first);
  EXPECT_EQ(spectrum(11), a);
  EXPECT_NE(spectrum(12), a);
  EXPECT_EQ(Fetch(Sjitter::FETCH_BER, 2, 1), std::to_string(0.5));
}

}  // namespace
