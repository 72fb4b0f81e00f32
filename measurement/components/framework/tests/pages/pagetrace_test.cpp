// pagetrace_test.cpp - a property page's destruction in the trace, through the real trace
// server (each case in a child process, as tracing once off stays off for the process)
#include <gtest/gtest.h>

#include <string>

#include "../../../../common/tests/tracefixture.h"
#include "flagspage.h"
#include "qzcommon/qzLogger.h"

namespace {

using PageTraceTest = LoggerTest;

TEST_F(PageTraceTest, TheDestroyedPageNamesItsClassInThePagesTrace) {
  TurnOn();
  RegisterSink();
  EXPECT_IN_CHILD(([] {
    // A test before this one may have traced in this process while the switch was still off,
    // which decided tracing off for the process: the child starts as a process started now would.
    qzcommon::detail::tracingAllowed.store(true);
    CComObject<FlagsPage>* page = nullptr;
    if (CComObject<FlagsPage>::CreateInstance(&page) != S_OK) return false;
    page->AddRef();
    page->Release();
    return true;
  }()));
  bool traced = false;
  for (const std::string& line : Lines())
    traced = traced || line == "3\tCqzTavMeasurePropPageBase\tFlagsPage Destroyed";
  EXPECT_TRUE(traced);
}

}  // namespace
