// sweeprun_test.cpp - the sampling passes of a sweep run: delay offsets, progress, terminal passes
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "../../scriptedanswers.h"
#include "basetypes/dataparcel.h"
#include "sweepdemofixture.h"

namespace {

// An eye stream answer of one record (delay, threshold, 5 counts) with the finished flag.
DataParcel EyeRecord(const char* pin, unsigned long finished, double delay, double threshold) {
  DataParcel record;
  record.append(DataItem(Dstring(pin)));
  record.append(DataItem(finished));
  for (double v : {delay, threshold, 10.0, 1.0, 0.0, 1.0}) record.append(DataItem(v));
  record.append(DataItem(1ul));
  return record;
}

class SweepRunTest : public ScriptedStreamFixture {
protected:
  // An eye measurement with terminal 1 involved; its GENeric and EYE prefixes.
  void CreateEye() {
    const int number = Create("EYE");
    ASSERT_GT(number, 0);
    g = "MEAS:GEN" + std::to_string(number);
    e = "MEAS:EYE" + std::to_string(number);
    MeasOk(g + ":PDAT1:TERM1:INV 1");
  }

  // The answer of the query once it differs from `before` (the run thread is slower).
  std::string Changed(const std::string& query, const std::string& before) {
    std::string now = Meas(query);
    for (int i = 0; i < 2000 && now == before; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      now = Meas(query);
    }
    return now;
  }

  std::string g;
  std::string e;
};

TEST_F(SweepRunTest, EyeProgressCountsThresholdsAndTheDelaySweep) {
  // Three thresholds -0.5, 0 and 0.5; the run's first record at threshold 0 is the reference.
  ScriptAnswer("EYE_DIAGRAM_DATA_STREAM", "0103001", EyeRecord("0103001", 0, 1e-9, 0.0));
  CreateEye();
  MeasOk(e + ":PAR:THR:RANG:LOW -0.5");
  MeasOk(e + ":PAR:THR:RANG:HIGH 0.5");
  MeasOk(e + ":PAR:THR:RES 0.5");
  MeasOk(g + ":GO");
  EXPECT_EQ(Changed(g + ":PROG?", "0.0E+0"), "3.333333432674E-1");
  // Half a bit further at the same threshold: 1.25 ns / (3 x 2.5 ns x 1.5) more.
  ScriptAnswer("EYE_DIAGRAM_DATA_STREAM", "0103001", EyeRecord("0103001", 0, 2.25e-9, 0.0));
  EXPECT_EQ(Changed(g + ":PROG?", "3.333333432674E-1"), "4.444444477558E-1");
  ScriptAnswer("EYE_DIAGRAM_DATA_STREAM", "0103001", EyeRecord("0103001", 1, 2.25e-9, 0.5));
  EXPECT_EQ(Meas(g + ":OPC?"), "1");
  EXPECT_EQ(Meas(g + ":PROG?"), "1.0E+0");
}

TEST_F(SweepRunTest, TheTerminalsInputDelayShiftsEveryRecord) {
  Answer(":_GEN:CGR1:MOD3:CONN1:INP:DEL 2.5E-10");
  ASSERT_EQ(Answer(":_GEN:CGR1:MOD3:CONN1:INP:DEL:ACT?"), "2.5E-10");
  ScriptAnswer("EYE_DIAGRAM_DATA_STREAM", "0103001", EyeRecord("0103001", 1, 1e-9, 0.25));
  CreateEye();
  MeasOk(g + ":GO");
  EXPECT_EQ(Meas(g + ":OPC?"), "1");
  EXPECT_EQ(Meas(e + ":PDAT1:TERM1:FETC:DATA? 1"),
            // The offset travels in single precision.
            "1,0,1.249999992930e-09,2.500000000000e-01,1.000000000000e+01,1.000000000000e+00,"
            "0.000000000000e+00,1.000000000000e+00,1");
}

TEST_F(SweepRunTest, PassesGoOnOverTheTerminalsUntilAllHaveFinished) {
  Answer(":_GEN:SGEN:PDAT:APP \"OUTPUT_PORT\",2,\"RX2\"");
  Answer(":_GEN:SGEN:CONN:PDAT2:TERM2 (@0103002)");
  Answer(":_GEN:SGEN:PDAT2:TERM2:INP:MODE SNOR");
  ScriptAnswer("EYE_DIAGRAM_DATA_STREAM", "0103001", EyeRecord("0103001", 1, 1e-9, 0.0));
  ScriptAnswer("EYE_DIAGRAM_DATA_STREAM", "0103002", EyeRecord("0103002", 0, 1e-9, 0.0));
  CreateEye();
  MeasOk(g + ":PDAT2:TERM2:INV 1");
  MeasOk(g + ":GO");
  // Terminal 1 finished with its first record; terminal 2 keeps delivering pass after pass.
  std::string available = "0";
  for (int i = 0; i < 2000 && std::stoi(available) < 3; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    available = Meas(g + ":PDAT2:TERM2:DATA:AVA?");
  }
  EXPECT_GE(std::stoi(available), 3);
  EXPECT_EQ(Meas(g + ":STAT?"), "RUNN");
  ScriptAnswer("EYE_DIAGRAM_DATA_STREAM", "0103002", EyeRecord("0103002", 1, 1e-9, 0.0));
  EXPECT_EQ(Meas(g + ":OPC?"), "1");
  EXPECT_EQ(Meas(g + ":PDAT1:TERM1:DATA:AVA?"), "1");
  EXPECT_EQ(Meas(g + ":PDAT2:TERM1:DATA:AVA?"), "0") << "not connected, so never measured";
}

}  // namespace
