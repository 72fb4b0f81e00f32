// measurement_test.cpp - an eye-diagram measurement through the C API against the firmware server
// program: created, its port found and involved, run, its points fetched, its parameters set
// and read, and closed; every other kind's data query on the same port; on the demo analyzer's
// input 0103001 made an R2319A input of a data port of the test's own
#include "rigapitesting/liveserver.h"
#include "testsupport/eyeport.h"

#include "rigapi/qx38655.h"

#include <gtest/gtest.h>

#include <chrono>
#include <iterator>
#include <memory>
#include <string>
#include <thread>

namespace {

// Drives a live firmware server through the C API, giving each test a fresh session and a fresh
// eye receiver port. SetUp opens the session, selects DEMO and then builds the port, whose
// commands travel through Ask on that same session. A test stores its measurement handle in
// measurement_, looks up EYERX among the data ports with EyePort and passes the returned number to
// the port calls. TearDown closes whatever measurement_ still holds, so a test that closes its own
// measurement sets it back to 0.
class MeasurementTest : public ::testing::Test {
protected:
  void SetUp() override {
    // A fatal failure here skips the test body but not TearDown. owned_ is then still null, which
    // does no harm because measurement_ is 0 and Session() is not reached.
    ASSERT_TRUE(LiveServer::Shared().Running()) << LiveServer::Shared().Output();
    owned_ = std::make_unique<ScopedSession>();
    ASSERT_EQ(Session().Select("DEMO"), 0) << Session().DrainErrors();
    // The callback captures this and goes through Session(), so the session has to exist with its
    // system selected before the port can send anything.
    eye_ = std::make_unique<EyeReceiverPort>([this](const std::string& command) { return Ask(command); });
  }
  void TearDown() override {
    // The status is ignored because this is only cleanup. It has to happen while the session is
    // open, since the handle is addressed through it.
    if (measurement_ != 0) qx38655_measClose(Session().Id(), measurement_);
    eye_.reset();
  }

  const ScopedSession& Session() const { return *owned_; }

  // A command or query below the session's handle; its answer, with its status checked.
  std::string Ask(const std::string& command) {
    // Room for the 5,000 characters a text output holds at most, and its NUL.
    char answer[5002];
    // EXPECT and not ASSERT: a fatal assertion compiles only in a function returning void, and
    // this one returns the answer.
    EXPECT_EQ(qx38655_call_Q(Session().Id(), command.c_str(), sizeof answer, answer), 0)
        << command << ": " << Session().DrainErrors();
    return answer;
  }

  // Fits calls that take the session, then their own arguments, then size and buffer.
  // Text(qx38655_portType_Q, measurement_, "DATA", 2) becomes query(session, measurement_, "DATA",
  // 2, 5002, answer).
  template <class Query, class... Args>
  std::string Text(Query query, Args... args) {
    char answer[5002];
    const std::int32_t status = query(Session().Id(), args..., static_cast<std::int32_t>(sizeof answer), answer);
    EXPECT_EQ(status, 0) << Session().DrainErrors();
    return answer;
  }

  void Create() {
    // One system is given as the session and the other as 0; the scripted test shows both forms
    // sent as the session's own handle.
    ASSERT_EQ(qx38655_measCreateEyeDiagram_Q(Session().Id(), Session().Id(), 0, 0.0, &measurement_), 0)
        << Session().DrainErrors();
    ASSERT_GT(measurement_, 0);
  }

  // The number of EYERX in the measurement's port list, 0 when it is missing.
  std::int32_t EyePort() {
    const std::string names = Text(qx38655_portNameList_Q, measurement_, "DATA");
    std::int32_t number = 1;
    // Walks the comma-separated quoted names, counting from 1. For "A","EYERX" the first pass
    // compares "A" and moves to index 4, the second finds the name and returns 2.
    for (std::size_t at = 0; at < names.size(); ++number) {
      const std::size_t comma = names.find(',', at);
      // The quotes are part of the comparison, so a longer name containing EYERX does not match.
      // For the last name comma is npos, and substr cuts the oversized length at the end of the
      // text.
      if (names.substr(at, comma - at) == "\"EYERX\"") return number;
      // Without this stop npos + 1 would wrap to 0 and the search would start over for ever.
      if (comma == std::string::npos) break;
      at = comma + 1;
    }
    // Marks the test as failed without leaving the function, so the caller gets 0, which is no
    // port number.
    ADD_FAILURE() << names;
    return 0;
  }

  // Opened once the server runs, so that it reaches it.
  std::unique_ptr<ScopedSession> owned_;
  // Declared after owned_ and so destroyed before it, as its callback needs the session.
  std::unique_ptr<EyeReceiverPort> eye_;
  std::int32_t measurement_ = 0;
};

// The calls follow the order a run needs: involve the terminal, go, wait for the end, fetch until
// nothing is pending. Steps that later ones rest on are asserted, while values merely read are
// expected.
TEST_F(MeasurementTest, AnEyeRunFetchesTheSimulatedPointBlockByBlock) {
  Create();
  const std::int32_t port = EyePort();
  ASSERT_GT(port, 0);
  EXPECT_EQ(Text(qx38655_portType_Q, measurement_, "DATA", port), "OUTPUT_PORT");
  EXPECT_EQ(Text(qx38655_measPortSpecies_Q, measurement_, "DATA", port), "ELEC");
  EXPECT_NE(Text(qx38655_terminalNameList_Q, measurement_, "DATA", port), "");
  ASSERT_EQ(qx38655_measInvolved(Session().Id(), measurement_, "DATA", port, 1, 1), 0) << Session().DrainErrors();
  std::int16_t involved = 0;
  EXPECT_EQ(qx38655_measInvolved_Q(Session().Id(), measurement_, "DATA", port, 1, &involved), 0);
  EXPECT_EQ(involved, 1);
  ASSERT_EQ(qx38655_measGo(Session().Id(), measurement_), 0) << Session().DrainErrors();
  // The run ends on its own; its state is asked until it does.
  std::string state = "RUNN";
  // Starting from RUNN makes the loop ask at least once, the first time without waiting. The guard
  // limits it to 999 sleeps of 10 ms, about ten seconds; a run still going then fails the check
  // for PROG.
  for (int guard = 0; guard < 1000 && state == "RUNN"; ++guard) {
    if (guard > 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    state = Text(qx38655_measState_Q, measurement_);
  }
  EXPECT_EQ(state, "PROG");
  double progress = 0;
  EXPECT_EQ(qx38655_measResolutionPair_Q(Session().Id(), measurement_, &progress), 0);
  EXPECT_EQ(progress, 1.0);

  // The simulated device's eye comes in blocks of at most ten points, each threshold's times
  // rising across the blocks, until none is pending.
  double columns[6][10] = {};
  std::int16_t extrapolated[10] = {};
  std::int16_t pending = 1;
  std::int32_t total = 0;
  double lastTime = 0;
  // Far from any threshold the eye delivers, so the first point is not compared with the initial
  // lastTime.
  double lastThreshold = 1e9;
  for (int guard = 0; guard < 10000 && pending != 0; ++guard) {
    // count goes in as the room in the arrays and comes back as the points delivered, so it is set
    // anew for each block.
    std::int32_t count = 10;
    ASSERT_EQ(qx38655_measEyeDiagramData_Q(Session().Id(), measurement_, port, 1, &pending, &count,
                                           columns[0], columns[1], columns[2], columns[3], columns[4],
                                           columns[5], extrapolated),
              0)
        << Session().DrainErrors();
    // Guards the loop below, which would read past the ten-element columns if count were larger.
    ASSERT_LE(count, 10);
    // Only the last block may be short: 7 points with more pending fail, 7 with none pending pass.
    ASSERT_TRUE(count == 10 || pending == 0) << count;
    for (std::int32_t point = 0; point < count; ++point) {
      // lastTime and lastThreshold outlive the block, so the rise is also checked between the last
      // point of one block and the first of the next. A new threshold may start at an earlier
      // time.
      if (columns[1][point] == lastThreshold) {
        EXPECT_GT(columns[0][point], lastTime);
      }
      lastTime = columns[0][point];
      lastThreshold = columns[1][point];
      EXPECT_EQ(columns[2][point], 1e6);
    }
    total += count;
  }
  // More than ten points cannot come in one block, so this proves that the fetch crossed a block
  // boundary.
  EXPECT_GT(total, 10);
  // Asking again after the last block is no error: the status is 0 and count drops from 10 to 0.
  std::int32_t count = 10;
  EXPECT_EQ(qx38655_measEyeDiagramData_Q(Session().Id(), measurement_, port, 1, &pending, &count, columns[0],
                                         columns[1], columns[2], columns[3], columns[4], columns[5],
                                         extrapolated),
            0);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(pending, 0);

  ASSERT_EQ(qx38655_measClose(Session().Id(), measurement_), 0) << Session().DrainErrors();
  // The closed handle is still a well-formed number, so the refusal comes from the instrument and
  // leaves an entry in its queue.
  EXPECT_EQ(qx38655_measGo(Session().Id(), measurement_), QX38655_INSTRUMENT_ERROR);
  // Keeps TearDown from closing the handle a second time.
  measurement_ = 0;
  EXPECT_NE(Session().DrainErrors(), "");
}

// Each eye parameter written is read back as the instrument keeps it.
TEST_F(MeasurementTest, EyeParametersAreWrittenAndReadBack) {
  Create();
  const std::int32_t id = Session().Id();
  const struct {
    std::int32_t (*set)(std::int32_t, std::int32_t, double);
    std::int32_t (*get)(std::int32_t, std::int32_t, double*);
    double value;
  } numbers[] = {
      {qx38655_measEyeDiagramThrRangeLow, qx38655_measEyeDiagramThrRangeLow_Q, 1e-05},
      {qx38655_measEyeDiagramThrRangeHigh, qx38655_measEyeDiagramThrRangeHigh_Q, 0.25},
      {qx38655_measEyeDiagramThrResolution, qx38655_measEyeDiagramThrResolution_Q, 0.005},
      {qx38655_measEyeDiagramTimeResolution, qx38655_measEyeDiagramTimeResolution_Q, 0.0625},
      {qx38655_measEyeDiagramMaxCompBits, qx38655_measEyeDiagramMaxCompBits_Q, 1.5e9},
      {qx38655_measEyeDiagramMaxError, qx38655_measEyeDiagramMaxError_Q, 1500},
  };
  for (const auto& number : numbers) {
    EXPECT_EQ(number.set(id, measurement_, number.value), 0) << number.value << Session().DrainErrors();
    // No value in the table is negative, so an output left unwritten cannot pass.
    double read = -1;
    EXPECT_EQ(number.get(id, measurement_, &read), 0) << number.value;
    EXPECT_DOUBLE_EQ(read, number.value);
  }
  // A raw query keeps the quotes of a string answer, whereas portType_Q above returns OUTPUT_PORT
  // without them.
  EXPECT_EQ(Ask(":DIAG:PROP:STR? \"PRODNO\",\"0103001\""), "\"R2319A\"");
  // Two parameters appear with two values each. A setter that changed nothing could match at most
  // one of its two rows.
  const struct {
    std::int32_t (*set)(std::int32_t, std::int32_t, const char*);
    std::int32_t (*get)(std::int32_t, std::int32_t, std::int32_t, char*);
    const char* value;
  } words[] = {
      {qx38655_measEyeDiagramTimeResoType, qx38655_measEyeDiagramTimeResoType_Q, "TIME"},
      {qx38655_measEyeDiagramTimeResoType, qx38655_measEyeDiagramTimeResoType_Q, "UINT"},
      {qx38655_measEyeDiagramMaxErrorMode, qx38655_measEyeDiagramMaxErrorMode_Q, "ENAB"},
      {qx38655_measEyeDiagramMaxErrorMode, qx38655_measEyeDiagramMaxErrorMode_Q, "DIS"},
      {qx38655_measEyeDiagramUsedPorts, qx38655_measEyeDiagramUsedPorts_Q, "ELEC"},
  };
  for (const auto& word : words) {
    EXPECT_EQ(word.set(id, measurement_, word.value), 0) << word.value << Session().DrainErrors();
    EXPECT_EQ(Text(word.get, measurement_), word.value);
  }
  for (std::int16_t fixed : {1, 0}) {
    EXPECT_EQ(qx38655_measEyeDiagramTimeStepFixed(id, measurement_, fixed), 0) << Session().DrainErrors();
    std::int16_t read = -1;
    EXPECT_EQ(qx38655_measEyeDiagramTimeStepFixed_Q(id, measurement_, &read), 0);
    EXPECT_EQ(read, fixed);
  }
  double resolution = 0;
  // Takes no measurement handle; the number selects the quantity asked for, as 5 selects DBM in
  // the scripted test.
  EXPECT_EQ(qx38655_measResolution_Q(id, 3, &resolution), 0) << Session().DrainErrors();
  EXPECT_GT(resolution, 0);
  EXPECT_NE(Text(qx38655_measCapability_Q, "EYE"), "");
}

// The generator system gets its own session; a measurement names both systems.
TEST_F(MeasurementTest, ASecondSystemServesAsTheGenerator) {
  std::int32_t second = 0;
  ASSERT_EQ(qx38655_measInitSystem2(Session().Id(), "SECOND", &second), 0) << Session().DrainErrors();
  ASSERT_NE(second, 0);
  EXPECT_NE(second, Session().Id());
  EXPECT_EQ(qx38655_measCreateEyeDiagram_Q(Session().Id(), second, second, 0.25, &measurement_), 0)
      << Session().DrainErrors();
  EXPECT_EQ(qx38655_measDelayedSystem(Session().Id(), measurement_, 0, 0.0), 0) << Session().DrainErrors();
  // The measurement names the second system, so it is closed before that system's session.
  qx38655_measClose(Session().Id(), measurement_);
  measurement_ = 0;
  // The second session is the test's own to close, as TearDown knows only the first.
  EXPECT_EQ(qx38655_close(second), 0);
  // second still holds the closed handle here, so reading 0 below shows that a refusal by the
  // instrument clears the output.
  EXPECT_EQ(qx38655_measInitSystem2(Session().Id(), "NOSUCH", &second), QX38655_INSTRUMENT_ERROR);
  EXPECT_EQ(second, 0);
  EXPECT_NE(Session().DrainErrors().find("NOSUCH"), std::string::npos);
}

// Before a run an involved terminal of each kind has no records and none pending.
TEST_F(MeasurementTest, EveryKindsDataQueryReachesTheEyePortsTerminal) {
  // Each row is one column of four values, matching the count of 4 passed in. The arrays stay
  // uninitialised because with no records nothing is read from them.
  double reals[10][4];
  std::int16_t flags[4];
  std::int32_t wholes[4];
  using Create = std::int32_t (*)(std::int32_t, std::int32_t, std::int32_t, double, std::int32_t*);
  // The order must match the switch below, where the index picks the data query: 1 is the fast eye
  // mask and 3 falls to default. In this body the alias Create hides the fixture's method of that
  // name.
  const Create kinds[] = {qx38655_measCreateOutputTiming_Q, qx38655_measCreateFastEyeMask_Q,
                          qx38655_measCreateBERate_Q, qx38655_measCreateOutputLevel_Q};
  const std::int32_t id = Session().Id();
  for (std::size_t kind = 0; kind < std::size(kinds); ++kind) {
    // Stored in the member so that TearDown closes it when an assertion leaves the loop early.
    ASSERT_EQ(kinds[kind](id, id, 0, 0.0, &measurement_), 0) << Session().DrainErrors();
    const std::int32_t measurement = measurement_;
    const std::int32_t port = EyePort();
    ASSERT_EQ(qx38655_measInvolved(id, measurement, "DATA", port, 1, 1), 0) << Session().DrainErrors();
    // Neither -1 nor 4 is an expected result, so both outputs must really have been written.
    std::int16_t pending = -1;
    std::int32_t count = 4;
    std::int32_t status = 0;
    switch (kind) {
      case 0:
        status = qx38655_measOutputTimingData_Q(id, measurement, port, 1, &pending, &count, reals[0], reals[1],
                                                reals[2], reals[3], reals[4], flags);
        break;
      case 1:
        status = qx38655_measFastEyeMaskData_Q(id, measurement, port, 1, &pending, &count, reals[0], reals[1],
                                               reals[2], reals[3], reals[4], reals[5], flags, reals[6],
                                               reals[7], wholes);
        break;
      case 2:
        status = qx38655_measBERateData_Q(id, measurement, port, 1, &pending, &count, flags, wholes, reals[0],
                                          reals[1], reals[2], reals[3], reals[4]);
        break;
      default:
        status = qx38655_measOutputLevelData_Q(id, measurement, port, 1, &pending, &count, reals[0], reals[1],
                                               reals[2], reals[3], reals[4], flags);
        break;
    }
    EXPECT_EQ(status, 0) << kind << Session().DrainErrors();
    EXPECT_EQ(count, 0) << kind;
    EXPECT_EQ(pending, 0) << kind;
    EXPECT_EQ(qx38655_measClose(id, measurement), 0);
    // Cleared once closed; the next pass overwrites it with a new handle.
    measurement_ = 0;
  }
}

}  // namespace
