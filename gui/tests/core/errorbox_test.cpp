// errorbox_test.cpp - error texts split into conditions, the error box, the handle of a command,
// and the failure paths of the session with exact answers of a scripted peer
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "basetypes/conditionlist.h"
#include "basetypes/vyrenvironment.h"
#include "display/headless.h"
#include "oikit/ndalrtw.h"
#include "oikit/ndmsw.h"
#include "panelcore/frontdeskinst.h"
#include "riglink/vyrinstrument.h"
#include "scriptedgui.h"

namespace {

// Checks how FrontdeskInst turns error answers into conditions, log lines and an alert box. The
// first tests call its text helpers directly, with no kit or server. ErrorBoxTest catches the
// alert request with a responder of its own and inspects its fields, while SessionScriptTest feeds
// exact answers from a scripted peer and compares the conditions with the log file. The last tests
// cover the session with no connection and with no log file. Init and End frame the tests that
// depend on the log, and the log directory must be set before Init.
TEST(ErrorTexts, ParseErrorMsgTable) {
  struct Case {
    const char* text;
    int result;
    long number;
    long id;
    const char* message;
  } cases[] = {
      {"-300,\"Device-specific error;38302 The system period 1s is outside\"", 0, -300, 38302, "The system period 1s is outside"},
      {"-360,\"Communication error;70003   Connection failed: refused\"", 0, -360, 70003, "Connection failed: refused"},
      {"-100,\"Command error\"", 0, -100, 0, "Command error"},
      {"0,\"No error\"", 0, 0, 0, "No error"},
      {"-300", -1, 7, 7, "kept"},
      {"\"text\",-300", -1, 7, 7, "kept"},
      {"-300,\"a\",\"b\"", -1, 7, 7, "kept"},
      {"garbage ;;", -1, 7, 7, "kept"},
  };
  for (const Case& c : cases) {
    // Fresh marker values for each row: where parsing returns -1, the 7, 7 and "kept" must
    // survive, which proves that a failed parse leaves its outputs untouched. A good row such as
    // -300,"Device-specific error;38302 The system..." yields -300, then 38302 from behind the
    // semicolon, then the rest without leading blanks. Without a semicolon the id is 0.
    long number = 7, id = 7;
    Dstring message("kept");
    EXPECT_EQ(c.result, FrontdeskInst::ParseErrorMsg(c.text, number, id, message)) << c.text;
    EXPECT_EQ(c.number, number) << c.text;
    EXPECT_EQ(c.id, id) << c.text;
    EXPECT_STREQ(c.message, message.c_str()) << c.text;
  }
  Condition condition;
  // This overload fills a Condition: the id comes from behind the semicolon and the level is
  // ERROR.
  EXPECT_EQ(0, FrontdeskInst::ParseErrorMsg("-300,\"x;42 y\"", condition));
  EXPECT_EQ(42, condition.tokenId);
  EXPECT_EQ(ERROR, condition.level);
}

TEST(ErrorTexts, FormatErrorStrBreaksAtTheLastBlankBeforeTheWidth) {
  // With no blank to break at, a text longer than the width stays whole.
  Dstring solid(std::string(250, 'a').c_str());
  FrontdeskInst::FormatErrorStr(solid, 100);
  EXPECT_EQ(std::string(250, 'a'), std::string(solid.c_str()));

  std::string blanks;
  // Ten characters a turn put blanks at 9, 19 and so on up to 249. The last blank within the first
  // 100 characters is at 99, the next line's is at 199, and the remaining 50 characters fit. A
  // blank is replaced, not added to, so the length stays 250.
  for (int i = 0; i < 25; ++i) blanks += "aaaaaaaaa ";
  Dstring text(blanks.c_str());
  FrontdeskInst::FormatErrorStr(text, 100);
  std::string expected = blanks;
  expected[99] = '\n';
  expected[199] = '\n';
  EXPECT_EQ(expected, std::string(text.c_str()));
}

// The handle is the part that starts with an underscore, with or without a leading colon or a
// short prefix such as VC or SR. ":_sys1:TRIG:MODE?" gives "_SYS1", but ":VC:_Sys1:TRIG:MODE"
// keeps its mixed case. A command without such a part gives an empty string.
TEST(ErrorTexts, HandleOfACommand) {
  struct Case {
    const char* command;
    const char* handle;
  } cases[] = {{":_sys1:TRIG:MODE?", "_SYS1"}, {":VC:_Sys1:TRIG:MODE", "_Sys1"}, {"rc:_SYS1:TRIG", "_SYS1"},
               {":L:_A", "_A"},          {":SR:_B:CGR@", "_B"},           {"_C", "_C"},
               {":", ""},                 {":VC", ""}};
  for (const Case& c : cases) EXPECT_STREQ(c.handle, FrontdeskInst::GetHandleFromCommand(c.command).c_str()) << c.command;
}

// A kit on a headless backend, for the alert's icon.
class ErrorBoxTest : public ::testing::Test {
protected:
  void SetUp() override {
    CORE_SetNDApp("panelcore_tests", &backend_);
    RES_LibInstall();
  }
  void TearDown() override { RES_LibExit(); }
  // Shows the box with a responder that records the request and answers 4. When no box comes up,
  // request_ still holds the previous one, so check seen_ before trusting it.
  int Show(ConditionList& conditions, int code) {
    seen_ = false;
    NDAlrtW::Responder previous = NDAlrtW::SetResponder([this](const NDAlrtRequest& r) {
      request_ = r;
      seen_ = true;
      return 4;
    });
    const int result = FrontdeskInst::ShowErrorDlg(conditions, code);
    // The responder captures this fixture, so it must not stay installed after the call.
    NDAlrtW::SetResponder(previous);
    return result;
  }
  display::HeadlessBackend backend_;
  NDAlrtRequest request_{NDAlrtRequest::Kind::Info, "", {}};
  bool seen_ = false;
};

TEST_F(ErrorBoxTest, EntriesRecordAndButtons) {
  ConditionList conditions;
  conditions.append(Condition{38302, ERROR, "first"});
  conditions.append(Condition{70003, ERROR, "second"});
  EXPECT_EQ(4, Show(conditions, 1));
  ASSERT_TRUE(seen_);
  EXPECT_EQ("ERROR 38302\n\nfirst\n----------\nERROR 70003\n\nsecond", request_.text);
  const NDAlrtInfo& info = request_.info;
  EXPECT_EQ(1, info.version);
  EXPECT_EQ(4, info.textStyle);
  EXPECT_NE(nullptr, info.icon);
  EXPECT_EQ(4, info.button1);
  EXPECT_EQ(0, info.button2);
  EXPECT_EQ(0, info.button3);
  EXPECT_EQ(4, info.defaultButton);
  EXPECT_EQ(3, info.escapeAnswer);
  EXPECT_EQ(1, info.beep);
  EXPECT_EQ(0, info.reserved);
  // These two codes turn the single button into a pair, with 6 as the default in place of 4.
  for (int code : {-3, -15}) {
    Show(conditions, code);
    EXPECT_EQ(6, request_.info.button1);
    EXPECT_EQ(5, request_.info.button2);
    EXPECT_EQ(6, request_.info.defaultButton);
  }
  // One condition with id -19 suppresses the whole box, even with two ordinary errors beside it.
  // The code -19 does the same below.
  conditions.append(Condition{-19, ERROR, "locked"});
  EXPECT_EQ(0, Show(conditions, 1));
  EXPECT_FALSE(seen_);
  ConditionList one;
  one.append(Condition{1, ERROR, "x"});
  EXPECT_EQ(0, Show(one, -19));
  EXPECT_FALSE(seen_);
}

class SessionScriptTest : public ScriptedGuiTest {
protected:
  void SetUp() override {
    logDir_ = ::testing::TempDir() + "panelcore-session-log";
    std::filesystem::create_directories(logDir_);
    VYREnvironment::SetEnv(VYRKESSLOGDIR, logDir_.c_str());
    // Init opens the log in the directory named by the environment, so the variable and the
    // directory must be in place first.
    FrontdeskInst::Init();
    ScriptedGuiTest::SetUp();
  }
  void TearDown() override {
    ScriptedGuiTest::TearDown();
    // The session ends before its log directory is deleted.
    FrontdeskInst::End();
    std::filesystem::remove_all(logDir_);
  }
  // The log's lines without their time stamps, each of which must read "YYYY-MM-DD HH:MM:SS ".
  std::string Log() const {
    std::ifstream in(logDir_ + "/frontdesk.log");
    static const std::regex stamp("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2} ");
    std::string text, line;
    while (std::getline(in, line)) {
      EXPECT_TRUE(std::regex_search(line, stamp)) << line;
      // The stamp is 20 characters: 10 for the date, 8 for the time and two blanks. The min keeps
      // substr from throwing on a shorter line, since a failed EXPECT does not stop the loop.
      text += line.substr(std::min<std::size_t>(line.size(), 20)) + "\n";
    }
    return text;
  }
  std::string logDir_;
};

TEST_F(SessionScriptTest, QueueEntriesInOrderAndUnsplittableTexts) {
  Script(":_GUI:BAD", {{2, ""}});
  // The queue is read until the answer with number 0. Three entries give four conditions, because
  // "-300,42" has no quoted text: it is kept raw under id 0 and followed by a parse failure
  // notice.
  Script(":_GUI:SYST:ERR?", {{0, "-300,\"e;1 one\""}, {0, "-300,\"e;2 two\""}, {0, "-300,42"}, {0, "0,\"No error\""}});
  ConditionList conditions;
  Dstring answer;
  EXPECT_EQ(2, FrontdeskInst::Call(":_GUI:BAD", answer, conditions));
  ASSERT_EQ(4u, conditions.length());
  EXPECT_EQ(1, conditions[0].tokenId);
  EXPECT_EQ(2, conditions[1].tokenId);
  EXPECT_EQ(0, conditions[2].tokenId);
  EXPECT_STREQ("-300,42", conditions[2].message.c_str());
  EXPECT_STREQ("Unable to parse error message", conditions[3].message.c_str());
  EXPECT_EQ("-300,\"e;1 one\"\n-300,\"e;2 two\"\n-300,42\nUnable to parse error message\n", Log());
}

TEST_F(SessionScriptTest, QueueThatCannotBeReadAndALockMetWhileReading) {
  Script(":_GUI:BAD", {{2, ""}});
  Script(":_GUI:SYST:ERR?", {{-19, ""}});
  ConditionList conditions;
  Dstring answer;
  // A lock met while reading the queue replaces the call's own result 2 and adds no condition;
  // only the log records it.
  EXPECT_EQ(-19, FrontdeskInst::Call(":_GUI:BAD", answer, conditions));
  EXPECT_EQ(0u, conditions.length());
  Script(":_GUI:SYST:ERR?", {{-1, ""}});
  // Any other failure to read keeps the call's 2 and adds a single condition with id -7.
  EXPECT_EQ(2, FrontdeskInst::Call(":_GUI:BAD", answer, conditions));
  ASSERT_EQ(1u, conditions.length());
  EXPECT_EQ(-7, conditions[0].tokenId);
  EXPECT_EQ("Locked\n" + std::string(conditions[0].message.c_str()) + "\n", Log());
}

TEST(SessionWithoutServer, CallBeforeAConnectionAndClientErrors) {
  ConditionList conditions;
  Dstring answer("as it was");
  // Without a connection this form of Call does nothing: it returns 0 and leaves the answer as it
  // was.
  EXPECT_EQ(0, FrontdeskInst::Call(":_GUI:X?", answer, conditions));
  EXPECT_STREQ("as it was", answer.c_str());
  EXPECT_EQ(0u, conditions.length());
  EXPECT_EQ(0, FrontdeskInst::IsConnectedToServer());

  riglink::VyrInstrument unconnected;
  int code = -3;
  FrontdeskInst::GetErrors(&unconnected, "_GUI", code, conditions);
  ASSERT_EQ(1u, conditions.length());
  EXPECT_EQ(70003, conditions[0].tokenId);
  // Given an unconnected instrument explicitly, Call does fail, and its condition joins the one
  // already in the list.
  EXPECT_EQ(-5, FrontdeskInst::Call(&unconnected, ":_GUI:X?", answer, conditions));
  EXPECT_EQ(2u, conditions.length());
}

}  // namespace

namespace {

TEST(SessionWithoutServer, ALogFileThatCannotBeCreatedIsReportedOnce) {
  NDAlrtScript alerts([](const std::string& m) { ADD_FAILURE() << m; });
  alerts.Expect(NDAlrtRequest::Kind::Info, "Unable to create logfile", 4);
  VYREnvironment::SetEnv(VYRKESSLOGDIR, "/nonexistent/panelcore");
  // The directory does not exist, so Init raises the box and leaves errorlog null. GetErrors and
  // End must then cope without a log.
  FrontdeskInst::Init();
  EXPECT_EQ(nullptr, FrontdeskInst::errorlog);
  ConditionList conditions;
  int code = -3;
  riglink::VyrInstrument unconnected;
  FrontdeskInst::GetErrors(&unconnected, "_GUI", code, conditions);  // nothing to log into: no fault
  FrontdeskInst::End();
  EXPECT_EQ(0u, alerts.Pending());
}

}  // namespace
