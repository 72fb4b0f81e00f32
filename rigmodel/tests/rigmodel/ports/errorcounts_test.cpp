// errorcounts_test.cpp - error counts, error flags and their reset on the demo's analyzer
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../demomodelfixture.h"
#include "../scriptedanswers.h"
#include "basetypes/dataparcel.h"

namespace {

using Strings = std::vector<std::string>;

DataParcel Items(std::initializer_list<DataItem> items) {
  DataParcel parcel;
  for (const DataItem& item : items) parcel.append(item);
  return parcel;
}

DataItem S(const char* text) { return DataItem(Dstring(text)); }
DataItem U(unsigned long value) { return DataItem(value); }

std::string Count(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%1.13e", value);
  return text;
}

std::string Counts(std::initializer_list<double> values) {
  std::string text;
  for (double value : values) text += (text.empty() ? "" : ",") + Count(value);
  return text;
}

// Data port 1 "RX" with three terminals: T1 on analyzer input 0103001, T2 unconnected, T3 on
// 0103002. The analyzer module reports the counts of both inputs in one read: 1000 bits with
// 5 failures (1 zeros, 2 ones failed) and 2000 bits with 7 failures (3 zeros, 4 ones failed).
class ErrorCountsTest : public DemoModelFixture {
protected:
  void SetUp() override {
    ClearScriptedAnswers();
    DemoModelFixture::SetUp();
    FitDemoPins();
    Answer(":_GEN:SGEN:PDAT:APP \"OUTPUT_PORT\",3,\"RX\"");
    Answer(":_GEN:SGEN:CONN:PDAT1:TERM1 (@0103001)");
    Answer(":_GEN:SGEN:CONN:PDAT1:TERM3 (@0103002)");
    Answer(":_GEN:SGEN:GLOB:CONF FAIL");
    ScriptAnswer("EXTENDED_ERROR_RATE", "0103001",
                 Items({S("0103001"), U(1000), U(5), U(1), U(2), S("0103002"), U(2000), U(7),
                        U(3), U(4)}));
  }
  void TearDown() override {
    DemoModelFixture::TearDown();
    ClearScriptedAnswers();
  }
  ScriptedFactory moduleCounts{"RdPropExtBer"};
  ScriptedFactory receiverCounts{"RdPropR2322ErrRate"};
};

TEST_F(ErrorCountsTest, CountsOfSelectedTerminalsFollowTheRateMode) {
  const struct {
    const char* mode;
    const char* query;
    std::string answer;
  } cases[] = {
      {"FAIL", ":_GEN:SGEN:PDAT1:FETC?", Counts({1000, 5, 0, 0, 2000, 7})},
      {"FAIL", ":_GEN:SGEN:PDAT1:FETC? PSUM", Counts({3000, 12})},
      {"FAIL", ":_GEN:SGEN:PDAT1:FETC? (@3,1)", Counts({2000, 7, 1000, 5})},
      {"FAIL", ":_GEN:SGEN:PDAT1:FETC? (@1,1:2)", Counts({1000, 5, 1000, 5, 0, 0})},
      {"ZER", ":_GEN:SGEN:PDAT1:FETC?", Counts({1000, 1, 0, 0, 2000, 3})},
      {"ONES", ":_GEN:SGEN:PDAT1:FETC? PSUM", Counts({3000, 6})},
  };
  for (const auto& c : cases) {
    Answer(std::string(":_GEN:SGEN:GLOB:CONF ") + c.mode);
    const int before = ScriptedReads("EXTENDED_ERROR_RATE");
    EXPECT_EQ(Answer(c.query), c.answer) << c.mode << " " << c.query;
    // One read of the module serves both of its inputs.
    EXPECT_EQ(ScriptedReads("EXTENDED_ERROR_RATE") - before, 1) << c.query;
  }
}

TEST_F(ErrorCountsTest, AnInputTheModuleDoesNotReportKeepsMinusOne) {
  ScriptAnswer("EXTENDED_ERROR_RATE", "0103001", Items({S("0103001"), U(10), U(1), U(0), U(1)}));
  EXPECT_EQ(Answer(":_GEN:SGEN:PDAT1:FETC? (@3)"), Counts({-1, -1}));
}

TEST_F(ErrorCountsTest, BadTerminalNumbersAndReceiveModesAreRefused) {
  const struct {
    const char* message;
    const char* error;
  } cases[] = {
      {":_GEN:SGEN:PDAT1:FETC? (@1,5)", "Terminal 5 is not defined in this port"},
      {":_GEN:SGEN:PDAT1:TERM5:FETC?", "Terminal 3 is not defined in this port"},
      {":_GEN:SGEN:PDAT1:TERM0:FETC:ERR?", "Terminal 3 is not defined in this port"},
      {":_GEN:SGEN:PDAT1:ECO (@2,9)", "Terminal 9 is not defined in this port"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Run(c.message), 1) << c.message;
    EXPECT_NE(NextError("_GEN").find(c.error), std::string::npos) << c.message;
    ErrorTokens("_GEN");
  }
  Answer(":_GEN:SGEN:GLOB:CONF:CAPT");
  for (const char* query : {":_GEN:SGEN:PDAT1:FETC?", ":_GEN:SGEN:PDAT1:TERM1:FETC?"})
    EXPECT_EQ(Refused(query), Strings{"KESS_WRONG_ANALYZER_MODE_FOR_ERROR_BIT_REQUEST"}) << query;
}

// Answers of the wrong shape are refused, never read past their end.
TEST_F(ErrorCountsTest, MalformedFirmwareAnswersAreRefused) {
  const struct {
    const char* property;
    DataParcel answer;
    const char* query;
  } cases[] = {
      {"EXTENDED_ERROR_RATE", Items({S("0103001"), U(1000), U(5), U(1)}), ":_GEN:SGEN:PDAT1:FETC?"},
      {"EXTENDED_ERROR_RATE", Items({U(1), U(1000), U(5), U(1), U(2)}), ":_GEN:SGEN:PDAT1:FETC?"},
      {"EXTENDED_ERROR_RATE", Items({S("0103001"), S("x"), U(5), U(1), U(2)}),
       ":_GEN:SGEN:PDAT1:FETC?"},
      {"ERROR_RATE", Items({U(0), U(10), U(0)}), ":_GEN:SGEN:PDAT1:TERM1:FETC?"},
      {"ERROR_RATE", Items({U(0), U(10), S("0"), U(3)}), ":_GEN:SGEN:PDAT1:TERM1:FETC?"},
  };
  for (const auto& c : cases) {
    ScriptAnswer(c.property, "0103001", c.answer);
    EXPECT_EQ(Refused(c.query), Strings{"KESS_CFG_WRONG_RESPONSE_FROM_THE_FW"}) << c.property;
  }
}

TEST_F(ErrorCountsTest, TerminalCountsJoinTheirHighAndLowWords) {
  ScriptAnswer("ERROR_RATE", "0103001", Items({U(1), U(2), U(0), U(3)}));
  EXPECT_EQ(Answer(":_GEN:SGEN:PDAT1:TERM1:FETC?"), Counts({4294967298.0, 3}));
  EXPECT_EQ(Answer(":_GEN:SGEN:PDAT1:TERM2:FETC?"), Counts({0, 0}));
}

// An input port of the device under test counts nothing: its queries answer empty or no error,
// even where an output port's would be refused.
TEST_F(ErrorCountsTest, AnInputPortAnswersNoCounts) {
  Answer(":_GEN:SGEN:PDAT:APP \"INPUT_PORT\",1,\"TX\"");
  Answer(":_GEN:SGEN:CONN:PDAT2:TERM1 (@0102001)");
  Answer(":_GEN:SGEN:GLOB:CONF:CAPT");
  const struct {
    const char* query;
    const char* answer;
  } cases[] = {
      {":_GEN:SGEN:PDAT2:FETC?", ""},
      {":_GEN:SGEN:PDAT2:FETC:ERR?", "FALS"},
      {":_GEN:SGEN:PDAT2:TERM1:FETC?", ""},
      {":_GEN:SGEN:PDAT2:TERM1:FETC:ERR?", "FALS"},
  };
  for (const auto& c : cases) EXPECT_EQ(Answer(c.query), c.answer) << c.query;
  Answer(":_GEN:SGEN:PDAT2:ECO");
}

TEST_F(ErrorCountsTest, ErrorFlagsAndTheirReset) {
  EXPECT_EQ(Answer(":_GEN:SGEN:PDAT1:FETC:ERR?;:_GEN:SGEN:GLOB:FETC:ERR?"), "FALS;0");
  EXPECT_EQ(Answer(":_GEN:SGEN:PDAT1:TERM1:FETC:ERR?;:_GEN:SGEN:PDAT1:TERM3:FETC:ERR?"),
            "FALS;FALS");
  for (const char* pin : {"0103001", "0103002"})
    Answer(std::string(":_GEN:DIAG:PROP:UNS \"ERROR_RATE_RESET\",\"") + pin + "\",5");
  Answer(":_GEN:SGEN:PDAT1:ECO (@3)");
  EXPECT_EQ(Answer(":_GEN:DIAG:PROP:UNS? \"ERROR_RATE_RESET\",\"0103001\";"
                   ":_GEN:DIAG:PROP:UNS? \"ERROR_RATE_RESET\",\"0103002\""),
            "5;0");
  Answer(":_GEN:SGEN:PDAT1:ECO");
  EXPECT_EQ(Answer(":_GEN:DIAG:PROP:UNS? \"ERROR_RATE_RESET\",\"0103001\""), "0");
}

}  // namespace
