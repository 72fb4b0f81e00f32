// passfail_test.cpp - the fast eye-mask verdict records (reset, combine, get) and the judgement of
// a terminal's points against the BER threshold
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "femmodelfixture.h"

namespace {

CqzFEMDataPassFailAnalysisResults Results(bool overall, std::vector<bool> points) {
  CqzFEMDataPassFailAnalysisResults results;
  results.overall = overall;
  results.pointPass = std::move(points);
  return results;
}

// Only -1 takes in the overall flag, and it needs every point to pass as well. Any other index
// answers from the point flags alone, so point 0 passes although the overall flag is false. An
// index without a flag passes, -2 included.
TEST(FemPassFailResultsTest, GetAnswersOverallAndPointsForMinusOneAndPassesOutsideThePoints) {
  const struct {
    CqzFEMDataPassFailAnalysisResults results;
    std::int32_t index;
    bool expected;
  } cases[] = {
      {Results(true, {}), -1, true},
      {Results(true, {true, false, true}), 5, true},
      {Results(true, {true, false, true}), 1, false},
      {Results(true, {true, false, true}), -1, false},
      {Results(false, {true, true}), -1, false},
      {Results(false, {true, true}), 0, true},
      {Results(true, {true}), -2, true},
  };
  for (const auto& c : cases) EXPECT_EQ(c.results.Get(c.index), c.expected) << c.index;
}

TEST(FemPassFailResultsTest, CombiningThreeFlagsIntoOneGrowsAndAndsThem) {
  CqzFEMDataPassFailAnalysisResults one = Results(true, {true});
  // The shorter list grows to the longer one's length, and the added flags count as passes before
  // the two are combined: {true} with {false, true, false} gives {false, true, false}.
  one.Combine(Results(false, {false, true, false}));
  EXPECT_EQ(one, Results(false, {false, true, false}));
  CqzFEMDataPassFailAnalysisResults longer = Results(true, {false, true, true});
  longer.Combine(Results(true, {true}));
  EXPECT_EQ(longer, Results(true, {false, true, true})) << "flags past the other's stay";
  longer.Reset();
  EXPECT_EQ(longer, Results(true, {true, true, true})) << "a reset keeps the length";
}

using FemJudgeTest = FemModelFixture;

TEST_F(FemJudgeTest, EveryPointIsJudgedAtOrBelowTheThresholdAndANaNFails) {
  // BERs 0, 1e-9 (at the threshold), 2e-9, inf (errors without compared bits), NaN.
  Append(*first, {MaskResult(-0.2, 1e9, 0), MaskResult(-0.1, 1e9, 1), MaskResult(0, 1e9, 2), MaskResult(0.1, 0, 4),
                  MaskResult(0.2, 0, 0)});
  EXPECT_TRUE(std::isinf(first->GetPointBER(3)));
  EXPECT_TRUE(std::isnan(first->GetPointBER(4)));
  JudgeAgainst(1e-9);
  // The overall flag stays true although three points fail. A terminal's verdict must therefore be
  // read with -1, which combines the flag with the points. NaN fails because no comparison with
  // the threshold holds for it.
  EXPECT_EQ(first->GetPassFailResults().Value(), Results(true, {true, true, false, false, false}));
  EXPECT_FALSE(first->GetPassFailResults().Value().Get(-1));
  JudgeAgainst(1e-9, false);
  // Judging still gives each point a flag, so the list keeps its five entries; without the
  // comparison, even infinity and NaN pass.
  EXPECT_EQ(first->GetPassFailResults().Value(), Results(true, {true, true, true, true, true}))
      << "judging without comparing passes every point";
}

TEST_F(FemJudgeTest, ATerminalOutOfTheCalculationGetsFreshResults) {
  Append(*first, {MaskResult(0, 1e9, 5)});
  first->SetPartOfCalculation(false);
  JudgeAgainst(1e-12);
  // The point's 5 / 1e9 = 5e-9 is far over the limit and would fail if judged. The empty list
  // shows that it was not judged at all, rather than judged as passing.
  EXPECT_EQ(first->GetPassFailResults().Value(), Results(true, {}));
}

TEST_F(FemJudgeTest, APortStopsCombiningAtItsFirstFailingTerminal) {
  JudgeAgainst(1e-9);
  Append(*first, {MaskResult(0, 1e9, 5), MaskResult(0.1, 1e9, 0)});
  Append(*second, {MaskResult(0, 1e9, 0), MaskResult(0.1, 1e9, 0), MaskResult(0.2, 1e9, 5)});
  // The first terminal fails at its first point, so the second one's flags are not combined and
  // the list ends at two. The port's overall flag does turn false, unlike the terminal's own.
  EXPECT_EQ(port->GetPassFailResults().Value(), Results(false, {false, true}))
      << "only the first terminal's flags";
  // The third flag can only come from the second terminal, so the data manager's verdict is not
  // built from the port's shortened one.
  EXPECT_EQ(model.GetDataMgr().GetPassFailSubject().Value(), Results(false, {false, true, false}));
}

TEST_F(FemJudgeTest, AnErrorKindChangeRejudgesEveryPoint) {
  _ViFastEyeMaskData ones = MaskResult(0, 1e9, 0);
  // Only the count for expected 1s is raised and the total stays 0, so the ratio is 0 for all
  // errors but 10 / 1e9 = 1e-8 for errors on 1s, which is over the threshold.
  ones.erroneousOnes = 10;
  Append(*first, {ones});
  JudgeAgainst(1e-9);
  EXPECT_TRUE(first->GetPassFailResults().Value().Get(0)) << "no errors in all";
  // The points are already stored and judged, so the new kind has to reach them and trigger a
  // fresh judgement without another append.
  model.GetAttributes().GetAnalyzeErrors().SetValue(ErrorsIf1s);
  EXPECT_FALSE(first->GetPassFailResults().Value().Get(0));
}

}  // namespace
