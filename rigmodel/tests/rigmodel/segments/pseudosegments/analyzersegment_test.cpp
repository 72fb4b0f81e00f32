// analyzersegment_test.cpp - analyzer pseudo segments opened and read on the demo instrument
#include <gtest/gtest.h>

#include <string>

#include "../../demohandlefixture.h"
#include "capturescript.h"
#include "segments/pseudosegments/analyzersegment.h"

namespace {

// The demo system with data port 1, an analyzer port of three terminals: terminal 1 without
// a connector, terminals 2 and 3 on the analyzer connectors 0103001 and 0103002.
class AnalyzerSegmentTest : public DemoHandleFixture {
protected:
  void SetUp() override {
    DemoModelFixture::SetUp();
    FitAnalyzerPins({"0103001", "0103002"});
    ASSERT_EQ(Ask(":SGEN:PDAT:APP \"OUTPUT_PORT\",3,\"RX\""), "");
    ASSERT_EQ(Ask(":SGEN:CONN:PDAT1:TERM2 (@0103001,0103002)"), "");
    Mode("CAPT");
  }
  // Opens the path; "width,length,coding: hex rows" of the whole pattern, or the failure.
  std::string Opened(const std::string& path, const char* load = "") {
    const std::string number = Ask(":EDIT:SEGM:OPEN? \"" + path + "\"" + load);
    if (number.rfind("status", 0) == 0) return number;
    const std::string editor = ":EDIT:SEGM" + number;
    const std::string shape = Ask(editor + ":PATT:WIDT?;:_GEN" + editor + ":PATT:LENG?;:_GEN" +
                                  editor + ":PATT:COD?");
    const std::string length = Ask(editor + ":PATT:LENG?");
    const std::string rows = length == "0" ? "empty"
                                           : Ask(editor + ":PATT:DATA? 0,0,2," +
                                                 std::to_string(std::stoul(length) - 1) + ",HEX");
    return shape + ": " + rows;
  }

  CaptureScript script;
};

TEST_F(AnalyzerSegmentTest, CaptureShowsEachTerminalsCapturedData) {
  script.captured["0103001"] = {12, 1, std::string("\xA5\xF0", 2)};
  script.captured["0103002"] = {12, 1, std::string("\x0F\x30", 2)};
  EXPECT_EQ(Ask(":EDIT:SEGM:EXIS? \"Analyzer/Capture.1\""), "TRUE");
  EXPECT_EQ(Ask(":EDIT:SEGM:RPAT? \"Analyzer/Capture.1\""), "Analyzer/Capture.1");
  EXPECT_EQ(Opened("Analyzer/Capture.1"), "3;12;\"01\": \"0000A5F00F30\"");
  EXPECT_EQ(Ask(":EDIT:SEGM1:TYPE?;:_GEN:EDIT:SEGM1:PATT:DATA 0,0,0,0,\"00\""),
            "status 1: VECTOR_EDITOR_UNKNOWN_ANALYSER_OP");
  // Every open builds a new segment and so a new editor.
  EXPECT_EQ(Ask(":EDIT:SEGM:OPEN? \"Analyzer/Capture.1\""), "2");
  EXPECT_EQ(Ask(":EDIT:SEGM:OPEN? \"Analyzer/Compare.1\""), "status 1: VECTOR_EDITOR_NO_SUCH_SEGMENT");
}

TEST_F(AnalyzerSegmentTest, CapturedDimensionsMustAgree) {
  struct Case {
    const char* title;
    CaptureScript::Row first;
    CaptureScript::Row second;
    const char* opened;
  };
  const Case cases[] = {
      {"the smaller length is used", {12, 1, std::string("\xA5\xF0", 2)},
       {8, 1, std::string("\x0F", 1)}, "3;8;\"01\": \"00A50F\""},
      {"bits per state differ", {8, 1, std::string("\xA5", 1)}, {8, 2, std::string("\x0F\x0F", 2)},
       "status 1: VECTOR_EDITOR_INCONSISTENT_CAPTURED_DATA"},
      {"data shorter than its row", {16, 1, std::string("\xA5", 1)},
       {16, 1, std::string("\x0F\x0F", 2)}, "status 1: VECTOR_EDITOR_INCONSISTENT_CAPTURED_DATA"},
      {"zero bits per state", {8, 0, std::string("\xA5", 1)}, {8, 1, std::string("\x0F", 1)},
       "status 1: VECTOR_EDITOR_CAPTURED_BITS_PER_STATE_ZERO"},
  };
  for (const Case& c : cases) {
    script.captured["0103001"] = c.first;
    script.captured["0103002"] = c.second;
    EXPECT_EQ(Opened("Analyzer/Capture.1"), c.opened) << c.title;
  }
}

// Offline nothing is captured: the length reads all ones, which gives an empty segment, not
// one of four thousand million zero vectors; one connector without data shows zeros.
TEST_F(AnalyzerSegmentTest, NothingCapturedGivesAnEmptySegment) {
  EXPECT_EQ(Opened("Analyzer/Capture.1"), "3;0;\"01\": empty");
  script.captured["0103002"] = {4, 1, std::string("\x90", 1)};
  EXPECT_EQ(Opened("Analyzer/Capture.1"), "3;4;\"01\": \"000090\"");
}

TEST_F(AnalyzerSegmentTest, CompareAndErrorMemoryFollowTheErrorFlag) {
  Mode("ECAP");
  script.captured["0103001"] = {6, 1, std::string("\xB4", 1)};   // 101101
  script.captured["0103002"] = {6, 1, std::string("\x48", 1)};   // 010010
  script.errors["0103001"] = {6, 1, std::string("\x60", 1)};     // 011000
  script.errors["0103002"] = {6, 1, std::string("\xFC", 1)};     // 111111, flag 0: unread
  script.errorFlags["0103002"] = 0;
  // Codes per vector: captured bit times 2 plus error bit.
  EXPECT_EQ(Opened("Analyzer/Compare.1"), "3;6;\"0K1R\": \"00009E202080\"");
  EXPECT_EQ(Opened("Analyzer/ErrMem.1"), "3;6;\"01\": \"006000\"");
  EXPECT_EQ(Opened("Analyzer/ErrMem.1", ",LOAD"), "3;6;\"01\": \"0060FC\"");
}

// The compare segment of three traces by six vectors has errors at trace 1, vectors 1 and 2.
TEST_F(AnalyzerSegmentTest, ErrorSearchesWalkTheCompareCodes) {
  Mode("ECAP");
  script.captured["0103001"] = {6, 1, std::string("\xB4", 1)};
  script.captured["0103002"] = {6, 1, std::string("\x48", 1)};
  script.errors["0103001"] = {6, 1, std::string("\x60", 1)};
  ASSERT_EQ(Ask(":EDIT:SEGM:OPEN? \"Analyzer/Compare.1\""), "1");
  const struct {
    const char* query;
    const char* answer;
  } cases[] = {
      {"ERR:FIRS?", "1,1"},
      {"FIRS? RVS", "1,1"},
      {"NEXT? 1,1", "1,2"},
      {"NEXT? 1,2", "-1,-1"},
      {"PREV? 1,2", "1,1"},
      {"PREV? 0,1", "-1,-1"},
      {"ERR:NEXT? 0,0,RVS", "1,1"},
      {"NEXT? 2,5", "-1,-1"},
      {"NEXT? 0,5,RVS", "-1,-1"},
      {"PREV? 2,2,RVS", "1,1"},
      {"NEXT? 3,0", "status 1: VECTOR_EDITOR_INVALID_SEARCH_POINT"},
      {"PREV? 0,-1", "status 1: VECTOR_EDITOR_INVALID_SEARCH_POINT"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Ask(std::string(":EDIT:SEGM1:PATT:") + c.query), c.answer) << c.query;
  ASSERT_EQ(Ask(":EDIT:SEGM:OPEN? \"Analyzer/Capture.1\""), "2");
  EXPECT_EQ(Ask(":EDIT:SEGM2:PATT:ERR:FIRS?"), "status 1: VECTOR_EDITOR_INCORRECT_BIT_STATES");
}

}  // namespace
