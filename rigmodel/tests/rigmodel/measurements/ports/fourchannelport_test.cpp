// fourchannelport_test.cpp - the demultiplexer's four-channel port against scripted answers
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "../../measmodelfixture.h"
#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "conditiontokens.h"
#include "measurements/ports/fourchannelport.h"
#include "measurements/ports/portlist.h"

namespace {

using Strings = std::vector<std::string>;

// The analyzer's answers by command text (state 0 unless scripted), the commands it was sent,
// and counters that grow by the next scripted increments at every read (compared bits, errors).
template <class Port>
class Scripted : public Port {
public:
  using Port::Port;

  std::map<std::string, std::pair<ExState, std::string>> answers;
  Strings sent;
  std::deque<std::pair<double, double>> increments;
  std::pair<double, double> usual{1000.0, 0.0};
  // Module answers of the counter fetch; unset modules answer the running counters once at
  // module 2 and nothing elsewhere.
  std::map<unsigned long, std::vector<double>> moduleAnswers;
  double compared = 0.0, errors = 0.0;

protected:
  ExState Ask(Measurement&, const Dstring& command, Dstring& answer, ConditionList&) override {
    const auto found = answers.find(command.c_str());
    if (found == answers.end()) return 0;
    answer = found->second.second.c_str();
    return found->second.first;
  }
  ExState Send(Measurement&, const Dstring& command, ConditionList&) override {
    sent.emplace_back(command.c_str());
    return 0;
  }
  ExState FetchModuleCounts(Measurement&, unsigned long module, DataParcel& answer,
                            ConditionList&) override {
    std::vector<double> values;
    if (!moduleAnswers.empty()) {
      values = moduleAnswers[module];
    } else if (module == 2) {
      const auto step = increments.empty() ? usual : increments.front();
      if (!increments.empty()) increments.pop_front();
      compared += step.first;
      errors += step.second;
      values = {0.0, compared, errors, 0.0, 0.0};
    }
    for (double v : values) answer.append(DataItem(v));
    return 0;
  }
  void Pause() override {}
};

using ScriptedPort = Scripted<MeasPort4xG>;

DataParcel BlockParcel(const std::vector<double>& items) {
  DataParcel block;
  for (double item : items) block.append(DataItem(item));
  return block;
}

class FourChannelPortTest : public MeasModelTest {
protected:
  void SetUp() override {
    MeasModelTest::SetUp();
    ASSERT_EQ(CreateMeasurement(), 2);
    Fit(port);
  }

  template <class Port>
  void Fit(Port& p) {
    p.AddTerm(1, 101, "T1", 0, "0101001");
    p.answers["CONF:CGR1:MOD?"] = {0, "3"};
    p.answers["sgen:glob:per?"] = {0, "1E-9"};
    for (unsigned t = 1; t <= 16; ++t)
      p.answers["SGEN:PDAT1:TERM" + std::to_string(t) + ":INP:SYNC?"] = {0, "SUCC"};
  }

  // Runs the kind until the terminal is finished (at most `calls` steps); the points'
  // values from `first` on, one text each.
  Strings Sweep(int kind, const DataParcel& block, unsigned first, int calls = 60) {
    Measurement& m = *Script().last;
    ConditionList conditions;
    EXPECT_EQ(port.PrepareRun(m, conditions), 0);
    port.parameters = block;
    port.firstStep = true;
    Strings points;
    DataParcel in, aux;
    for (int call = 0; call < calls && !port.AllTermsFinished(); ++call) {
      DataParcel out;
      EXPECT_EQ(port.RunStep(m, kind, in, aux, out, conditions), 0);
      if (out.length() <= first) continue;
      std::string point = out[1].i() != 0 ? "end " : "";
      for (unsigned long i = first; i < out.length(); ++i) {
        double value = 0.0;
        long mark = 0;
        if (out[i].GetValue(value) != 0 && out[i].GetValue(mark) == 0)
          value = static_cast<double>(mark);
        char text[32];
        std::snprintf(text, sizeof text, "%g", value);
        point += (i == first ? "" : " ") + std::string(text);
      }
      points.push_back(point);
    }
    EXPECT_EQ(Tokens(conditions), Strings{});
    return points;
  }

  ScriptedPort port{"DATA", "DMUX", "OUTPUT_PORT", 0, 1, 100};
};

// Items of a sweep block: 1 options, 2 compared bits, 4 errors, 5 delay step, 6 to 8 the
// threshold range and step.
DataParcel SweepBlock(double delayStep, double low = 0.0, double high = 0.0, double step = 0.0) {
  return BlockParcel({0, 0, 100, 0, 100, delayStep, low, high, step});
}

TEST_F(FourChannelPortTest, OutputTimingWidensItsStepWhileTheRatioHolds) {
  // Points: delay in seconds (period 1 ns), the four counts, the point's mark; "end" when
  // out[1] marks the terminal finished.
  const Strings points = Sweep(0, SweepBlock(0.0625), 2);
  const Strings expected = {"-7.5e-10 1000 0 0 0 1", "-6.25e-10 1000 0 0 0 1",
                            "-3.75e-10 1000 0 0 0 1", "-1.25e-10 1000 0 0 0 1",
                            "1.25e-10 1000 0 0 0 1",  "3.75e-10 1000 0 0 0 1",
                            "6.25e-10 1000 0 0 0 1",  "end 7.5e-10 1000 0 0 0 1"};
  EXPECT_EQ(points, expected);
  EXPECT_TRUE(port.AllTermsFinished());
  EXPECT_EQ(port.sent.front(), "CGR1:MOD3:CONN1:INP:DEL:SWE -0.75");
  EXPECT_EQ(port.sent.back(), "CGR1:MOD3:CONN1:INP:DEL:SWE 0.75");
}

TEST_F(FourChannelPortTest, AChangedRatioDropsThePointAndHalvesTheStep) {
  // Reads: 1 baseline, 2 the point at -0.75 (no errors), 3 baseline, 4 errors at -0.625
  // with the step doubled: dropped; the sweep goes on one step past -0.75.
  port.increments = {{1000, 0}, {1000, 0}, {1000, 0}, {1000, 500}, {1000, 0}, {1000, 500}};
  const Strings points = Sweep(0, SweepBlock(0.0625), 2, 7);
  EXPECT_EQ(points, (Strings{"-7.5e-10 1000 0 0 0 1", "-6.875e-10 1000 500 0 0 1"}));
  const Strings delays(port.sent.begin(), port.sent.end());
  EXPECT_EQ(delays, (Strings{"CGR1:MOD3:CONN1:INP:DEL:SWE -0.75",
                             "CGR1:MOD3:CONN1:INP:DEL:SWE -0.625",
                             "CGR1:MOD3:CONN1:INP:DEL:SWE -0.6875"}));
}

TEST_F(FourChannelPortTest, AFirstPointWithErrorsKeepsTheStep) {
  port.increments = {{1000, 0}, {1000, 300}};
  const Strings points = Sweep(0, SweepBlock(0.0625), 2, 6);
  EXPECT_EQ(points, (Strings{"-7.5e-10 1000 300 0 0 1", "-6.875e-10 1000 0 0 0 1"}));
}

TEST_F(FourChannelPortTest, OutputLevelClampsItsLastThreshold) {
  const Strings points = Sweep(4, SweepBlock(0.0, 0.0, 0.25, 0.1), 2);
  EXPECT_EQ(points, (Strings{"0 1000 0 0 0 1", "0.1 1000 0 0 0 1", "0.2 1000 0 0 0 1",
                             "end 0.25 1000 0 0 0 1"}));
}

TEST_F(FourChannelPortTest, EyeSweepsTheDelaysAtEachThreshold) {
  const Strings points = Sweep(1, SweepBlock(0.75, 0.1, 0.2, 0.1), 2, 40);
  EXPECT_EQ(points, (Strings{"-7.5e-10 0.1 1000 0 0 0 1", "0 0.1 1000 0 0 0 1",
                             "7.5e-10 0.1 1000 0 0 0 1", "-7.5e-10 0.2 1000 0 0 0 1",
                             "0 0.2 1000 0 0 0 1", "end 7.5e-10 0.2 1000 0 0 0 1"}));
}

// The mask points start at item 11, after the delay window, one measured pair per mask point.
TEST_F(FourChannelPortTest, FastEyeMaskMeasuresEachMaskPointOnce) {
  const DataParcel block =
      BlockParcel({0, 0, 100, 0, 100, 0, 0, 0, 0, -0.75, 0.75, 0.1, 0.2, -0.1, 0.3});
  const Strings points = Sweep(2, block, 2, 2);
  EXPECT_EQ(points, (Strings{"0.1 0.2 1000 0 0 0 1", "end -0.1 0.3 1000 0 0 0 1"}));
  EXPECT_EQ(port.sent, (Strings{"CGR1:MOD3:CONN1:INP:THR 0.2", "CGR1:MOD3:CONN1:INP:DEL:SWE 0.1",
                                "CGR1:MOD3:CONN1:INP:THR 0.3",
                                "CGR1:MOD3:CONN1:INP:DEL:SWE -0.1"}));
  DataParcel in, aux, out;
  ConditionList conditions;
  EXPECT_EQ(port.RunStep(*Script().last, 2, in, aux, out, conditions), 0);
  EXPECT_EQ(out.length(), 0u);  // no pair left
}

// Bit error ratio (kind 3): every call answers the sums as they stand; the run's first call
// clears the terminal's last counts.
TEST_F(FourChannelPortTest, ErrorCountRunsAnswerTheSums) {
  const double seen[4] = {5, 5, 5, 5};
  port.SetLastCounts("0101001", seen);
  port.firstStep = true;
  port.increments = {{1000, 3}, {500, 1}};
  Measurement& m = *Script().last;
  DataParcel in, aux, out;
  ConditionList conditions;
  double counts[4] = {};
  EXPECT_EQ(port.RunStep(m, 3, in, aux, out, conditions), 0);
  port.GetLastCounts("0101001", counts);
  EXPECT_EQ(counts[0], 0.0);
  ASSERT_EQ(out.length(), 5u);
  EXPECT_STREQ(out[0].s().c_str(), "0101001");
  EXPECT_EQ(out[1].d() * 10 + out[2].d(), 10003.0);
  port.SetLastCounts("0101001", seen);
  EXPECT_EQ(port.RunStep(m, 3, in, aux, out, conditions), 0);
  port.GetLastCounts("0101001", counts);
  EXPECT_EQ(counts[0], 5.0) << "only the run's first call clears them";
  EXPECT_EQ(out[1].d() * 10 + out[2].d(), 15004.0);
  EXPECT_FALSE(port.AllTermsFinished());
}

TEST_F(FourChannelPortTest, CheckSyncNamesTheTerminalsOutOfSync) {
  port.answers["SGEN:PDAT1:TERM3:INP:SYNC?"] = {0, "FAIL"};
  port.answers["SGEN:PDAT1:TERM7:INP:SYNC?"] = {2, "SUCC"};
  ConditionList conditions;
  EXPECT_EQ(port.CheckSync(*Script().last, conditions), 2);
  ASSERT_EQ(Tokens(conditions), Strings{"MEAS_NO_MEAS_BITS"});
  EXPECT_NE(std::string(conditions[0].message.c_str()).find("<P1T3><P1T7>"), std::string::npos)
      << conditions[0].message.c_str();
  // A sweep that finds them ends at once, finished.
  DataParcel in, aux, out;
  port.parameters = SweepBlock(0.0625);
  port.firstStep = true;
  EXPECT_EQ(port.RunStep(*Script().last, 4, in, aux, out, conditions), 2);
  EXPECT_EQ(out[1].i(), 1);
  EXPECT_TRUE(port.AllTermsFinished());
}

TEST_F(FourChannelPortTest, ErrorCountsAddWholeGroupsOfFive) {
  port.moduleAnswers = {{2, {9, 1, 2, 3, 4, 9, 10, 20, 30, 40}}, {3, {9, 1, 1, 1}},
                        {9, {0, 100, 0, 0, 0, 7}}};
  double c1 = -1, c2 = -1, c4 = -1, c3 = -1;
  ConditionList conditions;
  EXPECT_EQ(port.ReadErrorCounts(*Script().last, c1, c2, c4, c3, conditions), 0);
  EXPECT_EQ(c1, 111.0);
  EXPECT_EQ(c2, 22.0);
  EXPECT_EQ(c3, 33.0);
  EXPECT_EQ(c4, 44.0);
}

TEST_F(FourChannelPortTest, TheEdgeSearchStopsAtErrorsOrFiveVoltsAway) {
  ConditionList conditions;
  double low = 0, high = 0;
  // Never an error: each walk ends 5 V from its start.
  EXPECT_EQ(port.FindThresholdEdges(*Script().last, 0.5, low, high, conditions), 0);
  EXPECT_NEAR(low, -4.5, 0.0011);
  EXPECT_NEAR(high, 5.5, 0.0011);
  EXPECT_GE(low, -4.5 - 1e-9);
  // Errors from the third step down and the second step up.
  port.sent.clear();
  port.increments = {{1000, 0}, {1000, 0}, {1000, 0}, {1000, 0}, {1000, 0}, {1000, 5},
                     {1000, 0}, {1000, 0}, {1000, 0}, {1000, 5}};
  EXPECT_EQ(port.FindThresholdEdges(*Script().last, 0.5, low, high, conditions), 0);
  EXPECT_NEAR(low, 0.498, 1e-6);
  EXPECT_NEAR(high, 0.501, 1e-6);
  // Counts that never change end the walks where they are.
  port.sent.clear();
  port.usual = {0.0, 0.0};
  port.increments.clear();
  EXPECT_EQ(port.FindThresholdEdges(*Script().last, 0.5, low, high, conditions), 0);
  EXPECT_EQ(low, 0.5);
  EXPECT_EQ(high, 0.5);
  EXPECT_EQ(port.sent.size(), 2u);  // one threshold each way
}

TEST_F(FourChannelPortTest, PrepareChecksAndFinishRestores) {
  struct Case {
    std::string enabled, trigger;
    ExState state;
    Strings tokens;
  };
  const Case cases[] = {{"ON", "EXT", 0, {}},
                        {"OFF", "EXT", 2, {"MEAS_NOT_ALLOWED"}},
                        {"ON", "INT", 2, {"MEAS_INT_CLK_NOT_POSSIBLE"}}};
  for (const Case& c : cases) {
    port.answers["CGR1:MOD3:CONN1:INP:THR?"] = {0, "0.125"};
    port.answers["CGR1:MOD3:CONN1:INP:DEL:SWE?"] = {0, "2E-10"};
    port.answers["MEAS:ENAB?"] = {0, c.enabled};
    port.answers["CGR1:MOD3:CONN1:TRIG?"] = {0, c.trigger};
    ConditionList conditions;
    EXPECT_EQ(port.PrepareRun(*Script().last, conditions), c.state) << c.enabled << c.trigger;
    EXPECT_EQ(Tokens(conditions), c.tokens);
    EXPECT_STREQ(port.ModuleSuffix().c_str(), "3");
  }
  port.sent.clear();
  ConditionList conditions;
  EXPECT_EQ(port.FinishRun(*Script().last, conditions), 0);
  EXPECT_EQ(port.sent, (Strings{"CGR1:MOD3:CONN1:INP:THR 0.125",
                                "CGR1:MOD3:CONN1:INP:DEL:SWE 2E-10"}));
  // Without the module no check runs.
  ScriptedPort lost("DATA", "DMUX", "OUTPUT_PORT", 0, 1, 100);
  lost.answers["CONF:CGR1:MOD?"] = {2, ""};
  lost.answers["MEAS:ENAB?"] = {0, "OFF"};
  EXPECT_EQ(lost.PrepareRun(*Script().last, conditions), 2);
  EXPECT_EQ(Tokens(conditions), Strings{});
}

// The port's one terminal: terminal 1 is measured and involved only when asked by terminal.
TEST_F(FourChannelPortTest, OneMeasuredTerminal) {
  port.AddTerm(2, 102, "T2", 1, "");
  ConditionList conditions;
  DataParcel out;
  EXPECT_EQ(port.QueryTermInvolved(1, out, conditions, true), 0);
  EXPECT_EQ(out[0].i(), 1);
  EXPECT_EQ(port.QueryTermInvolved(1, out, conditions, false), 0);
  EXPECT_EQ(out[0].i(), 0);
  EXPECT_EQ(port.QueryTermInvolved(2, out, conditions, true), 0);
  EXPECT_EQ(out[0].i(), 0);
  EXPECT_EQ(port.QueryTermInvolved(3, out, conditions, true), 2);
  EXPECT_TRUE(port.IsTermConnected(1));
  EXPECT_FALSE(port.IsTermConnected(2));
  int terminal = 0;
  DataParcel pins;
  EXPECT_TRUE(port.NextTermToMeasure(terminal, pins));
  EXPECT_EQ(terminal, 1);
  EXPECT_EQ(pins.length(), 0u);
  EXPECT_FALSE(port.NextTermToMeasure(terminal, pins));
  EXPECT_FALSE(port.AllTermsStopReached());
  port.SetStopReachedByPin("0101001", 1);
  EXPECT_TRUE(port.AllTermsStopReached());
  const auto copy = port.Clone();
  EXPECT_TRUE(copy->IsFourChannel());
  EXPECT_TRUE(copy->Equals(port));
}

class RecordingLoader : public LibraryLoader {
public:
  void* Load(const char* name) override {
    calls.push_back(std::string("load ") + name);
    return answer;
  }
  void Free(void* handle) override { calls.push_back(handle == answer ? "free" : "free other"); }
  Strings calls;
  void* answer = &calls;
};

TEST_F(FourChannelPortTest, TheVariantHoldsTheLibraryAndLeavesTheDelay) {
  RecordingLoader loader;
  Scripted<MeasPort4xG_edl> variant("DATA", "DMUX", "OUTPUT_PORT", 0, 1, 100, loader);
  Fit(variant);
  Measurement& m = *Script().last;
  ConditionList conditions;
  EXPECT_EQ(variant.PrepareRun(m, conditions), 0);
  EXPECT_EQ(variant.Library(), loader.answer);
  EXPECT_EQ(static_cast<MeasPort4xG_edl&>(*variant.Clone()).Library(), loader.answer);
  double delay = 7.0;
  EXPECT_EQ(variant.SetDelay(m, 0.5, conditions), 0);
  EXPECT_EQ(variant.GetDelay(m, delay, conditions), 0);
  EXPECT_EQ(delay, 7.0);
  EXPECT_EQ(variant.SetThreshold(m, 0.5, conditions), 0);
  EXPECT_EQ(variant.sent, Strings{"CGR1:MOD:CONN1:INP:THR 0.5"});
  EXPECT_EQ(variant.FinishRun(m, conditions), 0);
  EXPECT_EQ(variant.FinishRun(m, conditions), 0);
  loader.answer = nullptr;  // no such library: nothing to free
  EXPECT_EQ(variant.PrepareRun(m, conditions), 0);
  EXPECT_EQ(variant.FinishRun(m, conditions), 0);
  EXPECT_EQ(loader.calls, (Strings{"load visa32.dll", "free", "load visa32.dll"}));
  EXPECT_EQ(variant.sent.size(), 1u);  // nothing restored
  EXPECT_EQ(Tokens(conditions), Strings{});
}

// The use case of the last module decides what the instrument's port 1 becomes.
class UseCaseList : public PortList {
public:
  using PortList::PortList;
  ExState state = 0;
  Dstring useCase;
  int asked = 0;

protected:
  ExState ReadLastModuleUseCase(Dstring& answer) override {
    ++asked;
    answer = useCase;
    return state;
  }
};

TEST_F(FourChannelPortTest, PortOneFollowsTheDemultiplexerUseCase) {
  struct Case {
    const char* useCase;
    ExState state;
    bool variant;
    int index;
    const char* port;  // "plain", "4x", "edl"
    const char* kind = "DATA";
  };
  const Case cases[] = {{"DMUX", 0, false, 1, "4x"},   {"DMUX", 0, true, 1, "edl"},
                        {"FREE", 0, false, 1, "plain"}, {"DMUX", 2, false, 1, "plain"},
                        {"DMUX", 0, false, 2, "plain"}, {"DMUX", 0, false, 1, "plain", "PULSE"}};
  for (const Case& c : cases) {
    UseCaseList list(*Script().last);
    list.useCase = c.useCase;
    list.state = c.state;
    if (c.variant) setenv("VYRKESS4xGEDL", "", 1);
    int size = 0;
    list.AddPort(c.kind, "P", "OUTPUT_PORT", 0, c.index, 100, size);
    unsetenv("VYRKESS4xGEDL");
    // Never left out: a port missing after a failed query would give every later port the
    // suffix of the one before it, and PDATa1 would address the instrument's port 2.
    EXPECT_EQ(size, 1) << c.useCase << c.state;
    MeasPort& port = *list.PortAt(1);
    const std::string kind = dynamic_cast<MeasPort4xG_edl*>(&port) != nullptr ? "edl"
                             : port.IsFourChannel()                          ? "4x"
                                                                             : "plain";
    EXPECT_EQ(kind, c.port) << c.useCase << " " << c.state << " " << c.index;
    EXPECT_EQ(list.asked, c.index == 1 && std::string(c.kind) == "DATA" ? 1 : 0);
    list.AddTerm(1, 1, "T1", 101, 1, "0103001");
    list.AddTerm(1, 2, "T2", 102, 1, "0103002");
    const bool four = std::string(c.port) != "plain";
    EXPECT_STREQ(port.TermAt(1)->connectedTo.c_str(), four ? "0101001" : "0103001");
    EXPECT_STREQ(port.TermAt(2)->connectedTo.c_str(), four ? "" : "0103002");
    EXPECT_EQ(port.TermAt(2)->involved.load(), four ? 0 : 1);
  }
}

}  // namespace
