// scriptedmeas_test.cpp - the measurement calls against a scripted server: commands below MEAS
// with the sessions' handles, the measurement queue read before the system's, and points
// answers that cannot be taken apart
#include "rigapi/qx38655.h"
#include "scriptedsession.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using ScriptedMeasTest = ScriptedSessionTest;

// Compares the exact text of measurement commands, and the reading of their answers, with a
// script. Each server_.Add pairs a command with a status, where 1 means refused, and an answer, so
// a call returning 0 has spelled its command as scripted. Outputs are preset to values the answers
// do not contain, which shows whether a call wrote them. Refusals by the API itself are told apart
// from those of the instrument by their status.
TEST_F(ScriptedMeasTest, CommandsGoBelowMeasWithTheHandlesAndNumbersInPlace) {
  // The call below passes 0 for one system and session_ for the other, and both are sent as _API.
  // The answered 4 then becomes part of later headers, as in GEN4 and EYE4.
  server_.Add(":MEAS:EYE:CRE? _API,_API,_API,0.5", 0, "4");
  server_.Add(":MEAS:GEN4:PDAT2:TERM1:INV 1", 0, "");
  server_.Add(":MEAS:GEN4:PDAT2:TERM1:INV?", 0, "1");
  // The number's spelling counts: 1e-5 has to be sent as 1e-05 to meet this entry.
  server_.Add(":MEAS:EYE4:PAR:THR:RANG:LOW 1e-05", 0, "");
  server_.Add(":MEAS:GEN:RES? DBM", 0, "+1.0E-2");
  server_.Add(":MEAS:GEN4:PDAT2:TYPE?", 0, "\"OUTPUT_PORT\"");
  std::int32_t measurement = 0;
  ASSERT_EQ(qx38655_measCreateEyeDiagram_Q(session_, 0, session_, 0.5, &measurement), 0);
  EXPECT_EQ(measurement, 4);
  // The last argument is a switch, so 7 is sent as 1.
  EXPECT_EQ(qx38655_measInvolved(session_, 4, "DATA", 2, 1, 7), 0);
  std::int16_t involved = 0;
  EXPECT_EQ(qx38655_measInvolved_Q(session_, 4, "DATA", 2, 1, &involved), 0);
  EXPECT_EQ(involved, 1);
  EXPECT_EQ(qx38655_measEyeDiagramThrRangeLow(session_, 4, 1e-5), 0);
  double resolution = 0;
  // Quantity 5 is sent as DBM, and the answer's leading plus sign and capital E are accepted.
  EXPECT_EQ(qx38655_measResolution_Q(session_, 5, &resolution), 0);
  EXPECT_DOUBLE_EQ(resolution, 0.01);
  char type[5002];
  EXPECT_EQ(qx38655_portType_Q(session_, 4, "DATA", 2, sizeof type, type), 0);
  EXPECT_STREQ(type, "OUTPUT_PORT");
}

// Refused before anything is sent: the scripted server would answer an unknown command with an
// instrument error instead.
TEST_F(ScriptedMeasTest, BadArgumentsAreRefusedUnsent) {
  std::int32_t measurement = 9;
  EXPECT_EQ(qx38655_measCreateEyeDiagram_Q(session_, 0, 0, -1.0, &measurement), QX38655_INVALID_ARGUMENT);
  // NaN needs a refusal of its own, since a comparison such as delay < 0 is false for it.
  EXPECT_EQ(qx38655_measCreateSJ_Q(session_, 0, 0, std::nan(""), &measurement), QX38655_INVALID_ARGUMENT);
  // An unknown system handle has its own status, distinct from that of a bad delay.
  EXPECT_EQ(qx38655_measCreateBERate_Q(session_, 12345, 0, 0.0, &measurement), QX38655_INVALID_SESSION);
  EXPECT_EQ(measurement, 9);
  EXPECT_EQ(qx38655_measDelayedSystem(session_, 1, 0, -0.5), QX38655_INVALID_ARGUMENT);
  EXPECT_EQ(qx38655_measEyeDiagramMaxCompBits(session_, 1, INFINITY), QX38655_INVALID_ARGUMENT);
  // The semicolon would end the parameter and start a second command on the same line.
  EXPECT_EQ(qx38655_measEyeDiagramTimeResoType(session_, 1, "TIME;:X"), QX38655_INVALID_ARGUMENT);
  EXPECT_EQ(qx38655_measInvolved(session_, 1, "PULSE", 1, 1, 1), QX38655_INVALID_ARGUMENT);
  double resolution = 3;
  // 12 and -1 lie on either side of the accepted quantity numbers, and resolution keeps its 3.
  EXPECT_EQ(qx38655_measResolution_Q(session_, 12, &resolution), QX38655_INVALID_ARGUMENT);
  EXPECT_EQ(qx38655_measResolution_Q(session_, -1, &resolution), QX38655_INVALID_ARGUMENT);
  EXPECT_EQ(resolution, 3);
  std::int32_t second = 5;
  // An empty name is refused before sending and leaves second at 5, unlike a refusal by the
  // instrument, which sets it to 0.
  EXPECT_EQ(qx38655_measInitSystem2(session_, "", &second), QX38655_INVALID_ARGUMENT);
  EXPECT_EQ(second, 5);
  // The received text also holds what the fixture sent while connecting, so the check looks for
  // :MEAS and not for an empty string.
  EXPECT_EQ(server_.Received().find(":MEAS"), std::string::npos) << server_.Received();
}

// Each queue is read until its 0 entry. The one ending the measurement queue is not passed on: the
// caller sees -222, then -221 from the system's queue, and a single closing 0.
TEST_F(ScriptedMeasTest, ARefusedMeasurementCallReadsTheMeasurementQueueThenTheSystems) {
  server_.Add(":MEAS:GEN3:GO", 1, "");
  server_.Add(":MEAS:SYST:ERR?", 0, "-222,\"Data out of range;measurement 3\"");
  server_.Add(":MEAS:SYST:ERR?", 0, "0,\"No error\"");
  server_.Add(":_API:SYST:ERR?", 0, "-221,\"Settings conflict\"");
  server_.Add(":_API:SYST:ERR?", 0, "0,\"No error\"");
  EXPECT_EQ(qx38655_measGo(session_, 3), QX38655_INSTRUMENT_ERROR);
  ExpectErrors({{-222, "Data out of range;measurement 3"}, {-221, "Settings conflict"}, {0, "No error"}});
}

// Seven columns of two points; an answer that does not fit the request leaves them untouched.
TEST_F(ScriptedMeasTest, PointsAnswersAreTakenApartOrRefusedWhole) {
  const std::string query = ":MEAS:EYE2:PDAT1:TERM1:FETC:DATA? 2";
  // An answer is the point count, the pending flag and seven fields per point, so two points make
  // 2 + 2 * 7 = 16 fields. The row announcing 3 points is well formed with 23 fields, but exceeds
  // the request for 2.
  const struct {
    const char* answer;
    std::int32_t status;
  } cases[] = {
      {"2,1,1,2,3,4,5,6,0,1.5e-3,-2,3,4,5,6E+1,1", 0},
      {"1,0,1,2,3,4,5,6", QX38655_UNEXPECTED_ANSWER},          // short of the flag
      {"3,0,1,2,3,4,5,6,0,1,2,3,4,5,6,0,1,2,3,4,5,6,0", QX38655_UNEXPECTED_ANSWER},  // above the request
      {"1,0,1,2,3,4,5,6,0,7", QX38655_UNEXPECTED_ANSWER},      // a field too many
      {"1,0,1,2,x,4,5,6,0", QX38655_UNEXPECTED_ANSWER},        // not a number
      {"1", QX38655_UNEXPECTED_ANSWER},
      {"0,0", 0},
  };
  // The script hands its replies out in order.
  for (const auto& c : cases) server_.Add(query, 0, c.answer);
  // Has to run through the cases in the order in which their replies were added.
  for (const auto& c : cases) {
    double columns[6][2] = {{-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}};
    std::int16_t extrapolated[2] = {-1, -1};
    std::int16_t pending = -1;
    std::int32_t count = 2;
    EXPECT_EQ(qx38655_measEyeDiagramData_Q(session_, 2, 1, 1, &pending, &count, columns[0], columns[1],
                                           columns[2], columns[3], columns[4], columns[5], extrapolated),
              c.status)
        << c.answer;
    // In the row with x two good fields come before the bad one, yet columns[0][0] stays -1: the
    // whole answer is checked before anything is stored. count also keeps the requested 2.
    if (c.status != 0) {
      EXPECT_EQ(count, 2) << c.answer;
      EXPECT_EQ(pending, -1) << c.answer;
      EXPECT_EQ(columns[0][0], -1) << c.answer;
      EXPECT_EQ(extrapolated[0], -1) << c.answer;
    } else if (count == 2) {
      EXPECT_EQ(pending, 1);
      EXPECT_EQ(columns[0][0], 1);
      EXPECT_EQ(columns[5][0], 6);
      // The answer runs point by point and the arrays column by column, so the eighth field after
      // the two leading ones lands in columns[0][1].
      EXPECT_EQ(columns[0][1], 1.5e-3);
      EXPECT_EQ(columns[1][1], -2);
      EXPECT_EQ(columns[5][1], 60);
      EXPECT_EQ(extrapolated[0], 0);
      EXPECT_EQ(extrapolated[1], 1);
    } else {
      // 0,0 is a valid empty answer: count and pending are written and the columns stay as they
      // were.
      EXPECT_EQ(count, 0);
      EXPECT_EQ(pending, 0);
      EXPECT_EQ(columns[0][0], -1);
    }
  }
  std::int32_t none = 0;
  // One element is enough, because the call has to fail before writing: it asks for 0 points and
  // passes a null sixth column.
  double column[1];
  std::int16_t flag[1];
  std::int16_t pending = 0;
  EXPECT_EQ(qx38655_measEyeDiagramData_Q(session_, 2, 1, 1, &pending, &none, column, column, column,
                                         column, column, nullptr, flag),
            QX38655_INVALID_ARGUMENT);
}

// Each kind's fields reach the caller's arrays by meaning, whatever their order in the answer;
// a field that is not a number of its column's type refuses the whole answer.
TEST_F(ScriptedMeasTest, EveryKindsRecordsGoToTheirColumns) {
  // After count and pending come the interval 17, the ratio 2.5e-3 and the flag 1, while the call
  // takes the flag array first and the interval second. The last field, 3, belongs in values[4].
  server_.Add(":MEAS:BER3:PDAT1:TERM2:FETC:DATA? 2", 0, "1,0,17,2.5e-3,1,1e9,4,1,3");
  // 17.5 is a good number but does not fit the whole-number interval column.
  server_.Add(":MEAS:BER3:PDAT1:TERM2:FETC:DATA? 2", 0, "1,0,17.5,2.5e-3,1,1e9,4,1,3");
  std::int16_t pending = -1;
  std::int32_t count = 2;
  std::int16_t resynchronised[2] = {-1, -1};
  std::int32_t interval[2] = {-1, -1};
  double values[5][2] = {};
  ASSERT_EQ(qx38655_measBERateData_Q(session_, 3, 1, 2, &pending, &count, resynchronised, interval, values[0],
                                     values[1], values[2], values[3], values[4]),
            0);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(interval[0], 17);
  EXPECT_EQ(values[0][0], 2.5e-3);
  EXPECT_EQ(resynchronised[0], 1);
  EXPECT_EQ(values[1][0], 1e9);
  EXPECT_EQ(values[4][0], 3);
  // The first answer lowered count to 1, so it is set back to the room in the arrays.
  count = 2;
  EXPECT_EQ(qx38655_measBERateData_Q(session_, 3, 1, 2, &pending, &count, resynchronised, interval, values[0],
                                     values[1], values[2], values[3], values[4]),
            QX38655_UNEXPECTED_ANSWER)
      << "an interval number that is not whole";
  EXPECT_EQ(count, 2);

  // One record of ten fields: 1 to 6 fill the first six columns, the flag 1 follows, then 7 and 8,
  // and last the type 2.
  server_.Add(":MEAS:FEM4:PDAT1:TERM1:FETC:DATA:REL? 1", 0, "1,1,1,2,3,4,5,6,1,7,8,2");
  double mask[8][1] = {};
  std::int16_t extrapolated[1] = {};
  std::int32_t type[1] = {};
  count = 1;
  ASSERT_EQ(qx38655_measFastEyeMaskData_Q(session_, 4, 1, 1, &pending, &count, mask[0], mask[1], mask[2], mask[3],
                                          mask[4], mask[5], extrapolated, mask[6], mask[7], type),
            0);
  EXPECT_EQ(pending, 1);
  EXPECT_EQ(mask[5][0], 6);
  EXPECT_EQ(extrapolated[0], 1);
  EXPECT_EQ(mask[7][0], 8);
  EXPECT_EQ(type[0], 2);

  server_.Add(":MEAS:FEM4:PAR:POIN? 2", 0, "1.5e-10,0.25");
  // With the threshold missing the pair is refused whole, so the delay that did arrive is not
  // stored either.
  server_.Add(":MEAS:FEM4:PAR:POIN? 2", 0, "1.5e-10");
  double delay = -1;
  double threshold = -1;
  EXPECT_EQ(qx38655_measFastEyeMaskPoint_Q(session_, 4, 2, &delay, &threshold), 0);
  EXPECT_EQ(delay, 1.5e-10);
  EXPECT_EQ(threshold, 0.25);
  delay = -1;
  EXPECT_EQ(qx38655_measFastEyeMaskPoint_Q(session_, 4, 2, &delay, &threshold), QX38655_UNEXPECTED_ANSWER);
  EXPECT_EQ(delay, -1);

  // The spectrum gives exactly what was asked; the dominant frequencies at most that.
  // The spectrum comes as a block of little-endian floats.
  const float sent[2] = {1.5e-3f, 2.5e-3f};
  // The header reads as # for a block, 1 for one digit of length, and 8 for the bytes that follow,
  // two floats of four bytes.
  const std::string block = "#18" + std::string(reinterpret_cast<const char*>(sent), sizeof sent);
  server_.Add(":MEAS:SJIT5:PDAT1:TERM1:FETC:DAT:BIN? 0,2", 0, block);
  // The header still promises 8 bytes but only 7 follow, so the answer is refused and powers stays
  // untouched.
  server_.Add(":MEAS:SJIT5:PDAT1:TERM1:FETC:DAT:BIN? 0,2", 0, block.substr(0, block.size() - 1));
  float powers[2] = {-1, -1};
  EXPECT_EQ(qx38655_measSJValue_Q(session_, 5, 1, 1, 0, 2, powers), 0);
  // Exact equality holds because the bits of the floats are carried over without passing through
  // decimal text.
  EXPECT_EQ(powers[0], 1.5e-3f);
  EXPECT_EQ(powers[1], 2.5e-3f);
  powers[0] = -1;
  EXPECT_EQ(qx38655_measSJValue_Q(session_, 5, 1, 1, 0, 2, powers), QX38655_UNEXPECTED_ANSWER);
  EXPECT_EQ(powers[0], -1);
  // Asked for up to 3, the server sends four numbers, which make two pairs of frequency and level;
  // count comes back as 2.
  server_.Add(":MEAS:SJIT5:PDAT1:TERM1:FETC:DFR? 3", 0, "1e6,-20,2e6,-30");
  double frequencies[3] = {};
  double levels[3] = {};
  count = 3;
  EXPECT_EQ(qx38655_measSJDominantFrequencies_Q(session_, 5, 1, 1, &count, frequencies, levels), 0);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(frequencies[1], 2e6);
  EXPECT_EQ(levels[1], -30);
}

// A text output never holds more than 5,000 characters, whatever the buffer's size.
TEST_F(ScriptedMeasTest, TextOutputsStopAtFiveThousandCharacters) {
  server_.Add(":MEAS:GEN1:PDAT:LIST?", 0, std::string(6000, 'n'));
  // The buffer could take 5,999 characters and a NUL, so the cut comes from the limit and not from
  // its size. The x filling would show up in the comparison if the NUL were not at index 5000.
  std::string names(6000, 'x');
  EXPECT_EQ(qx38655_portNameList_Q(session_, 1, "DATA", static_cast<std::int32_t>(names.size()), names.data()),
            QX38655_BUFFER_TOO_SMALL);
  EXPECT_EQ(std::string(names.c_str()), std::string(5000, 'n'));
}

}  // namespace
