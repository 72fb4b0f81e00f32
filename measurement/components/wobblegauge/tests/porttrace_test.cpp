// porttrace_test.cpp - a spectral-jitter port traces, under its logger's name, each terminal it
// takes and its queries of involved terminals and valid calculations (through the real trace
// server, in a child process, as tracing once off stays off for the process)
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../../../common/tests/tracefixture.h"
#include "qzcommon/qzLogger.h"
#include "specjitmodelfixture.h"

namespace {

using PortTraceTest = LoggerTest;

TEST_F(PortTraceTest, ThePortTracesTheTerminalItTakesAndItsQueriesWithItsName) {
  TurnOn();
  RegisterSink();
  EXPECT_IN_CHILD(([] {
    qzcommon::detail::tracingAllowed.store(true);
    SpecJitTwoTerminals f;
    return f.port->SubTerminalCount() == 2 && !f.port->CalculationsValid();
  }()));
  const std::vector<std::string> lines = Lines();
  for (const char* expected : {"11\tCqzSPECJITDataPort\tAddTerminal(pTerminal = ) -- [1:1] In",
                               "11\tCqzSPECJITDataPort\tAddTerminal(pTerminal = ) -- [1:2] In",
                               "11\tCqzSPECJITDataPort\tSubTerminalCount -- [1] Analyzer",
                               "11\tCqzSPECJITDataPort\tCalculationsValid -- [1] Analyzer"})
    EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end()) << expected;
}

}  // namespace
