// commandline_test.cpp - one command-line text split into the argument vector, and the details
// lines of a kit error, and the classic locale
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>
#include <vector>

#include "frontdesk/commandline.h"
#include "frontdesk/frontdesk.h"
#include "frontdesk/internalerror.h"
#include "oikit/ndevent.h"

namespace {

using frontdesk::SplitCommandLine;
using Args = std::vector<std::string>;

TEST(CommandLineSplit, BlanksSeparateQuotesGroupAndTheModulePathComesFirst) {
  struct Case {
    const char* line;
    Args args;
  } cases[] = {
      {"", {"M"}},
      {"   ", {"M"}},
      {"-Port 2204", {"M", "-Port", "2204"}},
      {"one \"two words\" three", {"M", "one", "two words", "three"}},
      {"\"quoted\"tail next", {"M", "quoted", "next"}},  // after the closing quote: dropped
      {"wo\"rd x", {"M", "wo\"rd", "x"}},               // a quote inside a word is a character
      {"a \"\" b", {"M", "a", "", "b"}},                // empty quotes: one empty argument
      {"a \"never closed rest", {"M", "a", "never closed rest"}},
      {"  lead   between  trail  ", {"M", "lead", "between", "trail"}},
      {"tab\tinside x", {"M", "tab\tinside", "x"}},  // a tab separates nothing
  };
  for (const Case& c : cases) EXPECT_EQ(c.args, SplitCommandLine(c.line, "M")) << c.line;
}

TEST(CommandLineSplit, LongQuotedArgumentsAndManyArgumentsAreKeptWhole) {
  const std::string longText(300, 'x');
  EXPECT_EQ((Args{"M", longText}), SplitCommandLine("\"" + longText + "\"", "M"));
  std::string many;
  for (int i = 0; i < 200; ++i) many += std::to_string(i) + " ";
  const Args split = SplitCommandLine(many, "M");
  ASSERT_EQ(201u, split.size());
  EXPECT_EQ("199", split.back());
  Args args = split;
  const std::vector<char*> table = frontdesk::ArgumentTable(args);
  ASSERT_EQ(202u, table.size());
  EXPECT_EQ(nullptr, table.back());
  EXPECT_STREQ("M", table.front());
}

TEST(InternalErrorDetails, TheMessageThenOneLinePerEntryWithItsKindWord) {
  NDErrFrame inner;
  inner.kind = 3;
  inner.number = 7;
  inner.module = "panelcore";
  inner.file = "vyrds.cpp";
  inner.line = 12;
  NDErrFrame frame;
  frame.message = "window MainWin.MainWindow has no widget X";
  frame.kind = 2;
  frame.number = 1;
  frame.module = "oikit";
  frame.file = "ndwin.cpp";
  frame.line = 80;
  frame.next = &inner;
  EXPECT_EQ(
      "window MainWin.MainWindow has no widget X\n\n"
      "Failure 1 in module oikit,   file ndwin.cpp,   line 80\n"
      "Unknown 7 in module panelcore,   file vyrds.cpp,   line 12\n",
      InternalErrorErrorDetails::DetailsText(&frame));
  struct Kind {
    int kind;
    const char* word;
  } kinds[] = {{0, "Message"}, {1, "Warning"}, {2, "Failure"}, {-1, "Unknown"}};
  for (const Kind& k : kinds) {
    NDErrFrame bare;  // no message: the lines come first
    bare.kind = k.kind;
    EXPECT_EQ(std::string(k.word) + " 0 in module ,   file ,   line 0\n", InternalErrorErrorDetails::DetailsText(&bare));
  }
}

TEST(ClassicLocale, EveryCategoryIsTheCLocaleEvenUnderAnotherEnvironmentLocale) {
  setenv("LC_ALL", "C.UTF-8", 1);
  std::setlocale(LC_ALL, "");
  frontdesk::UseClassicLocale();
  EXPECT_STREQ("C", std::setlocale(LC_ALL, nullptr));
  EXPECT_STREQ("C", std::setlocale(LC_NUMERIC, nullptr));
  unsetenv("LC_ALL");
}

}  // namespace
