// requestbudget_test.cpp - the total that the requests of all clients may hold, and their shares
#include "rigserver/requestbudget.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

TEST(RequestBudgetTest, ASharePastTheTotalIsRefusedAndWhatIsGivenBackCanBeTakenAgain) {
  RequestBudget budget(100);
  RequestShare first(budget);
  RequestShare second(budget);
  struct Step {
    RequestShare* share;
    std::size_t bytes;
    bool grown;
    std::size_t held;  // by the budget afterwards
  } const steps[] = {
      {&first, 60, true, 60}, {&second, 50, false, 60}, {&second, 40, true, 100}, {&first, 1, false, 100},
  };
  for (const Step& step : steps) {
    EXPECT_EQ(step.share->Grow(step.bytes), step.grown) << step.bytes;
    EXPECT_EQ(budget.Held(), step.held) << step.bytes;
  }
  EXPECT_EQ(first.Held(), 60u) << "a refused growth leaves the share as it was";
  first.Release();
  EXPECT_EQ(budget.Held(), 40u);
  EXPECT_TRUE(first.Grow(50));
}

TEST(RequestBudgetTest, AShareGoesBackWhenItsLastHolderEnds) {
  RequestBudget budget(100);
  {
    RequestShare moved;
    {
      RequestShare share(budget);
      ASSERT_TRUE(share.Grow(70));
      moved = std::move(share);
    }
    EXPECT_EQ(budget.Held(), 70u) << "moved, not given back";
    EXPECT_EQ(moved.Held(), 70u);
  }
  EXPECT_EQ(budget.Held(), 0u);
  budget.SetTotal(10);
  RequestShare share(budget);
  EXPECT_FALSE(share.Grow(11));
  RequestShare unbounded;
  EXPECT_TRUE(unbounded.Grow(1000)) << "a share without a budget always grows";
}

}  // namespace
