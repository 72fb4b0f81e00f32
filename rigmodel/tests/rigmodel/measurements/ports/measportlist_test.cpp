// measportlist_test.cpp - measurement ports and port lists: rounds, resets, copies and walks
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "../../measmodelfixture.h"
#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "basetypes/mutex.h"
#include "conditiontokens.h"
#include "measurements/ports/measport.h"
#include "measurements/ports/portlist.h"
#include "parser/chanlist.h"

namespace {

using Strings = std::vector<std::string>;

std::vector<unsigned long> PortNumbers(const DataParcel& parcel) {
  std::vector<unsigned long> numbers;
  for (unsigned long i = 0; i < parcel.length(); ++i) numbers.push_back(parcel[i].u());
  return numbers;
}

// A port "RX" of four terminals: 1 and 3 involved and wired, 2 wired but not involved, 4
// involved without a pin.
std::unique_ptr<MeasPort> FourTerminals(const char* type = "OUTPUT_PORT") {
  auto port = std::make_unique<MeasPort>("DATA", "RX", type, 0, 1, 100);
  port->AddTerm(1, 101, "A", 1, "0103001");
  port->AddTerm(2, 102, "B", 0, "0103002");
  port->AddTerm(3, 103, "C", 1, "0203011");
  port->AddTerm(4, 104, "D", 1, "");
  return port;
}

TEST(MeasPortTest, ParsePinReadsThreeDecimalFields) {
  const struct {
    const char* pin;
    std::vector<unsigned long> numbers;
  } cases[] = {{"0101001", {1, 1, 1}}, {"0203011", {2, 3, 11}}, {"123456", {}},
               {"01010011", {}},       {"", {}}};
  for (const auto& c : cases) {
    DataParcel numbers;
    ParsePin(c.pin, numbers);
    EXPECT_EQ(PortNumbers(numbers), c.numbers) << c.pin;
  }
}

// Each round hands out the involved, wired, unfinished terminals once; a visited-only reset
// starts the next round, and finished terminals stay out.
TEST(MeasPortTest, RoundsOfNextTermToMeasure) {
  auto port = FourTerminals();
  struct Step {
    bool handed;
    int terminal;
    std::vector<unsigned long> pins;
  };
  const auto expect = [&](const std::vector<Step>& steps) {
    for (const Step& step : steps) {
      int terminal = 0;
      DataParcel pins;
      EXPECT_EQ(port->NextTermToMeasure(terminal, pins), step.handed);
      if (step.handed) {
        EXPECT_EQ(terminal, step.terminal);
      }
      EXPECT_EQ(PortNumbers(pins), step.pins);
    }
  };
  expect({{true, 1, {1, 3, 1}}, {true, 3, {2, 3, 11}}, {false, 0, {}}});
  EXPECT_FALSE(port->AllTermsFinished());
  port->ResetTerms(true);
  EXPECT_TRUE(port->FinishTermByPin("0103001", 1));
  expect({{true, 3, {2, 3, 11}}, {false, 0, {}}});
  EXPECT_TRUE(port->SetFinishedByPin("0203011", 1));
  EXPECT_FALSE(port->SetFinishedByPin("0909009", 1));
  EXPECT_TRUE(port->AllTermsFinished());  // terminal 4 has no pin and never blocks
  EXPECT_FALSE(port->AllTermsStopReached());
  EXPECT_TRUE(port->SetStopReachedByPin("0103001", 1));
  EXPECT_TRUE(port->SetStopReachedByPin("0203011", 1));
  EXPECT_FALSE(port->AllTermsStopReached());  // involved terminal 4
  ConditionList conditions;
  EXPECT_EQ(port->SetTermInvolved(4, 0, conditions), 0);
  EXPECT_TRUE(port->AllTermsStopReached());

  MeasPort empty("DATA", "E", "OUTPUT_PORT", 0, 2, 1);
  int terminal = 0;
  DataParcel pins;
  EXPECT_FALSE(empty.NextTermToMeasure(terminal, pins));
  EXPECT_TRUE(empty.AllTermsFinished());
  EXPECT_TRUE(empty.AllTermsStopReached());
  DataParcel names;
  empty.TermNameList(names);
  EXPECT_STREQ(names[0].s().c_str(), "");
}

// A full reset clears the run's results and keeps what the instrument reported and the
// stop and selection marks; the visited-only reset touches nothing else.
TEST(MeasPortTest, FullAndVisitedOnlyResets) {
  auto port = FourTerminals();
  MeasTerm& term = *port->TermAt(1);
  const auto dirty = [&] {
    term.data.append(DataItem(1.0));
    term.visited = 1;
    term.finished = 1;
    term.stopReached = 1;
    term.selected = 1;
    term.released = 0;
    term.reference = 2.0;
    term.referenceSet = true;
    term.progress = 0.5f;
    term.pointCursor = 3;
    term.maskPointsMeasured = 4;
    term.pointPass[5] = 1;
    term.pass = 0;
    term.lastCounts[2] = 7.0;
    term.sampleCount = 8;
    term.samples.reset(new float[8]);
    term.dominantFrequencies.reset(new float[MeasTerm::kDominantFrequencies]);
    port->pass = 0;
  };
  dirty();
  port->ResetTerms(true);
  EXPECT_EQ(term.visited.load(), 0);
  EXPECT_EQ(term.finished.load(), 1);
  EXPECT_EQ(term.data.length(), 1u);
  EXPECT_EQ(port->pass.load(), 0);

  port->ResetTerms(false);
  EXPECT_EQ(term.data.length(), 0u);
  EXPECT_EQ(term.finished.load(), 0);
  EXPECT_EQ(term.released.load(), 1);
  EXPECT_FALSE(term.referenceSet);
  EXPECT_EQ(term.reference, 0.0);
  EXPECT_EQ(term.pointCursor, 0);
  EXPECT_EQ(term.maskPointsMeasured, 0);
  EXPECT_EQ(term.pointPass[5], 2);
  EXPECT_EQ(term.pass, 2);
  EXPECT_EQ(term.sampleCount, 0);
  EXPECT_EQ(term.samples, nullptr);
  EXPECT_EQ(term.dominantFrequencies, nullptr);
  EXPECT_EQ(port->pass.load(), 2);
  // Kept: the stop mark, the selection, the progress and the last counts.
  EXPECT_EQ(term.stopReached.load(), 1);
  EXPECT_EQ(term.selected.load(), 1);
  EXPECT_FLOAT_EQ(term.progress.load(), 0.5f);
  EXPECT_EQ(term.lastCounts[2], 7.0);
  EXPECT_STREQ(term.connectedTo.c_str(), "0103001");
  EXPECT_EQ(term.involved.load(), 1);
}

TEST(MeasPortTest, CloneCopiesTheConfigurationAndTheRunFlagsOnly) {
  auto port = FourTerminals();
  MeasTerm& term = *port->TermAt(3);
  term.data.append(DataItem(4.0));
  term.visited = 1;
  term.finished = 1;
  term.stopReached = 1;
  term.selected = 1;
  term.lastCounts[0] = 9.0;
  term.released = 0;
  term.pass = 0;
  term.pointPass[0] = 1;
  term.samples.reset(new float[2]);
  port->pass = 1;
  port->firstStep = true;
  port->alignState = 3;

  const std::unique_ptr<MeasPort> copy = port->Clone();
  EXPECT_TRUE(copy->Equals(*port));
  EXPECT_EQ(copy->pass.load(), 1);
  EXPECT_FALSE(copy->firstStep);
  EXPECT_EQ(copy->alignState, 0);
  const MeasTerm& copied = *copy->TermAt(3);
  EXPECT_EQ(copied.data.length(), 1u);
  EXPECT_EQ(copied.visited.load() + copied.finished.load() + copied.stopReached.load() +
                copied.selected.load(),
            4);
  EXPECT_EQ(copied.lastCounts[0], 9.0);
  EXPECT_EQ(copied.involved.load(), 1);
  // A new terminal's state for everything else.
  EXPECT_EQ(copied.released.load(), 1);
  EXPECT_EQ(copied.pass, 2);
  EXPECT_EQ(copied.pointPass[0], 2);
  EXPECT_EQ(copied.samples, nullptr);
}

TEST(MeasPortTest, EqualsComparesWhatTheInstrumentReports) {
  const auto base = FourTerminals();
  const struct {
    const char* what;
    std::function<std::unique_ptr<MeasPort>()> make;
    bool equal;
  } cases[] = {
      {"same", [] { return FourTerminals(); }, true},
      {"run state differs", [] { auto p = FourTerminals(); p->TermAt(1)->involved = 0;
                                 p->TermAt(2)->data.append(DataItem(1.0)); return p; }, true},
      {"type", [] { return FourTerminals("INPUT_PORT"); }, false},
      {"uid", [] { return std::make_unique<MeasPort>("DATA", "RX", "OUTPUT_PORT", 0, 1, 99); },
       false},
      {"terminal count", [] { auto p = FourTerminals(); p->AddTerm(5, 105, "E", 0, ""); return p; },
       false},
      {"terminal pin", [] { auto p = FourTerminals(); p->TermAt(4)->connectedTo = "0103004";
                            return p; }, false},
  };
  for (const auto& c : cases) EXPECT_EQ(c.make()->Equals(*base), c.equal) << c.what;
}

TEST(MeasPortTest, PinWalksAndSuffixChecks) {
  auto port = FourTerminals();
  int portIndex = 0, termIndex = 0;
  EXPECT_TRUE(port->FindTermByPin("0203011", portIndex, termIndex));
  EXPECT_EQ(portIndex * 10 + termIndex, 13);
  EXPECT_FALSE(port->FindTermByPin("0909009", portIndex, termIndex));
  const double counts[4] = {1, 2, 3, 4};
  EXPECT_TRUE(port->SetLastCounts("0103002", counts));
  double read[4] = {};
  EXPECT_TRUE(port->GetLastCounts("0103002", read));
  EXPECT_EQ(read[3], 4.0);
  EXPECT_FALSE(port->GetLastCounts("0909009", read));
  port->ClearLastCounts();
  port->GetLastCounts("0103002", read);
  EXPECT_EQ(read[3], 0.0);

  bool found = false;
  port->SelectTermByPin("0103002", found);  // wired but not involved
  EXPECT_FALSE(found);
  port->SelectTermByPin("0203011", found);
  EXPECT_TRUE(found);
  ConditionList conditions;
  int selected = -1;
  EXPECT_EQ(port->QueryTermSelected(3, selected, conditions), 0);
  EXPECT_EQ(selected, 1);
  EXPECT_EQ(port->QueryTermSelected(5, selected, conditions), 2);
  EXPECT_FALSE(port->CheckTermIndex(4, conditions));
  EXPECT_TRUE(port->CheckTermIndex(3, conditions));
  EXPECT_EQ(port->SetTermInvolved(0, 1, conditions), 2);
  DataParcel out;
  EXPECT_EQ(port->QueryTermInvolved(5, out, conditions, true), 2);
  EXPECT_EQ(Tokens(conditions),
            (Strings{"KESS_INVALID_TERM_SUFFIX", "KESS_SCHEME_INVALID_TERM_SUFFIX",
                     "KESS_INVALID_TERM_SUFFIX", "KESS_INVALID_TERM_SUFFIX"}));
  Dstring pin;
  DataParcel numbers;
  EXPECT_EQ(port->TermPin(3, numbers, pin), 0);
  EXPECT_EQ(PortNumbers(numbers), (std::vector<unsigned long>{2, 3, 11}));
  EXPECT_EQ(port->TermPin(9, numbers, pin), 2);

  // Release and data waits concern the involved, wired terminals only.
  port->SetReleased(0, 0);
  EXPECT_EQ(port->TermAt(1)->released.load() + port->TermAt(3)->released.load(), 0);
  EXPECT_EQ(port->TermAt(2)->released.load() + port->TermAt(4)->released.load(), 2);
  EXPECT_FALSE(port->AllTermsHaveData(0));
  port->TermAt(1)->data.append(DataItem(1.0));
  EXPECT_TRUE(port->AllTermsHaveData(1));
  EXPECT_FALSE(port->AllTermsHaveData(3));
  port->TermAt(3)->finished = 1;
  EXPECT_TRUE(port->AllTermsHaveData(0));
}

// A port list on a measurement of the demo system.
class PortListTest : public MeasModelTest {
protected:
  void SetUp() override {
    MeasModelTest::SetUp();
    ASSERT_EQ(CreateMeasurement(), 2);
    list = std::make_unique<PortList>(*Script().last);
    int size = 0;
    list->AddPort("DATA", "RX", "OUTPUT_PORT", 0, 1, 100, size);
    list->AddTerm(1, 1, "A", 101, 1, "0103001");
    list->AddTerm(1, 2, "B", 102, 0, "0103002");
    list->AddTerm(1, 3, "C", 103, 1, "0103003");
    list->AddPort("DATA", "TX", "INPUT_PORT", 0, 2, 104, size);
    list->AddTerm(2, 1, "Q", 105, 1, "0102001");
    EXPECT_EQ(list->AddPort("DATA", "EMPTY", "OUTPUT_PORT", 1, 3, 106, size), 3);
    EXPECT_EQ(size, 3);
    list->AddTerm(4, 1, "lost", 107, 1, "0101001");  // no port 4: nothing
  }

  std::unique_ptr<PortList> list;
};

TEST_F(PortListTest, SuffixRulesAndInvolvementAnswers) {
  const struct {
    unsigned long port;
    long answer;  // -1: refused
  } involvement[] = {{1, 9999}, {2, 1}, {3, 0}, {0, -1}, {4, -1}};
  for (const auto& c : involvement) {
    ConditionList conditions;
    DataParcel out;
    const ExState state = list->QueryPortInvolved(c.port, out, conditions, false);
    EXPECT_EQ(state, c.answer < 0 ? 2 : 0) << c.port;
    ASSERT_EQ(out.length(), 1u);
    EXPECT_EQ(c.answer < 0 ? Tokens(conditions) : Strings{},
              c.answer < 0 ? Strings{"KESS_SCHEME_INVALID_PORT_SUFFIX"} : Strings{})
        << c.port;
    if (c.answer >= 0) {
      EXPECT_EQ(out[0].i(), c.answer) << c.port;
    }
  }
  ConditionList conditions;
  DataParcel out;
  EXPECT_EQ(list->PortType(0, out, conditions), 2);
  EXPECT_EQ(list->PortSpecies(4, out, conditions), 2);
  EXPECT_EQ(list->TermNames(9, out, conditions), 2);
  EXPECT_EQ(list->SetTermInvolved(0, 1, 1, conditions), 2);
  EXPECT_EQ(list->SetTermInvolved(1, 4, 1, conditions), 2);
  EXPECT_FALSE(list->CheckPortIndex(3, conditions));
  EXPECT_FALSE(list->CheckPortAndTerm(1, 3, conditions));
  EXPECT_EQ(Tokens(conditions),
            (Strings{"KESS_SCHEME_INVALID_PORT_SUFFIX", "KESS_SCHEME_INVALID_PORT_SUFFIX",
                     "KESS_SCHEME_INVALID_PORT_SUFFIX", "KESS_SCHEME_INVALID_PORT_SUFFIX",
                     "KESS_INVALID_TERM_SUFFIX", "KESS_SCHEME_INVALID_PORT_SUFFIX",
                     "KESS_SCHEME_INVALID_TERM_SUFFIX"}));
  EXPECT_EQ(out.length(), 0u);
  EXPECT_TRUE(list->CheckPortAndTerm(0, 2, conditions));
  Dstring pin;
  EXPECT_EQ(list->TermPin(4, 1, out, pin), 2);
  EXPECT_TRUE(list->PortTypeText(4) == Dstring());
  EXPECT_TRUE(list->IsTermConnected(1, 2));
  EXPECT_FALSE(list->IsTermConnected(5, 1));
  EXPECT_FALSE(list->IsFourChannel(1));
  DataParcel names;
  list->PortNames(names);
  EXPECT_STREQ(names[0].s().c_str(), "\"RX\",\"TX\",\"EMPTY\"");
  EXPECT_EQ(list->ConnectedTermCount(), 4);
  EXPECT_EQ(list->InvolvedTermCount(), 3);
}

// The run walks hand out the terminals of the ports of one type, round by round.
TEST_F(PortListTest, FindPortOfTypeWalksThePortsOfTheType) {
  struct Pick {
    const char* type;
    bool found;
    int port, terminal;
  };
  const Pick picks[] = {{"OUTPUT_PORT", true, 1, 1}, {"INPUT_PORT", true, 2, 1},
                        {"OUTPUT_PORT", true, 1, 3}, {"OUTPUT_PORT", false, 0, 0},
                        {"INPUT_PORT", false, 0, 0}, {"NONE", false, 0, 0}};
  for (const Pick& p : picks) {
    int port = 0, terminal = 0;
    DataParcel pins;
    EXPECT_EQ(list->FindPortOfType(p.type, port, terminal, pins), p.found) << p.type;
    if (p.found) {
      EXPECT_EQ(port * 10 + terminal, p.port * 10 + p.terminal) << p.type;
    }
  }
  list->ResetTerms(true);
  int port = 0, terminal = 0;
  DataParcel pins;
  EXPECT_TRUE(list->FindPortOfType("OUTPUT_PORT", port, terminal, pins));
  EXPECT_FALSE(list->AllTermsFinished("OUTPUT_PORT"));
  EXPECT_TRUE(list->SetFinishedByPin("0103001", 1));
  EXPECT_TRUE(list->SetFinishedByPin("0103003", 1));
  EXPECT_TRUE(list->AllTermsFinished("OUTPUT_PORT"));
  EXPECT_FALSE(list->AllTermsFinished("INPUT_PORT"));
  EXPECT_TRUE(list->SetStopReachedByPin("0102001", 1));
  EXPECT_TRUE(list->AllTermsStopReached("INPUT_PORT"));
  EXPECT_FALSE(list->SetStopReachedByPin("0909009", 1));
  int foundPort = 0, foundTerminal = 0;
  EXPECT_TRUE(list->FindTermByPin("0102001", foundPort, foundTerminal));
  EXPECT_EQ(foundPort * 10 + foundTerminal, 21);
  list->MarkFirstStep();
  EXPECT_TRUE(list->PortAt(3)->firstStep);
  DataParcel parameters;
  parameters.append(DataItem(5.0));
  EXPECT_EQ(list->SetParameters(parameters), 3);
  EXPECT_EQ(list->PortAt(2)->parameters.length(), 1u);
}

// Selection marks the involved terminals of output ports on the channels' pins, and clears
// every earlier mark of output ports.
TEST_F(PortListTest, SelectOutputTermsMarksTheChannelsPins) {
  list->PortAt(2)->TermAt(1)->selected = 1;  // an input port keeps its mark
  list->PortAt(1)->TermAt(3)->selected = 1;
  ChanList channels;
  ConditionList conditions;
  ASSERT_EQ(channels.Expression("(@0103001,0103002,0102001,0909009)", conditions), 0);
  list->SelectOutputTerms(channels);
  const struct {
    unsigned long port, terminal;
    int selected;
  } cases[] = {{1, 1, 1}, {1, 2, 0}, {1, 3, 0}, {2, 1, 1}};
  for (const auto& c : cases) {
    int selected = -1;
    EXPECT_EQ(list->QueryTermSelected(c.port, c.terminal, selected, conditions), 0);
    EXPECT_EQ(selected, c.selected) << c.port << "." << c.terminal;
  }
}

TEST_F(PortListTest, ProgressReferencesAndMaskPoints) {
  EXPECT_FLOAT_EQ(list->AverageProgress(), 0.0f);
  list->SetProgress(0, 0, 0.5f);
  list->SetProgress(0, 2, 1.0f);
  list->SetProgress(9, 9, 1.0f);  // outside: nothing
  EXPECT_FLOAT_EQ(list->AverageProgress(), 0.5f);  // (0.5 + 1.0 + 0) / 3 involved
  list->SetAllProgress(0.25f);
  EXPECT_FLOAT_EQ(list->AverageProgress(), 0.25f);
  PortList none(*Script().last);
  EXPECT_FLOAT_EQ(none.AverageProgress(), 0.0f);  // nothing involved: no division by zero

  list->LatchReference(0, 1, 3.0);
  list->LatchReference(0, 1, 4.0);  // the first value of a run stays
  EXPECT_EQ(list->GetReference(0, 1), 3.0);
  EXPECT_EQ(list->GetReference(7, 0), 0.0);
  list->SetMaskPointsMeasured(1, 2, 5);
  list->SetMaskPointsMeasured(1, 9, 5);
  EXPECT_EQ(list->GetMaskPointsMeasured(1, 2), 5);
  EXPECT_EQ(list->GetMaskPointsMeasured(0, 2), 0);
  list->ResetTerms(false);
  EXPECT_EQ(list->GetMaskPointsMeasured(1, 2), 0);
  EXPECT_EQ(list->GetReference(0, 1), 0.0);
  DataParcel clock;
  list->QueryClock(clock);
  EXPECT_EQ(clock.length(), 2u);
}

TEST_F(PortListTest, EqualsAndClear) {
  PortList other(*Script().last);
  EXPECT_FALSE(other.Equals(*list));
  int size = 0;
  other.AddPort("DATA", "RX", "OUTPUT_PORT", 0, 1, 100, size);
  EXPECT_FALSE(other.Equals(*list));
  list->Clear();
  EXPECT_EQ(list->Count(), 0u);
  PortList empty(*Script().last);
  EXPECT_TRUE(empty.Equals(*list));
  DataParcel names;
  EXPECT_EQ(list->PortNames(names), 0);
  ASSERT_EQ(names.length(), 1u);
  EXPECT_STREQ(names[0].s().c_str(), "") << "an empty list names no port";
}

// Terminal results through the list: a point of the eye kind, appended with its first value.
void AppendEyePoint(PortList& list, unsigned long port, unsigned long terminal, Mutex& lock,
                    double first) {
  DataParcel values;
  values.append(DataItem(first));
  for (double v : {1.0, 2.0, 3.0, 4.0, 5.0}) values.append(DataItem(v));
  values.append(DataItem(6ul));
  ConditionList conditions;
  EXPECT_EQ(list.AppendData(port, terminal, lock, values, conditions), 0);
}

// The header of a fetch of up to 10 points, or the refusal's first token.
std::string FetchHeader(PortList& list, unsigned long port, unsigned long terminal, Mutex& lock) {
  ConditionList conditions;
  DataParcel out;
  if (list.FetchData(port, terminal, 10, lock, 1, out, conditions, false) != 0)
    return Tokens(conditions).at(0);
  return std::string(out[0].s().c_str()).substr(0, 3);
}

TEST_F(PortListTest, OutputPortsKeepTheirDataUntilEveryTerminalHasSome) {
  Mutex lock;
  list->kind = 1;
  list->SetAlignmentPeriod(1e-9);
  list->SetAlignment(false);
  EXPECT_EQ(list->PortAt(1)->alignState.load(), 3);
  EXPECT_EQ(list->PortAt(2)->alignState.load(), 0) << "input ports are not aligned";
  AppendEyePoint(*list, 1, 1, lock, 0.1e-9);
  AppendEyePoint(*list, 2, 1, lock, 0.0);
  EXPECT_EQ(FetchHeader(*list, 1, 1, lock), "0,1") << "waits for terminal 3";
  EXPECT_EQ(FetchHeader(*list, 2, 1, lock), "1,1");
  AppendEyePoint(*list, 1, 3, lock, -0.5e-9);
  EXPECT_EQ(list->PortAt(1)->alignState.load(), 1);
  EXPECT_DOUBLE_EQ(list->PortAt(1)->TermAt(3)->timeOffset.load(), 1e-9);
  EXPECT_EQ(FetchHeader(*list, 1, 1, lock), "1,1");
  EXPECT_EQ(FetchHeader(*list, 1, 3, lock), "1,1");
  EXPECT_EQ(FetchHeader(*list, 1, 2, lock), "KESS_TERM_NOT_TAKE_PART");
  EXPECT_EQ(FetchHeader(*list, 1, 4, lock), "KESS_INVALID_TERM_SUFFIX");
  EXPECT_EQ(FetchHeader(*list, 4, 1, lock), "KESS_SCHEME_INVALID_PORT_SUFFIX");
  ConditionList conditions;
  DataParcel out;
  EXPECT_EQ(list->AppendData(0, 1, lock, out, conditions), 2);
  EXPECT_EQ(list->DataPointCount(4, 1, lock, out, conditions), 2);
  EXPECT_EQ(Tokens(conditions), (Strings{"KESS_SCHEME_INVALID_PORT_SUFFIX",
                                         "KESS_SCHEME_INVALID_PORT_SUFFIX"}));
  list->SetAlignment(true);
  EXPECT_EQ(list->PortAt(1)->alignState.load(), 0);
}

// Fetching clients and the appending run thread never see half a point.
TEST_F(PortListTest, FetchesWhileTheRunAppendsSeeWholePoints) {
  Mutex lock;
  list->kind = 1;
  unsigned long fetched = 0;
  std::thread run([&] {
    for (int i = 0; i < 200; ++i) AppendEyePoint(*list, 1, 1, lock, i);
  });
  bool whole = true;
  for (int i = 0; i < 400 && fetched < 200; ++i) {
    ConditionList conditions;
    DataParcel out;
    list->FetchData(1, 1, 7, lock, 1, out, conditions, false);
    const std::string text = out[0].s().c_str();
    const unsigned long count = std::stoul(text);
    fetched += count;
    long commas = 0;
    for (char ch : text) commas += ch == ',';
    whole = whole && commas == static_cast<long>(1 + 7 * count);
  }
  run.join();
  EXPECT_TRUE(whole);
  ConditionList conditions;
  DataParcel out;
  ASSERT_EQ(list->DataPointCount(1, 1, lock, out, conditions), 0);
  EXPECT_EQ(fetched + out[0].u(), 200u);
}

TEST_F(PortListTest, PassOfPortsTerminalsAndPoints) {
  bool allPass = false;
  list->PortAt(1)->TermAt(1)->pointPass[0] = 1;
  list->PortAt(1)->TermAt(3)->pointPass[0] = 1;
  list->PortAt(2)->TermAt(1)->pointPass[0] = 0;
  list->EvaluatePass(1, allPass);
  EXPECT_FALSE(allPass);
  EXPECT_EQ(list->PortAt(3)->pass.load(), 2) << "a port without terminals keeps its verdict";
  const struct {
    int sub;
    unsigned long port;
    unsigned long terminal;
    const char* answer;
  } cases[] = {
      {24, 1, 0, "1"},
      {24, 2, 0, "0"},
      {24, 3, 0, "MEAS_PASS_FAIL_UNKNOWN"},
      {24, 4, 0, "KESS_SCHEME_INVALID_PORT_SUFFIX"},
      {25, 2, 1, "0"},
      {25, 1, 2, "MEAS_PASS_FAIL_UNKNOWN"},  // not involved: never judged
      {26, 1, 3, "1"},
      {25, 1, 5, "KESS_SCHEME_INVALID_TERM_SUFFIX"},
  };
  for (const auto& c : cases) {
    ConditionList conditions;
    DataParcel out;
    DataParcel suffixes;
    for (unsigned long suffix : {0ul, 2ul, c.port, c.terminal}) suffixes.append(DataItem(suffix));
    DataParcel params;
    params.append(DataItem(1ul));
    const ExState state = list->QueryPass(c.sub, suffixes, params, 1, out, conditions);
    const std::string answer =
        state == 0 ? std::to_string(out[0].i()) : Tokens(conditions).at(0);
    EXPECT_EQ(answer, c.answer) << c.sub << " " << c.port << " " << c.terminal;
  }
  list->PortAt(2)->TermAt(1)->pointPass[0] = 1;
  list->EvaluatePass(1, allPass);
  EXPECT_TRUE(allPass);
}

}  // namespace
