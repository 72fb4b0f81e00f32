// criteriaserver.h - a component wrapper's point criteria against the shared firmware server, run
// once per component: the compared bits, the error limit and its switch reach the instrument and
// come back
//   INSTANTIATE_TYPED_TEST_SUITE_P(Skew, CriteriaServer, CqzDUTPlugNPlay);
#pragma once

#include <gtest/gtest.h>

#include "plugserverfixture.h"

template <class Plug>
class CriteriaServer : public PlugServerFixture<Plug> {};

TYPED_TEST_SUITE_P(CriteriaServer);

TYPED_TEST_P(CriteriaServer, ComparedBitsAndTheErrorLimitReachTheInstrumentAndComeBack) {
  TypeParam& plug = this->plug_;
  for (double bits : {1e8, 1e10}) {
    EXPECT_EQ(plug.SetMaxCompBits(bits), 0) << this->sink_.lastText;
    double read = 0;
    EXPECT_EQ(plug.GetMaxCompBits(read), 0) << this->sink_.lastText;
    EXPECT_DOUBLE_EQ(read, bits);
  }
  for (double errors : {10.0, 1000.0}) {
    EXPECT_EQ(plug.SetMaxError(errors), 0) << this->sink_.lastText;
    double read = 0;
    EXPECT_EQ(plug.GetMaxError(read), 0) << this->sink_.lastText;
    EXPECT_DOUBLE_EQ(read, errors);
  }
  for (bool on : {true, false}) {
    EXPECT_EQ(plug.SetMaxErrorMode(on), 0) << this->sink_.lastText;
    bool enabled = !on;
    EXPECT_EQ(plug.GetMaxErrorMode(enabled), 0) << this->sink_.lastText;
    EXPECT_EQ(enabled, on);
  }
}

REGISTER_TYPED_TEST_SUITE_P(CriteriaServer, ComparedBitsAndTheErrorLimitReachTheInstrumentAndComeBack);
