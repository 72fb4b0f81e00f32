// queries_test.cpp - the data manager's value and verdict queries, their refusals and the
// copy of marked items
#include <gtest/gtest.h>

#include <string>

#include "specjitmodelfixture.h"
#include "wobblegauge/qzSPECJITErrors.h"

namespace {

// The first terminal filled, the second left empty.
struct Filled : SpecJitTwoTerminals {
  // These are references to the fixture's own pointers, not copies, so they give readable names
  // without a second state to keep in step.
  CqzSPECJITDataTerminal*& terminal = first;
  CqzSPECJITDataTerminal*& empty = second;

  Filled() {
    Fill(*terminal, {1.0f, 2.0f, 4.0f, 8.0f}, 2e-6);
    model.GetAttributes().SetNoiseThreshold(3.0, PowerLinear);
  }
  std::string LastError() {
    std::string text;
    model.GetLastMeasError(text);
    return text;
  }
};

// The total power of 15 is the sum of the four filled points, 1 + 2 + 4 + 8. Small whole numbers
// add up exactly in binary, which allows comparison without a tolerance.
TEST(SpecJitQueries, ValuesOfACalculableTerminal) {
  Filled f;
  struct Case {
    std::int32_t term;
    double value;
  } cases[] = {{AT_BitErrorRate, 2e-6}, {AT_TotalPower, 15.0}, {AT_NoisePower, 3.0}, {AT_FreqRange1, 0.0}};
  for (const Case& c : cases) {
    bool valid = false;
    double value = -1;
    EXPECT_EQ(f.Data().GetTermCalculatedValue(1, 1, c.term, valid, value), S_OK) << c.term;
    EXPECT_TRUE(valid);
    EXPECT_EQ(value, c.value) << c.term;
  }
  bool valid = true;
  double value = -1;
  // A terminal without data is not an error: the query succeeds, clears valid and leaves value at
  // its preset. Callers must look at valid before they use the value.
  EXPECT_EQ(f.Data().GetTermCalculatedValue(1, 2, AT_NoisePower, valid, value), S_OK);
  EXPECT_FALSE(valid);
  EXPECT_EQ(value, -1);
  // An incalculable object answers before its analysis term is looked at.
  valid = true;
  EXPECT_EQ(f.Data().GetTermCalculatedValue(1, 2, 11, valid, value), S_OK);
  EXPECT_FALSE(valid);
  bool pass = false;
  valid = true;
  // The same order holds for verdicts: term 12 is refused with kPassTermInvalid on the filled
  // terminal 1:1, but here the missing data answers first and the result is S_OK.
  EXPECT_EQ(f.Data().GetTermPassValue(1, 2, 12, valid, pass), S_OK);
  EXPECT_FALSE(valid);
  float resolution = 0;
  EXPECT_EQ(f.Data().GetTermFrequencyRes(1, 1, resolution), S_OK);
  EXPECT_EQ(resolution, 100.0f);
}

TEST(SpecJitQueries, RefusalsSetTheLastError) {
  Filled f;
  bool valid = false, pass = false;
  double value = 0;
  float resolution = 0;
  // The queries run while the table is being initialised, and a braced list is evaluated in the
  // order written. The last error therefore belongs to the final row, and a row added after it
  // would break the check at the end. The text column is otherwise just the message shown when a
  // code differs.
  struct Case {
    HRESULT code;
    HRESULT result;
    const char* text;
  } cases[] = {
      {NqzSPECJIT::kValueTerminalUnknown, f.Data().GetTermCalculatedValue(1, 9, 8, valid, value),
       "PortId = 1  TermId = 9"},
      {NqzSPECJIT::kValueTermInvalid, f.Data().GetTermCalculatedValue(1, 1, 11, valid, value), "AnalysisTerm Id = 11"},
      {NqzSPECJIT::kPassTerminalUnknown, f.Data().GetTermPassValue(2, 1, 8, valid, pass), "PortId = 2  TermId = 1"},
      {NqzSPECJIT::kPassTermInvalid, f.Data().GetTermPassValue(1, 1, 12, valid, pass), " AnalysisTerm Id = 12"},
      {NqzSPECJIT::kPassPortUnknown, f.Data().GetPortPassValue(5, 0, valid, pass), " Port Id = 5"},
      {E_FAIL, f.Data().GetPortPassValue(1, 12, valid, pass), " AnalysisTerm Id = 12"},
      {E_FAIL, f.Data().GetMeasPassValue(-1, pass), "GetMeasPassValue failed.\nInvalid Analysis Term Value: = -1"},
      {E_FAIL, f.Data().GetTermFrequencyRes(3, 3, resolution),
       "GetTermFrequencyRes() - failed.\nInvalid terminal: PortId = 3  TermId = 3"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.result, c.code) << c.text;
  // Looks for a part of the text, so anything the model puts around the message does not matter.
  EXPECT_NE(f.LastError().find("GetTermFrequencyRes() - failed."), std::string::npos);
}

TEST(SpecJitQueries, VerdictsOfMeasurementPortAndTerminal) {
  SpecJitModelFixture fresh;
  // With no data there is nothing to fail, so a fresh measurement passes for the twelve terms 0 to
  // 11.
  for (std::int32_t term = 0; term <= 11; ++term) {
    bool pass = false;
    EXPECT_EQ(fresh.Data().GetMeasPassValue(term, pass), S_OK);
    EXPECT_TRUE(pass) << term;
  }
  Filled f;
  CqzSPECJITDataPassFailAnalysis limits;
  // Noise is the one check switched on, so the terms expected to fail are noise itself and
  // AT_AllAnalysis, which combines the checks.
  limits.SetUse(PFE_NoisePower, 1);
  limits.SetNoisePowerMaximum(1.0, PowerLinear);  // noise 3 fails
  f.model.GetAttributes().GetPassFailAnalysis().SetValue(limits);
  for (std::int32_t term = 0; term <= 11; ++term) {
    // The presets are the opposite of the interesting answers: valid must be set to true and the
    // failing verdicts must be written as false.
    bool valid = false, pass = true, measPass = true;
    EXPECT_EQ(f.Data().GetTermPassValue(1, 1, term, valid, pass), S_OK);
    EXPECT_TRUE(valid);
    EXPECT_EQ(pass, term != AT_NoisePower && term != AT_AllAnalysis) << term;
    // One failing terminal is enough to fail the measurement, even though the second terminal is
    // empty.
    EXPECT_EQ(f.Data().GetMeasPassValue(term, measPass), S_OK);
    EXPECT_EQ(measPass, term != AT_NoisePower && term != AT_AllAnalysis) << term;
  }
  bool valid = false, pass = true;
  EXPECT_EQ(f.Data().GetPortPassValue(1, AT_AllAnalysis, valid, pass), S_OK);
  EXPECT_TRUE(valid);
  EXPECT_FALSE(pass);
}

TEST(SpecJitQueries, CopyMarkedTakesMarkedPortsAndTerminals) {
  Filled f;
  // The copy is a separate manager that needs a model and Initalize() before it takes items, and
  // Finalize() at the end.
  CqzSPECJITDataMgr copy;
  copy.SetModel(&f.model);
  copy.Initalize();
  f.port->SetMarkedForCopy(true, false);
  // With just the port marked, the port itself is copied, yet the answer is false because no
  // terminal came with it. A false result thus does not mean that the copy stayed empty.
  EXPECT_FALSE(copy.CopyMarked(f.Data()));  // a port without terminals
  EXPECT_EQ(copy.GetPortCount(), 1);
  EXPECT_TRUE(copy.IsCopied());
  EXPECT_EQ(copy.GetName().rfind("Copied ", 0), 0u);
  f.terminal->SetMarkedForCopy(true, false);
  // The second call goes into the same manager, which now gains the terminal under its original
  // port and terminal numbers.
  EXPECT_TRUE(copy.CopyMarked(f.Data()));
  CqzSPECJITDataTerminal* copied = copy.GetTerminal(1, 1);
  ASSERT_NE(copied, nullptr);
  EXPECT_TRUE(copied->IsCopied());
  EXPECT_EQ(copied->GetSpectrum().points.size(), 4u);
  // The unmarked second terminal stays behind.
  EXPECT_EQ(copy.GetPort(1)->GetTerminalList().size(), 1u);
  // Copying clears the mark on the source terminal, so the source manager is changed too and
  // another copy needs the terminal marked again.
  EXPECT_FALSE(f.terminal->IsMarkedForCopy());
  copy.Finalize();
}

}  // namespace
