// scriptedpaths_test.cpp - the C API against a scripted server: refusals and their error queue,
// a server that goes away, answers cut to the caller's buffers, arguments that never reach it
#include "rigapi/qx38655.h"
#include "scriptedsession.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using ScriptedPathsTest = ScriptedSessionTest;

// Runs session-level calls against a scripted server, with the fixture's session_ already working
// below the handle _API. A refusal by the instrument returns a status, and its details are read
// afterwards through the error query. Lost connections, cut answers and bad arguments each have
// their own status. Tests of unsent calls compare server_.Received() before and after, as
// connecting has already put text there.
TEST_F(ScriptedPathsTest, ARefusedStartLeavesItsEntriesInTheHandlesQueue) {
  server_.Add(":_API:SGEN:GLOB:INIT:CONT ON", 1, "");
  // A doubled quote inside a string stands for one quote, so ""X"" is reported as "X". Reading
  // goes on past the -350 entry, because only the 0 entry ends the queue.
  for (const char* entry : {"-221,\"Settings conflict\"", "-300,\"Device-specific error;53029 \"\"X\"\"\"",
                            "-350,\"Queue overflow\"", "0,\"No error\""})
    server_.Add(":_API:SYST:ERR?", 0, entry);
  EXPECT_EQ(qx38655_systemStart(session_), QX38655_INSTRUMENT_ERROR);
  ExpectErrors({{-221, "Settings conflict"},
                  {-300, "Device-specific error;53029 \"X\""},
                  {-350, "Queue overflow"},
                  {0, "No error"}});
}

// Selecting another system destroys the old handle; its queue is no longer asked.
TEST_F(ScriptedPathsTest, ASecondSelectionReplacesTheHandleAndItsQueue) {
  server_.Add(":_API:SGEN:GLOB:INIT:CONT ON", 1, "");
  // The system name comes first in the C call, systemSelect(session, "OTHER", "KESS"), but second
  // in the command. The answer, _APIA, is the prefix of all that follows.
  server_.Add(":VYR:INST:HAND:CRE? API,\"KESS\",\"OTHER\"", 0, "_APIA");
  server_.Add(":_APIA:SYST:ERR?", 0, "0,\"No error\"");
  server_.Add(":_APIA:SGEN:GLOB:INIT:CONT ON", 0, "");
  // Leaves a refusal behind on the old handle, so that the selection has something to discard.
  EXPECT_EQ(qx38655_systemStart(session_), QX38655_INSTRUMENT_ERROR);
  ASSERT_EQ(qx38655_systemSelect(session_, "OTHER", "KESS"), 0);
  // Preset to 7, so reading 0 shows that the new handle's queue was asked and had nothing in it.
  std::int32_t code = 7;
  char text[32];
  EXPECT_EQ(qx38655_error_query(session_, &code, sizeof text, text), 0);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(qx38655_systemStart(session_), 0);
  const std::string received = server_.Received();
  EXPECT_NE(received.find(":VYR:INST:HAND:DEST _API\n"), std::string::npos) << received;
  // The colon after _API keeps :_APIA:SYST:ERR? from matching this search.
  EXPECT_EQ(received.find(":_API:SYST:ERR?"), std::string::npos) << received;
}

TEST_F(ScriptedPathsTest, AServerThatGoesAwayGivesTheLostConnectionThroughEveryLaterCall) {
  server_.Add(":_API:SGEN:GLOB:SYST:STAT?", 0, "RUNN");
  char state[16];
  // One good answer first, so that the failures below come from the stop and not from the
  // connection's setup.
  ASSERT_EQ(qx38655_systemExpandedState_Q(session_, sizeof state, state), 0);
  EXPECT_STREQ(state, "RUNN");
  server_.Stop();
  // Three rounds show that the lost state lasts and is not used up by reporting it once.
  for (int call = 0; call < 3; ++call) {
    EXPECT_EQ(qx38655_systemExpandedState_Q(session_, sizeof state, state), -18);
    // The buffer held RUNN from the earlier call; it is emptied so that an old answer cannot pass
    // for a current one.
    EXPECT_STREQ(state, "");
    EXPECT_EQ(qx38655_systemStop(session_), -18);
    std::int32_t code = 5;
    // The error query needs the server too, so it returns -18 itself and sets code from 5 to 0.
    EXPECT_EQ(qx38655_error_query(session_, &code, sizeof state, state), -18);
    EXPECT_EQ(code, 0);
  }
  char text[256];
  // Session 0 is enough here, because the text of a status does not depend on a connection.
  ASSERT_EQ(qx38655_error_message(0, -18, sizeof text, text), 0);
  EXPECT_NE(std::string(text).find("connection is lost"), std::string::npos) << text;
}

// Every text output is cut to its buffer, NUL-terminated, and says so; nothing past it is
// touched.
TEST_F(ScriptedPathsTest, AnswersAreCutToTheBufferWithTheBufferTooSmallStatus) {
  server_.Add(":VYR:INST:RES:LIST? \"KESS\"", 0, "\"SYS\",\"OTHER\"");
  server_.Add(":_API:SYST:ERR?", 0, "-100,\"Command error\"");
  server_.Add(":_API:MMEM:SETT:NAME?", 0, "\"UNTITLED\"");
  char buffer[16];
  // The filling makes a write past the stated size visible.
  std::memset(buffer, '#', sizeof buffer);
  // A size of 5 leaves four characters and the NUL, so index 5 is the first byte that must keep
  // its filling.
  EXPECT_EQ(qx38655_systemList_Q(session_, 5, buffer), QX38655_BUFFER_TOO_SMALL);
  EXPECT_STREQ(buffer, "\"SYS");
  EXPECT_EQ(buffer[5], '#');
  // The list has 13 characters, so 14 is the smallest size that holds it with the NUL, and the
  // status is 0.
  EXPECT_EQ(qx38655_systemList_Q(session_, 14, buffer), 0);
  EXPECT_STREQ(buffer, "\"SYS\",\"OTHER\"");
  std::memset(buffer, '#', sizeof buffer);
  // UNTITLED has 8 characters and needs 9 bytes; with 8 its last letter is lost.
  EXPECT_EQ(qx38655_settingCurrentName_Q(session_, 8, buffer), QX38655_BUFFER_TOO_SMALL);
  EXPECT_STREQ(buffer, "UNTITLE");
  EXPECT_EQ(buffer[8], '#');
  // The smallest size accepted: room for the NUL alone gives an empty string and the status of a
  // cut.
  EXPECT_EQ(qx38655_settingCurrentName_Q(session_, 1, buffer), QX38655_BUFFER_TOO_SMALL);
  EXPECT_STREQ(buffer, "");
  std::int32_t code = 0;
  // Only the text is cut to five characters; the code arrives whole.
  EXPECT_EQ(qx38655_error_query(session_, &code, 6, buffer), QX38655_BUFFER_TOO_SMALL);
  EXPECT_EQ(code, -100);
  EXPECT_STREQ(buffer, "Comma");
  EXPECT_EQ(qx38655_error_message(0, -3, 10, buffer), QX38655_BUFFER_TOO_SMALL);
  EXPECT_STREQ(buffer, "The conne");
  char host[4];
  char port[3];
  // Two outputs in one call are each cut to their own size, and a single status covers both.
  EXPECT_EQ(qx38655_serverDefault_Q(session_, sizeof host, host, sizeof port, port),
            QX38655_BUFFER_TOO_SMALL);
  EXPECT_EQ(std::strlen(host), 3u);
  EXPECT_EQ(std::strlen(port), 2u);
  // Without room even for the NUL there is nothing to cut to, so this is an argument error and not
  // a short buffer.
  for (std::int32_t size : {0, -1})
    EXPECT_EQ(qx38655_systemList_Q(session_, size, buffer), QX38655_INVALID_ARGUMENT) << size;
  EXPECT_EQ(qx38655_systemList_Q(session_, 16, nullptr), QX38655_INVALID_ARGUMENT);
}

// Arguments that could change what a command does are refused before anything is sent.
TEST_F(ScriptedPathsTest, ArgumentsThatWouldChangeTheCommandAreRefusedUnsent) {
  const std::string before = server_.Received();
  std::int32_t segment = 0;
  char answer[64];
  // The quote would close the file name, and what follows would run as a command of its own.
  EXPECT_EQ(qx38655_settingSave(session_, "A\";:VYR:INST:HAND:DEST _X;\""), QX38655_INVALID_ARGUMENT);
  EXPECT_EQ(qx38655_settingSave(session_, nullptr), QX38655_INVALID_ARGUMENT);
  EXPECT_EQ(qx38655_systemSwitch(session_, "ON;:SYST:CLI:LOCK"), QX38655_INVALID_ARGUMENT);
  EXPECT_EQ(qx38655_systemSwitch(session_, ""), QX38655_INVALID_ARGUMENT);
  // A carriage return could end the command line in the middle of the name.
  EXPECT_EQ(qx38655_segmentCreate(session_, "LocalSegments/S\r", "MEM", &segment), QX38655_INVALID_ARGUMENT);
  EXPECT_EQ(qx38655_segmentCreate(session_, "LocalSegments/S", "MEM", nullptr), QX38655_INVALID_ARGUMENT);
  // The outer parenthesis closes before the semicolon, so the rest lies outside the expression.
  EXPECT_EQ(qx38655_sequence(session_, "(3.0,\"\",());:SYST:CLI:LOCK"), QX38655_INVALID_ARGUMENT);
  EXPECT_EQ(qx38655_sequence(session_, "(3.0,\"\",(SEQ)"), QX38655_INVALID_ARGUMENT);
  // Opening and closing parentheses are equal in number here, three each, but the third closing
  // one comes with none open. Comparing totals would let this through.
  EXPECT_EQ(qx38655_sequence(session_, "(3.0,\"\",(SEQ)))("), QX38655_INVALID_ARGUMENT);
  // The quote is never closed, so the parenthesis after it is text and the expression has no end.
  EXPECT_EQ(qx38655_sequence(session_, "(3.0,\";)"), QX38655_INVALID_ARGUMENT);
  EXPECT_EQ(qx38655_sysPortNameList_Q(session_, "PULSE", sizeof answer, answer), QX38655_INVALID_ARGUMENT);
  EXPECT_EQ(qx38655_call_Q(session_, "", sizeof answer, answer), QX38655_INVALID_ARGUMENT);
  EXPECT_EQ(qx38655_systemSelect(session_, "", "KESS"), QX38655_INVALID_ARGUMENT);
  EXPECT_EQ(qx38655_systemSelect(session_, "SYS", nullptr), QX38655_INVALID_ARGUMENT);
  EXPECT_EQ(server_.Received(), before);
  // A quote inside quotes of an expression is the expression's own business.
  server_.Add(":_API:SGEN:GLOB:SEQ (3.0,\"a;b)\",())", 0, "");
  // Quoted characters do not count, so the depth runs 1, 2, 1, 0 and reaches 0 only at the last
  // character.
  EXPECT_EQ(qx38655_sequence(session_, "(3.0,\"a;b)\",())"), 0);
}

// These functions can be called but answer by themselves: the status comes back with nothing sent,
// even for arguments in a usual form such as 0.01.
TEST_F(ScriptedPathsTest, RowsWithoutAnInstrumentCommandAreNotSupported) {
  const std::string before = server_.Received();
  double delay = 1.5;
  EXPECT_EQ(qx38655_syncModeEnable(session_, "TRUE"), QX38655_NOT_SUPPORTED);
  EXPECT_EQ(qx38655_syncModeLevelA(session_, 0.01), QX38655_NOT_SUPPORTED);
  EXPECT_EQ(qx38655_syncModeLevelB(session_, 1e-6), QX38655_NOT_SUPPORTED);
  EXPECT_EQ(qx38655_terminalSamplEdgeCycles(session_, 1, 1, 1.0, delay), QX38655_NOT_SUPPORTED);
  EXPECT_EQ(server_.Received(), before);
  char text[128];
  ASSERT_EQ(qx38655_error_message(session_, QX38655_NOT_SUPPORTED, sizeof text, text), 0);
  EXPECT_STREQ(text, "The instrument does not support this function");
}

TEST_F(ScriptedPathsTest, CallsGoBelowTheSelectedHandleWithTheirArgumentsInPlace) {
  server_.Add(":_API:EDIT:SEGM3:PATT:DATA 2,4480,2,8959,\"FFC0\"", 0, "");
  // The caller passes only the four positions, and the call adds HEX. The quotes around 6F are
  // removed before it reaches the buffer.
  server_.Add(":_API:EDIT:SEGM3:PATT:DATA? 1,0,1,9,HEX", 0, "\"6F\"");
  // 25e-12 has to be written as 2.5e-11 to meet this entry.
  server_.Add(":_API:SGEN:PDAT2:TERM1:INP:DEL:SWE 2.5e-11", 0, "");
  server_.Add(":_API:SGEN:PDAT2:TERM1:INP:SYNC:POFF?", 0, "-1.25E-10");
  // The segment's name is sent in quotes, while MEM goes out as a bare word.
  server_.Add(":_API:EDIT:SEGM:CRE? \"LocalSegments/F\",MEM", 0, "3");
  server_.Add(":_API:MMEM:SEGM:LOAD \"/data/crpat.seg\",\"\"", 0, "");
  server_.Add(":_API:SGEN:PDAT:NUMB?", 0, "two");
  EXPECT_EQ(qx38655_segmentDataWrite(session_, 3, 2, 4480, 2, 8959, "FFC0"), 0);
  char hex[8];
  EXPECT_EQ(qx38655_segmentData_Q(session_, 3, 1, 0, 1, 9, sizeof hex, hex), 0);
  EXPECT_STREQ(hex, "6F");
  EXPECT_EQ(qx38655_terminalInputSweepDelay(session_, 2, 1, 25e-12), 0);
  double delay = 0;
  EXPECT_EQ(qx38655_terminalInputActualDelay_Q(session_, 2, 1, &delay), 0);
  EXPECT_DOUBLE_EQ(delay, -1.25e-10);
  std::int32_t segment = 0;
  EXPECT_EQ(qx38655_segmentCreate(session_, "LocalSegments/F", "MEM", &segment), 0);
  EXPECT_EQ(segment, 3);
  EXPECT_EQ(qx38655_segmentLoadFromFile(session_, "/data/crpat.seg", "ON", ""), 0);
  std::int32_t ports = 7;
  // The answer two is not a number, so the status says so and ports keeps its 7.
  EXPECT_EQ(qx38655_nrOfPorts_Q(session_, "DATA", &ports), QX38655_UNEXPECTED_ANSWER);
  EXPECT_EQ(ports, 7);
}

}  // namespace
