// sweepmainroad_test.cpp - eye and fast eye mask measurements run on the offline demo system
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "../../scriptedanswers.h"
#include "basetypes/dataparcel.h"
#include "sweepdemofixture.h"

namespace {

const char* const kOfflineEyeRecord =
    "1,0,1.000000000000e+00,2.000000000000e+00,3.000000000000e+00,4.000000000000e+00,"
    "5.000000000000e+00,6.000000000000e+00,1";

// An eye stream answer of the pin with the finished flag and n records whose values count up.
DataParcel Records(unsigned long finished, int n) {
  DataParcel records;
  records.append(DataItem(Dstring("0103001")));
  records.append(DataItem(finished));
  for (int r = 0; r < n; ++r) {
    for (double v = 1.0; v <= 6.0; v += 1.0) records.append(DataItem(v));
    records.append(DataItem(1ul));
  }
  return records;
}

using SweepMainRoadTest = SweepDemoFixture;
using SweepScriptedRunTest = ScriptedStreamFixture;

TEST_F(SweepMainRoadTest, AnEyeRunFetchesTheOfflineRecordOnce) {
  const int eye = Create("EYE");
  ASSERT_GT(eye, 0);
  const std::string g = "MEAS:GEN" + std::to_string(eye);
  const std::string e = "MEAS:EYE" + std::to_string(eye);
  MeasOk(g + ":PDAT1:TERM1:INV 1");
  EXPECT_EQ(Meas(g + ":STAT?"), "PROG");
  EXPECT_EQ(Meas(g + ":PROG?"), "0.0E+0");
  MeasOk(g + ":GO");
  EXPECT_EQ(Meas(g + ":OPC?"), "1");
  EXPECT_EQ(Meas(g + ":STAT?"), "PROG");
  EXPECT_EQ(Meas(g + ":PROG?"), "1.0E+0");
  EXPECT_EQ(Meas(g + ":PDAT1:TERM1:DATA:AVA?"), "1");
  EXPECT_EQ(Meas(e + ":PDAT1:TERM1:FETC:DATA? 10"), kOfflineEyeRecord);
  EXPECT_EQ(Meas(e + ":PDAT1:TERM1:FETC:DATA? 10"), "0,0");
  EXPECT_EQ(Meas(g + ":PASS?"), "status 1: MEAS_PASS_FAIL_UNKNOWN");
  EXPECT_EQ(Meas(e + ":PAR:TABS?"), "1") << "the demo's synchronisation is not used";
}

TEST_F(SweepMainRoadTest, TimingAndLevelRunsFetchTheOfflineRecordInTheirFormats) {
  // Both kinds' offline records count 1 to 5 and end with the unsigned 1.
  const char* const record =
      "1,0,1.000000000000e+00,2.000000000000e+00,3.000000000000e+00,4.000000000000e+00,"
      "5.000000000000e+00,1";
  for (const char* kind : {"OTIM", "OLEV"}) {
    const int number = Create(kind);
    ASSERT_GT(number, 0) << kind;
    const std::string g = "MEAS:GEN" + std::to_string(number);
    const std::string k = std::string("MEAS:") + kind + std::to_string(number);
    MeasOk(g + ":PDAT1:TERM1:INV 1");
    MeasOk(g + ":GO");
    EXPECT_EQ(Meas(g + ":OPC?"), "1") << kind;
    EXPECT_EQ(Meas(g + ":STAT?"), "PROG") << kind;
    EXPECT_EQ(Meas(g + ":PROG?"), "1.0E+0") << kind;
    EXPECT_EQ(Meas(k + ":PDAT1:TERM1:FETC:DATA? 10"), record) << kind;
    EXPECT_EQ(Meas(k + ":PDAT1:TERM1:FETC:DATA? 10"), "0,0") << kind;
    MeasOk(g + ":CLOS");
  }
}

TEST_F(SweepMainRoadTest, ABitErrorRatioRunEndsAtItsTimeLimitOrWhenAborted) {
  const int ber = Create("BER");
  ASSERT_GT(ber, 0);
  const std::string g = "MEAS:GEN" + std::to_string(ber);
  const std::string b = "MEAS:BER" + std::to_string(ber);
  MeasOk(g + ":PDAT1:TERM1:INV 1");
  MeasOk(b + ":PAR:SING:MTIM 0.5");
  MeasOk(b + ":PAR:SING:MTIM:MODE ENAB");
  MeasOk(g + ":GO");
  EXPECT_EQ(Meas(g + ":OPC?"), "1");
  EXPECT_EQ(Meas(g + ":STAT?"), "PROG");
  // One reading one second after the start; offline every count is 0.
  const std::string fetched = Meas(b + ":PDAT1:TERM1:FETC:DATA? 10");
  ASSERT_EQ(fetched.substr(0, 6), "1,0,1,") << fetched;
  EXPECT_EQ(fetched.substr(fetched.find(',', 6)),
            ",0,0.000000000000e+00,0.000000000000e+00,0.000000000000e+00,0.000000000000e+00")
      << fetched;
  EXPECT_EQ(Meas(b + ":PDAT1:TERM1:FETC:DATA? 10"), "0,0");

  MeasOk(b + ":MODE REP");
  MeasOk(g + ":GO");
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(Meas(g + ":STAT?"), "RUNN");
  MeasOk(g + ":ABOR");
  EXPECT_EQ(Meas(g + ":STAT?"), "PROG");
  EXPECT_EQ(Meas(g + ":OPC? NBL"), "1");
}

TEST_F(SweepMainRoadTest, ASpectralJitterRunAnalysesTheSyntheticCapture) {
  const int jitter = Create("SJIT");
  ASSERT_GT(jitter, 0);
  const std::string g = "MEAS:GEN" + std::to_string(jitter);
  const std::string j = "MEAS:SJIT" + std::to_string(jitter);
  const std::string t = j + ":PDAT1:TERM1:FETC";
  MeasOk(g + ":PDAT1:TERM1:INV 1");
  // The run moves the sampling point with the sweep delay.
  Answer(":_GEN:SGEN:PDAT1:TERM1:INP:DEL:SWE:AVA TRUE");
  const std::string mode = Answer(":_GEN:SGEN:GLOB:CONF?");
  EXPECT_EQ(Meas(t + ":BER?"), "status 1: MEAS_SJITTER_NO_DATA_AVAILABLE") << "not analysed yet";
  EXPECT_EQ(Meas(t + ":FRES?"), "status 1: MEAS_SJITTER_NO_DATA_AVAILABLE");
  EXPECT_EQ(Meas(g + ":PDAT1:TERM1:DATA:AVA?"), "0");
  MeasOk(g + ":GO");
  EXPECT_EQ(Meas(g + ":OPC?"), "1");
  ASSERT_EQ(Meas(g + ":STAT?"), "PROG") << NextMeasError();
  EXPECT_EQ(Meas(g + ":PROG?"), "1.0E+0");
  // The analyzer's mode is back (its setting within the mode takes the mode's default).
  ASSERT_EQ(mode.substr(0, 4), "\"ECO");
  EXPECT_EQ(Answer(":_GEN:SGEN:GLOB:CONF?").substr(0, 4), "\"ECO");

  const double resolution = std::stod(Meas(j + ":PAR:FRES?"));
  EXPECT_EQ(std::stod(Meas(t + ":FRES?")), resolution);
  EXPECT_EQ(Meas(t + ":BER?"), "5.0E-1") << "terminal 1's synthetic capture";
  EXPECT_EQ(Meas(g + ":PDAT1:TERM1:DATA:AVA?"), "65536");
  const double low = std::stod(Meas(t + ":POW:MIN?"));
  const double high = std::stod(Meas(t + ":POW:MAX?"));
  const double total = std::stod(Meas(t + ":POW:TOT?"));
  EXPECT_LE(low, high);
  EXPECT_GT(total, high);
  // The sine of 1 MHz: the strongest bin lies within one resolution step of it.
  const std::string dominant = Meas(t + ":DFR? 2");
  const double first = std::stod(dominant);
  EXPECT_NEAR(first, 1e6, resolution) << dominant;
  EXPECT_EQ(std::stod(dominant.substr(dominant.find(',') + 1)), high) << dominant;
  EXPECT_EQ(Meas(t + ":DFR? 65"), "status 1: MEAS_SJITTER_VALUE_OUT_OF_RANGE");
  const std::string text = Meas(t + ":DAT? 0,2");
  EXPECT_EQ(std::count(text.begin(), text.end(), ','), 1) << text;
  EXPECT_EQ(Meas(t + ":DAT? 65535,2"), "status 1: MEAS_SJITTER_NOT_ENOUGH_DATA");
  EXPECT_EQ(Meas(t + ":DAT? 4294967295,2"), "status 1: MEAS_SJITTER_NOT_ENOUGH_DATA");
  // The same two samples as a block of little-endian floats.
  const std::string block = Meas(t + ":DAT:BIN? 0,2");
  ASSERT_GE(block.size(), 8u) << block;
  float samples[2];
  std::memcpy(samples, block.data() + block.size() - 8, 8);
  EXPECT_FLOAT_EQ(samples[0], std::stof(text));
  EXPECT_FLOAT_EQ(samples[1], std::stof(text.substr(text.find(',') + 1)));
  const std::string snapped = Meas(t + ":POW? 1");
  EXPECT_EQ(std::stod(snapped), resolution) << snapped;
  EXPECT_EQ(snapped.substr(snapped.find(',') + 1), "1.3E+1");
}

TEST_F(SweepScriptedRunTest, AnEyeRunGoesOnUntilTheAnalyzerReportsTheTerminalFinished) {
  ScriptAnswer("EYE_DIAGRAM_DATA_STREAM", "0103001", Records(0, 1));
  const int eye = Create("EYE");
  const std::string g = "MEAS:GEN" + std::to_string(eye);
  MeasOk(g + ":PDAT1:TERM1:INV 1");
  MeasOk(g + ":GO");
  EXPECT_EQ(Meas(g + ":STAT?"), "RUNN");
  EXPECT_EQ(Meas(g + ":OPC? NBL"), "0");
  EXPECT_EQ(Meas(g + ":PROG?").rfind("status", 0), std::string::npos);
  EXPECT_EQ(Meas("MEAS:EYE" + std::to_string(eye) + ":PAR:MCB 5"),
            "status 1: KESS_MEAS_ACTIVE");
  // The records so far can be fetched while the run goes on: "more" stays 1.
  for (int i = 0; i < 2000 && Meas(g + ":PDAT1:TERM1:DATA:AVA?") == "0"; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  const std::string running = Meas("MEAS:EYE" + std::to_string(eye) + ":PDAT1:TERM1:FETC:DATA? 1");
  EXPECT_EQ(running.substr(0, 4), "1,1,") << running;
  ScriptAnswer("EYE_DIAGRAM_DATA_STREAM", "0103001", Records(1, 1));
  EXPECT_EQ(Meas(g + ":OPC?"), "1");
  EXPECT_EQ(Meas(g + ":STAT?"), "PROG");
  EXPECT_EQ(Meas(g + ":PROG?"), "1.0E+0");
}

TEST_F(SweepMainRoadTest, AFastEyeMaskRunJudgesPortTerminalAndPoints) {
  const int mask = Create("FEM");
  ASSERT_GT(mask, 0);
  const std::string g = "MEAS:GEN" + std::to_string(mask);
  const std::string f = "MEAS:FEM" + std::to_string(mask);
  MeasOk(g + ":PDAT1:TERM1:INV 1");
  EXPECT_EQ(Meas(f + ":PDAT1:PASS?"), "status 1: MEAS_PASS_FAIL_UNKNOWN");
  MeasOk(g + ":GO");
  EXPECT_EQ(Meas(g + ":OPC?"), "1");
  EXPECT_EQ(Meas(g + ":STAT?"), "PROG");
  EXPECT_EQ(Meas(g + ":PROG?"), "1.0E+0");
  // The record of mask point 1 (-0.4 unit intervals of 2.5 ns, threshold 0): 3 errors in 2
  // bits fail the criterion.
  EXPECT_EQ(Meas(f + ":PDAT1:TERM1:FETC:DATA:REL? 10"),
            std::string(kOfflineEyeRecord) + ",-1.000000000000e-09,0.000000000000e+00,0");
  EXPECT_EQ(Meas(f + ":PDAT1:TERM1:FETC:DATA? 10"), "0,0");
  EXPECT_EQ(Meas(g + ":PASS?"), "0");
  EXPECT_EQ(Meas(f + ":PDAT1:PASS?"), "0");
  EXPECT_EQ(Meas(f + ":PDAT1:TERM1:PASS?"), "0");
  EXPECT_EQ(Meas(f + ":PDAT1:TERM1:POIN:PASS? 1"), "0");
}

TEST_F(SweepScriptedRunTest, AMaskTerminalIsDoneOnceEveryPointIsMeasured) {
  // The analyzer never reports the terminal finished; it delivers three records a pass.
  ScriptAnswer("EYE_DIAGRAM_DATA_STREAM", "0103001", Records(0, 3));
  const int mask = Create("FEM");
  const std::string g = "MEAS:GEN" + std::to_string(mask);
  const std::string f = "MEAS:FEM" + std::to_string(mask);
  MeasOk(g + ":PDAT1:TERM1:INV 1");
  MeasOk(g + ":GO");
  EXPECT_EQ(Meas(g + ":OPC?"), "1");
  EXPECT_EQ(Meas(g + ":PDAT1:TERM1:DATA:AVA?"), "6");
  EXPECT_EQ(Meas(f + ":PDAT1:TERM1:POIN:PASS? 6"), "0");
}

TEST_F(SweepScriptedRunTest, RecordsPastTheThirtySecondMaskPointAreDropped) {
  ScriptAnswer("EYE_DIAGRAM_DATA_STREAM", "0103001", Records(1, 34));
  const int mask = Create("FEM");
  const std::string g = "MEAS:GEN" + std::to_string(mask);
  const std::string f = "MEAS:FEM" + std::to_string(mask);
  MeasOk(f + ":PAR:POIN:NUMB 32");
  MeasOk(f + ":PAR:POIN 32,0.5,0.25");
  MeasOk(g + ":PDAT1:TERM1:INV 1");
  MeasOk(g + ":GO");
  EXPECT_EQ(Meas(g + ":OPC?"), "1");
  EXPECT_EQ(Meas(g + ":PDAT1:TERM1:DATA:AVA?"), "32");
  const std::string all = Meas(f + ":PDAT1:TERM1:FETC:DATA:REL? 40");
  EXPECT_EQ(all.substr(0, 5), "32,0,");
  EXPECT_NE(all.find(",1.250000000000e-09,2.500000000000e-01,0"), std::string::npos)
      << "point 32 carries its own delay and threshold";
}

}  // namespace
