// countertrace_test.cpp - the update counters of the eye ports and terminals trace under their
// names how many updates the model's gatekeeper held back (through the real trace server, in a
// child process, as tracing once off stays off for the process)
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../../../common/tests/tracefixture.h"
#include "eyemodelfixture.h"
#include "qzcommon/qzLogger.h"

namespace {

using CounterTraceTest = LoggerTest;

TEST_F(CounterTraceTest, EachCounterTracesItsNameAndTheUpdatesItCollected) {
  TurnOn();
  RegisterSink();
  EXPECT_IN_CHILD(([] {
    qzcommon::detail::tracingAllowed.store(true);
    EyeModelFixture f;
    CqzEYEDataPort* port = f.AddPort(1);
    CqzEYEDataTerminal* terminal = f.AddTerminal(port, 1);
    f.model.LockUpdates(true);
    for (int k = 0; k < 3; ++k) terminal->NotifyDataUpdated();
    for (int k = 0; k < 2; ++k) port->NotifyCalculationsUpdated();
    f.model.GetDataMgr().AdvanceNewDataCount();
    f.model.LockUpdates(false);
    return terminal->GetDataUpdatedSubject().Value() == 0;
  }()));
  const std::vector<std::string> lines = Lines();
  const auto has = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
  for (const char* expected : {"11\tUIUpdateSubjects\tTerminal::Data Updated cached updates = 3",
                               "11\tUIUpdateSubjects\tDataMgr::New Data cached updates = 1"})
    EXPECT_TRUE(has(expected)) << expected;
  // The gate releases its subjects in address order: a terminal released before its port
  // recalculates and adds one update to the port's two while the port is still held.
  const std::string port = "11\tUIUpdateSubjects\tPort::Calculations Updated cached updates = ";
  EXPECT_TRUE(has(port + "2") || has(port + "3")) << port;
}

}  // namespace
