// wexlfixture.cpp - interface key, controller and error record of the library's tests
#include "wexlfixture.h"

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "wexl/wexl.h"
#include "wexl/wexlinterfaces.h"

std::vector<std::pair<int, int>> WexlTest::errors_;

void WexlTest::SetUp() {
  const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  // A bus of its own for every run of a test: the library's boards outlive their sessions.
  static int runs = 0;
  ::setenv("VYRKESSGPIBSIM", (std::to_string(::getpid()) + test + std::to_string(++runs)).c_str(), 1);
  ASSERT_GE(wexl::AddInterface({"qxib7", "gpibsim", 7}), 0);
  errors_.clear();
  wexl_onerror([](int session, int error) { errors_.emplace_back(session, error); });
}

void WexlTest::TearDown() {
  wexl_onerror(nullptr);
  for (const int session : sessions_) wexl_close(session);
}

int WexlTest::Open(const char* interfaceText) {
  const int session = wexl_open(interfaceText);
  EXPECT_NE(session, 0) << interfaceText;
  if (session != 0) sessions_.push_back(session);
  return session;
}
