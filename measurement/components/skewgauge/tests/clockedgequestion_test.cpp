// clockedgequestion_test.cpp - a clock terminal marked on an edge it has no crossings of, while it
// has crossings of the other: the user is asked once whether to switch; Yes switches after the
// port's calculation has ended, No is remembered until the edge changes or the data are cleared, a
// silent model asks nothing
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "skewmodelfixture.h"
#include "winlite/msgbox.h"
#include "winlite/types.h"

namespace {

class SkewClockEdgeQuestion : public SkewModelFixture {
 protected:
  void SetUp() override {
    SkewModelFixture::SetUp();
    // A clock that rises at 20.5 ps and stays high: a positive crossing only.
    clock->DataClear();
    Fill(*clock, SweptClock(20.5 * kPsec, 1.0));
    model.SetSilentMode(false);
    winlite::SetMessageBoxHandler([this](const winlite::MessageBoxRequest& request) {
      asked.push_back(request.text);
      edgeWhenAsked.push_back(clock->GetClockEdge());
      EXPECT_EQ(request.caption, "Warning");
      EXPECT_EQ(request.type, winlite::MB_YESNO);
      return answer;
    });
  }
  void TearDown() override { winlite::SetMessageBoxHandler(nullptr); }

  int answer = winlite::IDYES;
  std::vector<std::string> asked;
  std::vector<ClockEdgeEnums> edgeWhenAsked;
};

TEST_F(SkewClockEdgeQuestion, YesSwitchesTheEdgeOnceTheCalculationHasEnded) {
  ASSERT_EQ(model.GetDataMgr().SetClockTerminal(1, 1, 2, EdgeNegative), S_OK);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0],
            "\"[1:2] CLK\" is marked as a clock terminal on a Negative edge.  However, there are only intersections for "
            "the Positive edge.\n\nWould you like to change \"[1:2] CLK\"'s clock edge from Negative to Positive?");
  EXPECT_EQ(edgeWhenAsked[0], EdgeNegative) << "the calculation that asked goes on with the old edge";
  // Switched afterwards, and the port recalculated with it.
  EXPECT_EQ(clock->GetClockEdge(), EdgePositive);
  EXPECT_TRUE(port->IsClockValid());
  EXPECT_DOUBLE_EQ(port->GetClockIntersection(), 20.5 * kPsec);
}

TEST_F(SkewClockEdgeQuestion, NoIsRememberedUntilTheEdgeChanges) {
  answer = winlite::IDNO;
  ASSERT_EQ(model.GetDataMgr().SetClockTerminal(1, 1, 2, EdgeNegative), S_OK);
  EXPECT_EQ(asked.size(), 1u);
  EXPECT_EQ(clock->GetClockEdge(), EdgeNegative);
  EXPECT_FALSE(port->IsClockValid());
  port->OnUpdateCalculations();
  EXPECT_EQ(asked.size(), 1u) << "not asked again";
  clock->SetClockEdge(EdgeBoth);
  EXPECT_EQ(asked.size(), 1u) << "both edges have crossings";
  EXPECT_TRUE(port->IsClockValid());
  clock->SetClockEdge(EdgeNegative);
  EXPECT_EQ(asked.size(), 2u) << "the edge changed: asked again";
  // Cleared data forget the answer too.
  clock->DataClear();
  Fill(*clock, SweptClock(20.5 * kPsec, 1.0));
  EXPECT_EQ(asked.size(), 3u) << "asked again after the data were cleared";
}

// Without an edge the falling crossings are the chosen ones: asked only when there are none.
TEST_F(SkewClockEdgeQuestion, WithoutAnEdgeOnlyRisingCrossingsAsk) {
  ASSERT_EQ(model.GetDataMgr().SetClockTerminal(1, 1, 2, EdgePositive), S_OK);
  ASSERT_TRUE(asked.empty());
  answer = winlite::IDNO;
  clock->SetClockEdge(EdgeNone);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_NE(asked[0].find("on a Negative edge.  However, there are only intersections for the Positive edge."),
            std::string::npos)
      << asked[0];
  EXPECT_FALSE(port->IsClockValid()) << "no candidates without an edge";

  clock->SetClockEdge(EdgePositive);
  clock->DataClear();
  Fill(*clock, SweptClock(20.5 * kPsec, 80.5 * kPsec));
  asked.clear();
  clock->SetClockEdge(EdgeNone);
  EXPECT_TRUE(asked.empty()) << "falling crossings exist";
  EXPECT_FALSE(port->IsClockValid());
  EXPECT_EQ(port->GetClockIntersection(), 0);
}

TEST_F(SkewClockEdgeQuestion, ASilentModelAsksNothingAndKeepsTheEdge) {
  model.SetSilentMode(true);
  ASSERT_EQ(model.GetDataMgr().SetClockTerminal(1, 1, 2, EdgeNegative), S_OK);
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(clock->GetClockEdge(), EdgeNegative);
  EXPECT_FALSE(port->IsClockValid());
}

}  // namespace
